/*
 * Wraps a Qt scroll bar and turns its signals into the control's two handlers. User moves, by
 * mouse or through FilterKey, reach the handlers by way of valueChanged and Raise. SetValue and
 * SetRange block the bar's signals, so moves from code bypass that path, and SetValue calls
 * onChange itself.
 */
#include "toolkit/scroll_bar.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include "colour/errors.h"
#include "toolkit/focus_marks.h"
#include "toolkit/form.h"
#include "toolkit/opaque_widget.h"

namespace lumivik {

ScrollBar::ScrollBar(Form& form, QString name, int tabIndex, QWidget* parent)
    : Control(form, std::move(name), tabIndex),
      bar_(new OpaqueWidget<FocusMarkedScrollBar>(parent)) {
    bar_->setObjectName(Name());
    bar_->setFocusPolicy(Qt::TabFocus);
    bar_->setPageStep(10);
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this] {
        if (bar_->isSliderDown())
            Raise("scroll", onScroll);
        else
            Raise("change", onChange);
    });
    // Moves during a drag raised only scroll, so the release reports the final value, even if the
    // thumb is back where it started.
    QObject::connect(bar_, &QScrollBar::sliderReleased, bar_,
                     [this] { Raise("change", onChange); });
}

QWidget* ScrollBar::Widget() const {
    return bar_;
}

int ScrollBar::Value() const {
    return bar_->value();
}

int ScrollBar::Min() const {
    return bar_->minimum();
}

int ScrollBar::Max() const {
    return bar_->maximum();
}

// Qt pulls the value into the new range silently: at 80, SetRange(0, 50) leaves 50 and runs no
// handler.
void ScrollBar::SetRange(int min, int max) {
    const QSignalBlocker blocker(bar_);
    bar_->setRange(min, max);
}

void ScrollBar::SetValue(int value) {
    if (value < bar_->minimum() || value > bar_->maximum())
        throw RuntimeError(ErrorKind::InvalidPropertyValue,
                           Name().toStdString() + " cannot take " + std::to_string(value));
    if (value == bar_->value())
        return;
    {
        // Without the blocker, valueChanged would run a handler as well as the direct call below.
        const QSignalBlocker blocker(bar_);
        bar_->setValue(value);
    }
    if (onChange)
        onChange();
}

} // namespace lumivik

namespace lumivik {

bool ScrollBar::FilterKey(const QKeyEvent& event) {
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Home:
        action = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        action = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return false;
    }
    // At an end of the range the value stays put and no change is raised, yet the key still counts
    // as handled.
    bar_->triggerAction(action);
    return true;
}

} // namespace lumivik

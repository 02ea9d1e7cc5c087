#include "toolkit/accessible_controls.h"

#include <cmath>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "toolkit/accessible_control.h"
#include "toolkit/accessible_text_field.h"
#include "toolkit/back_colour.h"
#include "toolkit/form.h"
#include "toolkit/form_window.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"

namespace lumivik {

namespace {

QString ColourDescription(const Control& control) {
    const auto* window = dynamic_cast<const FormWindow*>(control.Widget()->window());
    PackedColour colour = 0;
    if (const auto* label = dynamic_cast<const Label*>(&control))
        colour = label->BackColour();
    else if (const auto* picture = dynamic_cast<const PictureBox*>(&control))
        colour = picture->BackColour();
    return ScreenColour(colour, window->OwnerForm().Colours()).name(QColor::HexRgb).toUpper();
}

// Push buttons, check boxes and option buttons. Their action is the click that the Space key
// makes, so the layer's own click path runs the handler; no focus moves.
class AccessibleButton : public AccessibleControl {
public:
    AccessibleButton(QWidget* widget, QAccessible::Role role, const QString& action)
        : AccessibleControl(widget, role), action_(action) {}

    QAccessible::State state() const override {
        QAccessible::State state = AccessibleControl::state();
        if (role() != QAccessible::PushButton) {
            state.checkable = true;
            state.checked = Button()->isChecked();
        }
        return state;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (ControlHere() && Button()->isEnabled())
            names.append(action_);
        return names + AccessibleControl::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == action_ && ControlHere())
            Button()->click();
        else
            AccessibleControl::doAction(actionName);
    }

protected:
    QString OwnCaption() const override { return Button()->text(); }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
    QString action_;
};

// A scroll bar's value, range and step. A value set from outside must be a whole number inside
// the range, or it is refused and the bar keeps its value, as the rules refuse a write out of
// range; the steps move it as the arrow keys do.
class AccessibleScrollBar : public AccessibleControl, public QAccessibleValueInterface {
public:
    explicit AccessibleScrollBar(QWidget* widget)
        : AccessibleControl(widget, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return AccessibleControl::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(Bar()->value());
        return AccessibleControl::text(t);
    }

    QVariant currentValue() const override { return Bar()->value(); }
    QVariant maximumValue() const override { return Bar()->maximum(); }
    QVariant minimumValue() const override { return Bar()->minimum(); }
    QVariant minimumStepSize() const override { return Bar()->singleStep(); }
    void setCurrentValue(const QVariant& value) override {
        auto* bar = dynamic_cast<ScrollBar*>(ControlHere());
        bool isNumber = false;
        const double wanted = value.toDouble(&isNumber);
        if (!bar || !isNumber || wanted != std::floor(wanted) || wanted < bar->Min() ||
            wanted > bar->Max())
            return;
        const int whole = static_cast<int>(wanted);
        AsUserInput(bar->Name() + QStringLiteral(" change"),
                    [bar, whole] { bar->SetValue(whole); });
    }

    QStringList actionNames() const override {
        QStringList names;
        if (ControlHere() && Bar()->isEnabled())
            names = {QAccessibleActionInterface::increaseAction(),
                     QAccessibleActionInterface::decreaseAction()};
        return names + AccessibleControl::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (!ControlHere())
            return;
        if (actionName == QAccessibleActionInterface::increaseAction())
            Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else if (actionName == QAccessibleActionInterface::decreaseAction())
            Bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else
            AccessibleControl::doAction(actionName);
    }

private:
    QScrollBar* Bar() const { return static_cast<QScrollBar*>(widget()); }
};

// A swatch that can be clicked is a button; the current colour, which can only be dragged, is
// a picture. Both are described by their colour, and by their title where they have one.
class AccessiblePictureBox : public AccessibleControl {
public:
    explicit AccessiblePictureBox(QWidget* widget)
        : AccessibleControl(widget, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        return Box() && Box()->onClick ? QAccessible::PushButton : QAccessible::Graphic;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (Box() && Box()->onClick)
            names.append(QAccessibleActionInterface::pressAction());
        return names + AccessibleControl::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == QAccessibleActionInterface::pressAction() && Box())
            Box()->Clicked();
        else
            AccessibleControl::doAction(actionName);
    }

protected:
    QString Description() const override {
        const PictureBox* box = Box();
        if (!box)
            return {};
        const QString colour = ColourDescription(*box);
        return box->Title().isEmpty() ? colour : colour + QStringLiteral(", ") + box->Title();
    }

private:
    PictureBox* Box() const { return dynamic_cast<PictureBox*>(ControlHere()); }
};

// Labels, and the credits field drawn as one: text, except that a swatch is a picture described
// by its colour; a label named apart from what it shows (a value label) is described by what it
// shows.
class AccessibleLabel : public AccessibleControl {
public:
    explicit AccessibleLabel(QWidget* widget)
        : AccessibleControl(widget, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        const Control* control = ControlHere();
        return control && control->accessibleNaming.swatch ? QAccessible::Graphic
                                                           : QAccessible::StaticText;
    }

protected:
    QString OwnCaption() const override { return static_cast<QLabel*>(widget())->text(); }
    QString Description() const override {
        const Control* control = ControlHere();
        if (!control)
            return {};
        if (control->accessibleNaming.swatch)
            return ColourDescription(*control);
        const bool namedApart =
            !control->accessibleNaming.name.isEmpty() || control->accessibleNaming.labelledBy;
        return namedApart ? OwnCaption() : QString();
    }
};

class AccessibleFrame : public AccessibleControl {
public:
    explicit AccessibleFrame(QWidget* widget) : AccessibleControl(widget, QAccessible::Grouping) {}

protected:
    QString OwnCaption() const override { return static_cast<QGroupBox*>(widget())->title(); }
};

// Chosen by the kind of widget, not by the control: a control's widget is made, and may already
// be asked about, before the control is registered with its form, and Qt keeps the first
// interface made for a widget.
QAccessibleInterface* CreateAccessible(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!dynamic_cast<const FormWindow*>(widget->window()))
        return nullptr;
    if (widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (qobject_cast<QLineEdit*>(widget))
        return new AccessibleTextField(widget);
    if (qobject_cast<QScrollBar*>(widget))
        return new AccessibleScrollBar(widget);
    if (qobject_cast<QPushButton*>(widget))
        return new AccessibleButton(widget, QAccessible::PushButton,
                                    QAccessibleActionInterface::pressAction());
    if (qobject_cast<QCheckBox*>(widget))
        return new AccessibleButton(widget, QAccessible::CheckBox,
                                    QAccessibleActionInterface::toggleAction());
    if (qobject_cast<QRadioButton*>(widget))
        return new AccessibleButton(widget, QAccessible::RadioButton,
                                    QAccessibleActionInterface::pressAction());
    if (qobject_cast<QLabel*>(widget))
        return new AccessibleLabel(widget);
    if (qobject_cast<QGroupBox*>(widget))
        return new AccessibleFrame(widget);
    // The one other kind of widget on the window: a picture box's bordered frame.
    if (qobject_cast<QFrame*>(widget))
        return new AccessiblePictureBox(widget);
    return nullptr;
}

} // namespace

void InstallAccessibleControls() {
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(CreateAccessible);
}

void AnnounceDescriptionChange(QWidget& widget) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace lumivik

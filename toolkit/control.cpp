/*
 * Carries a control's focus requests and its user events to the form, which decides where the
 * focus goes and reports the handlers that fail.
 */
#include "toolkit/control.h"

#include <QKeyEvent>
#include <QWidget>

#include "toolkit/form.h"

namespace lumivik {

Control::Control(Form& form, QString name, int tabIndex)
    : form_(form), name_(std::move(name)), tabIndex_(tabIndex) {}

Control::~Control() = default;

// Qt also counts a widget as disabled while one of its parents is, so disabling a container makes
// the controls inside it refuse the focus.
bool Control::CanFocus() const {
    return TakesFocus() && Widget()->isEnabled();
}

void Control::SetFocus() {
    form_.SetFocusTo(this);
}

void Control::Raise(const char* event, const std::function<void()>& handler) {
    if (!handler)
        return;
    form_.Dispatch(*this, event, handler);
}

std::optional<bool> Control::ArrowForward(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return false;
    default:
        return std::nullopt;
    }
}

bool Control::MoveFocusByArrow(const QKeyEvent& event) {
    const std::optional<bool> forward = ArrowForward(event);
    if (!forward)
        return false;
    form_.Dispatch(QStringLiteral("arrow"), [this, forward] {
        if (Control* next = form_.NextInTabOrder(form_.ActiveControl(), *forward))
            form_.MoveFocusByUser(next);
    });
    // The arrow is used up even when validation kept the focus or no tab stop was found.
    return true;
}

} // namespace lumivik

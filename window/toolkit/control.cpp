/*
 * Holds what the controls share: CanFocus needs both a kind that takes the focus and an enabled
 * widget, and SetFocus leaves the move to the form.
 */
#include "window/toolkit/control.h"

#include "window/toolkit/form.h"

#include <QWidget>

namespace lumivik {

Control::Control(Form& form, QString name, int tabIndex)
    : form_(form), name_(std::move(name)), tabIndex_(tabIndex) {}

Control::~Control() = default;

bool Control::CanFocus() const {
    return TakesFocus() && Widget()->isEnabled();
}

void Control::SetFocus() {
    form_.SetFocusTo(this);
}

} // namespace lumivik

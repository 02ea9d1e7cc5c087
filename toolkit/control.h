#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "colour/packed_colour.h"

class QInputMethodEvent;
class QKeyEvent;
class QWidget;

namespace lumivik {

class Form;

// One control of the window: a name, a place in the tab order and a Qt widget underneath.
// Handlers are plain callables; the layer raises them synchronously for writes from code and
// through the form's event boundary for input from the user.
class Control {
public:
    Control(Form& form, QString name, int tabIndex);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return name_; }
    int TabIndex() const { return tabIndex_; }
    virtual QWidget* Widget() const = 0;

    // Whether this kind of control can hold the focus at all, and whether Tab visits it.
    virtual bool TakesFocus() const { return false; }
    virtual bool IsTabStop() const { return TakesFocus(); }
    bool CanFocus() const;

    // The back colour read as a property by name, for handlers that know a control only
    // generically (a drop handler and its source); none for controls without one.
    virtual std::optional<PackedColour> BackColourProperty() const { return std::nullopt; }

    // Gives this control the focus in the order a move by the user takes (validate, lost, got
    // focus), but as a write from code: a handler's error reaches the caller. Asked from a
    // validate handler, it takes the place of the move under way once that handler returns;
    // nothing happens before the window is shown or when the control cannot take the focus.
    void SetFocus();

    // What the form asks of the control it moves the focus from or delivers input to; each kind
    // of control answers for itself.
    // Raised before the focus leaves; setting the flag keeps the focus here.
    virtual void RaiseValidate(bool& /*cancel*/) {}
    // A key pressed on this control: true when the keystroke is used up.
    virtual bool FilterKey(const QKeyEvent& /*event*/) { return false; }
    // Characters that the input method composed for this control.
    virtual void FilterComposed(QInputMethodEvent& /*event*/) {}
    // Whether the press that gave this control the focus is kept from it, and what follows.
    virtual bool KeepsFocusingPress() const { return false; }

    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    // How assistive tools know the control (toolkit/accessible_control.h; the window's controls
    // are named in window/accessible_names.h). Unset, a control with a caption of its own is
    // named by it.
    struct AccessibleNaming {
        // The caption label that names it on screen; its shown caption is the name.
        const Control* labelledBy = nullptr;
        // A name of its own, where nothing visible names it.
        QString name;
        // A swatch: described by the colour it shows, as #RRGGBB.
        bool swatch = false;
    };
    AccessibleNaming accessibleNaming;

protected:
    // Input from the user reaches a handler here: through the form's event boundary, and only
    // when a handler is attached. The event's name says what failed should the handler fail.
    void Raise(const char* event, const std::function<void()>& handler);
    // Right and Down go forward, Left and Up back; none for other keys.
    static std::optional<bool> ArrowForward(const QKeyEvent& event);
    // Arrow keys that keep to the tab order: Qt would move the focus in creation order.
    bool MoveFocusByArrow(const QKeyEvent& event);

    Form& form_;

private:
    QString name_;
    int tabIndex_;
};

} // namespace lumivik

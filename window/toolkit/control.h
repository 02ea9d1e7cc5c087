#pragma once

#include "colour/packed_colour.h"

#include <QString>

#include <functional>
#include <optional>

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

    // Gives this control the focus as a move by the user would: validate, lost, got focus.
    void SetFocus();

    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

protected:
    Form& form_;

private:
    QString name_;
    int tabIndex_;
};

} // namespace lumivik

#pragma once

#include <functional>

#include <QAccessibleWidget>

namespace lumivik {

class Control;
class Form;

// What every control's accessible interface shares: the name from the control's naming, the
// labelled-by and label-for links between a caption label and what it names, the states of a
// control that lies out of sight, and a focus request that moves the focus as a click would.
// The control is looked up afresh on every call, so an interface outliving its form answers
// as a plain widget.
class AccessibleControl : public QAccessibleWidget {
public:
    AccessibleControl(QWidget* widget, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // The control that owns a widget of a form's window, if any.
    static Control* ControlBehind(const QWidget* widget);

protected:
    Control* ControlHere() const { return ControlBehind(widget()); }
    // Runs input from an assistive tool through the form's event boundary, as the user's.
    void AsUserInput(const QString& what, const std::function<void()>& input) const;

    // The caption the control shows itself (a button's text), when its naming gives none.
    virtual QString OwnCaption() const { return {}; }
    virtual QString Description() const { return {}; }
};

} // namespace lumivik

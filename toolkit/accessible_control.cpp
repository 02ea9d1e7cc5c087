/*
 * Answers assistive tools about a form's controls by finding the control behind a widget on each
 * call and reading its naming, state and label links. Reading methods go through ControlBehind
 * and, when no control is found, fall back to the plain Qt answer or an empty list. A focus
 * request goes through AsUserInput into the form's Dispatch, so it runs under the same event rules
 * as the user's input.
 */
#include "toolkit/accessible_control.h"

#include "toolkit/control.h"
#include "toolkit/form.h"
#include "toolkit/form_window.h"

namespace lumivik {

namespace {

// Whether any part of the widget lies inside every frame around it: the controls placed below
// their frame's edge exist and take the focus, but nobody sees them.
bool InSight(const QWidget& widget) {
    // False also when a parent is hidden, so only the clipping by the frames is left to work out.
    if (!widget.isVisible())
        return false;
    QRect area = widget.rect();
    for (const QWidget* inner = &widget; !inner->isWindow() && inner->parentWidget();
         inner = inner->parentWidget()) {
        // The rectangle moves into the parent's coordinates and is cut to the parent's area at
        // each level, the window's included. A control at y 120 in a frame 100 high leaves
        // nothing, though Qt still counts it as visible.
        area = QRect(inner->mapToParent(area.topLeft()), area.size())
                   .intersected(inner->parentWidget()->rect());
        if (area.isEmpty())
            return false;
    }
    return true;
}

} // namespace

AccessibleControl::AccessibleControl(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

Control* AccessibleControl::ControlBehind(const QWidget* widget) {
    if (!widget)
        return nullptr;
    // While the window is being torn down it is a FormWindow no more, and its form is gone.
    const auto* window = dynamic_cast<const FormWindow*>(widget->window());
    // The window itself is not a control, so it keeps the plain Qt answers.
    if (!window || window == widget)
        return nullptr;
    Control* control = window->OwnerForm().ControlOf(widget);
    // A control is returned only for its own main widget; a widget nested inside it gets null.
    return control && control->Widget() == widget ? control : nullptr;
}

void AccessibleControl::AsUserInput(const QString& what, const std::function<void()>& input) const {
    const auto* window = dynamic_cast<const FormWindow*>(widget()->window());
    // Without a live form there is no event boundary to run the input through, so it is dropped.
    if (window)
        window->OwnerForm().Dispatch(what, input);
}

QString AccessibleControl::text(QAccessible::Text t) const {
    const Control* control = ControlHere();
    if (!control)
        return QAccessibleWidget::text(t);
    switch (t) {
    case QAccessible::Name: {
        // An explicit name wins, then the name of the labelling control, then the control's own
        // caption. The label's name is resolved by the same steps, so labelledBy links must not
        // form a circle.
        const Control::AccessibleNaming& naming = control->accessibleNaming;
        if (!naming.name.isEmpty())
            return naming.name;
        if (naming.labelledBy) {
            if (QAccessibleInterface* label =
                    QAccessible::queryAccessibleInterface(naming.labelledBy->Widget()))
                return label->text(QAccessible::Name);
        }
        return OwnCaption();
    }
    case QAccessible::Description:
        return Description();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibleControl::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (!InSight(*widget())) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

// Only the links the naming makes: Qt would also call every frame the label of all it holds.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessibleControl::relations(QAccessible::Relation match) const {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> links;
    const Control* control = ControlHere();
    if (!control)
        return links;
    if ((match & QAccessible::Label) && control->accessibleNaming.labelledBy) {
        if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(
                control->accessibleNaming.labelledBy->Widget()))
            links.append({label, QAccessible::Label});
    }
    if (match & QAccessible::Labelled) {
        // Not checked for null: ControlHere found a control, which it does only inside a
        // FormWindow.
        const auto* window = dynamic_cast<const FormWindow*>(widget()->window());
        for (const auto& other : window->OwnerForm().Controls()) {
            // The link is stored only on the control being named, so a label finds what it names
            // by scanning the whole form.
            if (other->accessibleNaming.labelledBy != control)
                continue;
            if (QAccessibleInterface* named =
                    QAccessible::queryAccessibleInterface(other->Widget()))
                links.append({named, QAccessible::Labelled});
        }
    }
    return links;
}

QStringList AccessibleControl::actionNames() const {
    const Control* control = ControlHere();
    // A control that cannot take the focus now offers no focus action.
    if (control && control->CanFocus())
        return {QAccessibleActionInterface::setFocusAction()};
    return {};
}

void AccessibleControl::doAction(const QString& actionName) {
    Control* control = ControlHere();
    if (!control || actionName != QAccessibleActionInterface::setFocusAction())
        return;
    AsUserInput(control->Name() + QStringLiteral(" focus"), [control] { control->SetFocus(); });
}

} // namespace lumivik

/*
 * Wraps Qt's push buttons, check boxes and radio buttons as controls of a form. User clicks arrive
 * by Qt's clicked signal; push buttons and check boxes pass them to Raise with their handler,
 * while an option button selects itself. Option buttons share a group's member list, which decides
 * who is cleared, who is the tab stop and where the arrows lead.
 */
#include "toolkit/buttons.h"

#include <algorithm>

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "colour/errors.h"
#include "toolkit/focus_marks.h"
#include "toolkit/form.h"

namespace lumivik {

PushButton::PushButton(Form& form, QString name, int tabIndex, QWidget* parent)
    : Control(form, std::move(name), tabIndex), button_(new FocusMarkedPushButton(parent)) {
    button_->setObjectName(Name());
    // Qt moves the focus here by Tab only, not by a mouse click.
    button_->setFocusPolicy(Qt::TabFocus);
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Raise("click", onClick); });
}

QWidget* PushButton::Widget() const {
    return button_;
}

void PushButton::SetCaption(const QString& caption) {
    button_->setText(caption);
}

CheckBox::CheckBox(Form& form, QString name, int tabIndex, QWidget* parent)
    : Control(form, std::move(name), tabIndex), box_(new FocusMarkedCheckBox(parent)) {
    box_->setObjectName(Name());
    box_->setFocusPolicy(Qt::TabFocus);
    // A button fills its background in the button colour; a check box shows its back colour.
    box_->setBackgroundRole(QPalette::Window);
    QObject::connect(box_, &QCheckBox::clicked, box_, [this] { Raise("click", onClick); });
}

QWidget* CheckBox::Widget() const {
    return box_;
}

void CheckBox::SetCaption(const QString& caption) {
    box_->setText(caption);
}

int CheckBox::Value() const {
    return box_->isChecked() ? 1 : 0;
}

void CheckBox::SetValue(int value) {
    // Checked before anything changes, so a refused value leaves the box as it was.
    if (value != 0 && value != 1)
        throw RuntimeError(ErrorKind::InvalidPropertyValue,
                           Name().toStdString() + " cannot take " + std::to_string(value));
    if (value == Value())
        return;
    {
        // Keeps Qt's own signals out of a change made by code; the handler is called once, below.
        const QSignalBlocker blocker(box_);
        box_->setChecked(value == 1);
    }
    // Runs after the box has changed, so the handler reads the new value. It is called directly
    // and not through Raise, so an exception from it reaches whoever set the value.
    if (onClick)
        onClick();
}

OptionButton::OptionButton(Form& form, QString name, int tabIndex, QWidget* parent,
                           std::shared_ptr<OptionGroup> group)
    : Control(form, std::move(name), tabIndex), radio_(new FocusMarkedRadioButton(parent)),
      group_(std::move(group)) {
    radio_->setObjectName(Name());
    radio_->setFocusPolicy(Qt::TabFocus);
    radio_->setBackgroundRole(QPalette::Window);
    // The group rule is kept here: Qt's exclusive groups cannot have none selected.
    radio_->setAutoExclusive(false);
    // The group holds plain pointers, so its members must live as long as any of them is in use.
    // The order of creation is the order the arrows follow.
    group_->members.push_back(this);
    // Without Qt's exclusive mode, a click on the selected button unchecks it first; setting it
    // again here keeps it selected.
    QObject::connect(radio_, &QRadioButton::clicked, radio_, [this] { SetValue(true); });
}

QWidget* OptionButton::Widget() const {
    return radio_;
}

void OptionButton::SetCaption(const QString& caption) {
    radio_->setText(caption);
}

bool OptionButton::Value() const {
    return radio_->isChecked();
}

void OptionButton::SetValue(bool selected) {
    const QSignalBlocker blocker(radio_);
    radio_->setChecked(selected);
    // Clearing a button leaves the others alone, so the group may end up with none selected.
    if (!selected)
        return;
    for (OptionButton* other : group_->members) {
        if (other != this) {
            const QSignalBlocker otherBlocker(other->radio_);
            other->radio_->setChecked(false);
        }
    }
}

bool OptionButton::IsTabStop() const {
    const auto& members = group_->members;
    const auto selected =
        std::find_if(members.begin(), members.end(), [](auto* m) { return m->Value(); });
    // One member stands for the group in the tab order: the selected one, or else the one with the
    // lowest tab index. With indexes 4, 5 and 6, Tab stops at 4 until another is selected.
    if (selected != members.end())
        return *selected == this;
    const auto first = std::min_element(members.begin(), members.end(), [](auto* a, auto* b) {
        return a->TabIndex() < b->TabIndex();
    });
    return *first == this;
}

// Within the group the arrows select the button they reach.
bool OptionButton::FilterKey(const QKeyEvent& event) {
    const std::optional<bool> forward = ArrowForward(event);
    if (!forward)
        return false;
    OptionButton* next = Neighbour(*forward);
    form_.Dispatch(QStringLiteral("arrow"), [this, next] {
        // The focus moves first, and the button is selected only if it really got the focus; a
        // refused or redirected move leaves the selection unchanged.
        if (form_.MoveFocusByUser(next) && form_.ActiveControl() == next)
            next->SetValue(true);
    });
    return true;
}

OptionButton* OptionButton::Neighbour(bool forward) {
    const std::vector<OptionButton*>& ring = group_->members;
    const auto here = std::find(ring.begin(), ring.end(), this) - ring.begin();
    const auto count = static_cast<std::ptrdiff_t>(ring.size());
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        // The remainder of a negative number is negative in C++, so the count is added before the
        // second one: from index 0 of 3, one step back is -1, then 2.
        OptionButton* next = ring[static_cast<std::size_t>(
            ((here + (forward ? step : -step)) % count + count) % count)];
        if (next->CanFocus())
            return next;
    }
    // No other member can take the focus, so the arrow stays on this button.
    return this;
}

} // namespace lumivik

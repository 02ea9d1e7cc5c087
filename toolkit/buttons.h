#pragma once

#include <memory>
#include <vector>

#include "toolkit/control.h"

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace lumivik {

class PushButton : public Control {
public:
    PushButton(Form& form, QString name, int tabIndex, QWidget* parent);
    QWidget* Widget() const override;
    bool TakesFocus() const override { return true; }
    bool FilterKey(const QKeyEvent& event) override { return MoveFocusByArrow(event); }
    void SetCaption(const QString& caption);

    std::function<void()> onClick;

private:
    QPushButton* button_;
};

// Value 0 unchecked, 1 checked. A click by the user and a write of a different value from code
// both raise click (QCheckBox emits clicked only for the user).
class CheckBox : public Control {
public:
    CheckBox(Form& form, QString name, int tabIndex, QWidget* parent);
    QWidget* Widget() const override;
    bool TakesFocus() const override { return true; }
    bool FilterKey(const QKeyEvent& event) override { return MoveFocusByArrow(event); }
    void SetCaption(const QString& caption);

    int Value() const;
    void SetValue(int value);

    std::function<void()> onClick;

private:
    QCheckBox* box_;
};

class OptionButton;

// The option buttons of one frame: at most one selected, and possibly none.
struct OptionGroup {
    std::vector<OptionButton*> members;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, QString name, int tabIndex, QWidget* parent,
                 std::shared_ptr<OptionGroup> group);
    QWidget* Widget() const override;
    bool TakesFocus() const override { return true; }
    // Tab visits the group once: at the selected button, or at its first when none is selected.
    bool IsTabStop() const override;
    bool FilterKey(const QKeyEvent& event) override;
    // The next button of the group in the order they were laid out, or the previous one; round
    // at the ends. The tab numbers of a group need not follow its buttons across the frame.
    OptionButton* Neighbour(bool forward);
    void SetCaption(const QString& caption);

    bool Value() const;
    // True selects this button and clears the others; false clears only this one.
    void SetValue(bool selected);

private:
    QRadioButton* radio_;
    std::shared_ptr<OptionGroup> group_;
};

} // namespace lumivik

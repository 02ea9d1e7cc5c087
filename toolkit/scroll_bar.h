#pragma once

#include "toolkit/control.h"

class QKeyEvent;
class QScrollBar;

namespace lumivik {

// A horizontal scroll bar. Unlike QScrollBar it refuses a value outside Min..Max with an error
// instead of clamping it, and it takes the focus. Clicking an arrow or the track raises change;
// dragging the thumb raises scroll while it moves and change when it is released.
class ScrollBar : public Control {
public:
    ScrollBar(Form& form, QString name, int tabIndex, QWidget* parent);

    QWidget* Widget() const override;
    bool TakesFocus() const override { return true; }

    int Value() const;
    void SetValue(int value);
    void SetRange(int min, int max);
    int Min() const;
    int Max() const;

    std::function<void()> onChange;
    std::function<void()> onScroll;

    // QScrollBar leaves the arrow keys, Home and End unused.
    bool FilterKey(const QKeyEvent& event) override;

private:
    QScrollBar* bar_;
};

} // namespace lumivik

#pragma once

#include <QScrollBar>

namespace lumivik {

// A horizontal scroll bar that shows when it holds the focus: a dotted rectangle on its thumb,
// steady, where the classic interface blinked the thumb. Qt's styles draw no focus on scroll bars.
class FocusMarkedScrollBar : public QScrollBar {
public:
    explicit FocusMarkedScrollBar(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumivik

/*
 * Lets the style paint the scroll bar first, then draws the focus mark over it.
 */
#include "window/focus_marked_scroll_bar.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace lumivik {

FocusMarkedScrollBar::FocusMarkedScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void FocusMarkedScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider option;
    // Copies the bar's current range and value, from which the style works out where the thumb is.
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // A one-pixel pen paints one pixel beyond the rectangle's width and height, so -3 on the far
    // sides leaves the same two-pixel margin as 2 on the near ones.
    painter.drawRect(thumb.adjusted(2, 2, -3, -3));
}

} // namespace lumivik

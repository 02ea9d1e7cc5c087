/*
 * Lets Qt paint each widget as usual, then draws a dotted rectangle on top while the widget has
 * the focus. The style supplies the rectangle for the scroll thumb, the check box and the radio
 * button; the push button uses a fixed inset of its own bounds.
 */
#include "toolkit/focus_marks.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>

namespace lumivik {

namespace {

void PaintFocusMark(QWidget& widget, const QRect& area) {
    QPainter painter(&widget);
    painter.setPen(QPen(widget.palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // With a one-pixel pen, drawRect covers one pixel more than the given width and height, so a
    // 20 by 10 area is passed as 19 by 9 to stay inside.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

} // namespace

void FocusMarkedScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    PaintFocusMark(*this, thumb.adjusted(2, 2, -2, -2));
}

void FocusMarkedPushButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    PaintFocusMark(*this, rect().adjusted(4, 4, -4, -4));
}

void FocusMarkedCheckBox::paintEvent(QPaintEvent* event) {
    QCheckBox::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintFocusMark(*this, style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this));
}

void FocusMarkedRadioButton::paintEvent(QPaintEvent* event) {
    QRadioButton::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintFocusMark(*this, style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this));
}

} // namespace lumivik

#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace lumivik {

// The toolkit's widgets that hold the focus without a caret show it as the classic interface
// did: a dotted rectangle inside a push button, around the caption of a check box or option
// button, and on the thumb of a scroll bar. Steady, so that it needs no timer; Qt's styles draw
// none on scroll bars and, where the layer moves the focus itself, none on buttons either.

class FocusMarkedScrollBar : public QScrollBar {
public:
    explicit FocusMarkedScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

class FocusMarkedPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class FocusMarkedCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class FocusMarkedRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumivik

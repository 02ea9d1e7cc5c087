#pragma once

#include <utility>

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace lumivik {

// The colour of the frame a control lies in, or none for a window of its own.
inline QColor BackgroundBeneath(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    return parent ? parent->palette().color(parent->backgroundRole()) : QColor();
}

// A control that paints every pixel of its rectangle: first the background of the frame it lies
// in, where the style leaves rounded corners and edges unpainted, then itself as the style draws
// it. Qt then need not repaint the frame beneath it, and the controls lying over that part of
// the frame, at every change of the control; the pixels shown are the same.
template <typename Base> class OpaqueWidget : public Base {
public:
    template <typename... Args>
    explicit OpaqueWidget(Args&&... args) : Base(std::forward<Args>(args)...) {
        this->setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // The scroll bar takes the attribute back as its style polishes it.
    bool event(QEvent* event) override {
        const bool handled = Base::event(event);
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
            this->setAttribute(Qt::WA_OpaquePaintEvent);
        return handled;
    }
    void paintEvent(QPaintEvent* event) override {
        if (const QColor beneath = BackgroundBeneath(*this); beneath.isValid()) {
            QPainter painter(this);
            painter.fillRect(event->rect(), beneath);
        }
        Base::paintEvent(event);
    }
};

} // namespace lumivik

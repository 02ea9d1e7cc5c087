/*
 * Turns a left press and release over a bordered frame into the control's onClick. PictureWidget
 * tracks the mouse and reports a finished click to its PictureBox, which runs the handler through
 * the form's Dispatch. Colours go the other way, from the control into the widget's palette.
 */
#include "window/picture_box.h"

#include "window/back_colour.h"
#include "window/form.h"

#include <QFrame>
#include <QMouseEvent>

namespace lumivik {

class PictureWidget : public QFrame {
public:
    PictureWidget(PictureBox& box, QWidget* parent) : QFrame(parent), box_(box) {
        setFrameShape(QFrame::Box);
        setLineWidth(1);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        QFrame::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The release position is in widget coordinates, so a press that is dragged off the swatch
        // and let go outside rect() is no click.
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        QFrame::mouseReleaseEvent(event);
        if (click)
            box_.Clicked();
    }

private:
    PictureBox& box_;
    bool pressed_ = false;
};

PictureBox::PictureBox(Form& form, QString name, int tabIndex, QWidget* parent)
    : Control(form, std::move(name), tabIndex), widget_(new PictureWidget(*this, parent)) {
    widget_->setObjectName(Name());
}

PictureBox::~PictureBox() = default;

QWidget* PictureBox::Widget() const {
    return widget_;
}

void PictureBox::SetBackColour(PackedColour colour) {
    // Kept as given, so BackColour() returns the packed value itself and not the colour resolved
    // for the palette.
    backColour_ = colour;
    PaintBackColour(*widget_, QPalette::Window, colour, form_.Colours());
}

void PictureBox::SetForeColour(PackedColour colour) {
    PaintBackColour(*widget_, QPalette::WindowText, colour, form_.Colours());
}

void PictureBox::SetToolTip(const QString& text) {
    widget_->setToolTip(text);
}

void PictureBox::Clicked() {
    // onClick is tested inside the dispatched call, so a swatch without a handler is dispatched
    // too and does nothing.
    form_.Dispatch(Name() + QStringLiteral(" click"), [this] {
        if (onClick)
            onClick();
    });
}

} // namespace lumivik

#include "toolkit/picture_box.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionFrame>

#include "toolkit/accessible_controls.h"
#include "toolkit/back_colour.h"
#include "toolkit/flat_box.h"
#include "toolkit/form.h"
#include "toolkit/units.h"

namespace lumivik {

namespace {

// A drag carries the name of its source control; the drop looks the control up by that name.
const QString ControlMimeType = QStringLiteral("application/x-lumivik-control");

// What follows the pointer while a swatch is dragged: its outline, nothing filled.
QPixmap Outline(QSize size, qreal devicePixelRatio) {
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(64, 64, 64), 2));
    painter.drawRect(QRectF(QPointF(1, 1), QSizeF(size) - QSizeF(2, 2)));
    return pixmap;
}

} // namespace

class PictureWidget : public QFrame {
    Q_OBJECT

public:
    PictureWidget(PictureBox& box, QWidget* parent) : QFrame(parent), box_(box) {
        setFrameShape(QFrame::Box);
        setLineWidth(1);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::TabFocus);
        setAcceptDrops(true);
    }

protected:
    // The box drawn by hand gives the style's pixels at a fraction of its cost, on every change
    // of the colour shown.
    void paintEvent(QPaintEvent*) override {
        QStyleOptionFrame option;
        initStyleOption(&option);
        QPainter painter(this);
        PaintFlatBox(painter, *this, option.palette.color(foregroundRole()));
    }
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        pressPosition_ = event->position().toPoint();
        QFrame::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        QFrame::mouseMoveEvent(event);
        const bool farEnough = (event->position().toPoint() - pressPosition_).manhattanLength() >=
                               QApplication::startDragDistance();
        if (pressed_ && box_.IsDragSource() && (event->buttons() & Qt::LeftButton) && farEnough) {
            // The drag swallows the release: this press ends without a click.
            pressed_ = false;
            box_.StartDrag(pressPosition_);
        }
    }
    void dragEnterEvent(QDragEnterEvent* event) override { AcceptIfDroppable(*event); }
    void dragMoveEvent(QDragMoveEvent* event) override { AcceptIfDroppable(*event); }
    void dropEvent(QDropEvent* event) override {
        Control* source = box_.DropSource(*event);
        if (!source) {
            event->ignore();
            return;
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
        box_.Drop(*source, event->position() * TwipsPerPixel);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        QFrame::mouseReleaseEvent(event);
        if (click)
            box_.Clicked();
    }

private:
    void AcceptIfDroppable(QDropEvent& event) {
        if (box_.DropSource(event)) {
            event.setDropAction(Qt::CopyAction);
            event.accept();
        } else {
            event.ignore();
        }
    }

    PictureBox& box_;
    bool pressed_ = false;
    QPoint pressPosition_;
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
    const bool changed = colour != backColour_;
    backColour_ = colour;
    PaintColour(*widget_, QPalette::Window, colour, form_.Colours());
    // A live swatch is set every few milliseconds; a screen reader hears of a new colour only.
    if (changed)
        AnnounceDescriptionChange(*widget_);
}

void PictureBox::SetForeColour(PackedColour colour) {
    PaintColour(*widget_, QPalette::WindowText, colour, form_.Colours());
}

void PictureBox::SetToolTip(const QString& text) {
    widget_->setToolTip(text);
}

void PictureBox::SetTitle(const QString& title) {
    if (title == title_)
        return;
    title_ = title;
    widget_->setToolTip(title);
    AnnounceDescriptionChange(*widget_);
}

void PictureBox::Clicked() {
    Raise("click", onClick);
}

void PictureBox::StartDrag(QPoint hotSpot) {
    // Qt owns the drag once it has run; its parent is the source that a drop asks for.
    auto* drag = new QDrag(widget_);
    auto* data = new QMimeData;
    data->setData(ControlMimeType, Name().toUtf8());
    drag->setMimeData(data);
    drag->setPixmap(Outline(widget_->size(), widget_->devicePixelRatioF()));
    drag->setHotSpot(hotSpot);
    drag->exec(Qt::CopyAction);
}

Control* PictureBox::DropSource(const QDropEvent& event) const {
    if (!onDragDrop)
        return nullptr;
    const QMimeData* data = event.mimeData();
    if (!data || !data->hasFormat(ControlMimeType))
        return nullptr;
    // A drag from another program, another copy of this one included, has no source here.
    const QObject* sourceWidget = event.source();
    Control* source = form_.Find(QString::fromUtf8(data->data(ControlMimeType)));
    if (!sourceWidget || !source || source->Widget() != sourceWidget)
        return nullptr;
    return source;
}

void PictureBox::Drop(Control& source, QPointF positionTwips) {
    if (!onDragDrop)
        return;
    Raise("drag-drop", [&] {
        onDragDrop(source, static_cast<float>(positionTwips.x()),
                   static_cast<float>(positionTwips.y()));
    });
}

} // namespace lumivik

#include "picture_box.moc"

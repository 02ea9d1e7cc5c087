#include "toolkit/text_field_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFrame>

#include "toolkit/opaque_widget.h"

namespace lumivik {

namespace {

constexpr std::size_t MostFramesKept = 64;

// The frame copied from a picture shows the same pixels as the frame drawn in place only where
// the picture lands on whole device pixels.
bool CopiesPixelForPixel(const QTransform& transform, qreal ratio) {
    return transform.type() <= QTransform::TxTranslate && ratio == qRound(ratio) &&
           transform.dx() == qRound(transform.dx()) && transform.dy() == qRound(transform.dy());
}

} // namespace

TextFieldStyle::TextFieldStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

TextFieldStyle& TextFieldStyle::Shared() {
    static TextFieldStyle* shared = [] {
        auto* style = new TextFieldStyle(QApplication::style()->name());
        style->setParent(qApp);
        return style;
    }();
    return *shared;
}

void TextFieldStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QColor beneath = widget ? BackgroundBeneath(*widget) : QColor();
    const qreal ratio = painter->device()->devicePixelRatio();
    if (element != PE_PanelLineEdit || !frame || !beneath.isValid() ||
        !CopiesPixelForPixel(painter->deviceTransform(), ratio)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const FrameKey key{
        frame->rect.width(),       frame->rect.height(), static_cast<uint>(frame->state),
        frame->palette.cacheKey(), frame->lineWidth,     frame->midLineWidth,
        frame->direction,          beneath.rgba(),       ratio};
    // Palettes or sizes that keep changing would otherwise keep adding frames.
    if (frames_.size() >= MostFramesKept && !frames_.contains(key))
        frames_.clear();
    QPixmap& picture = frames_[key];
    if (picture.isNull()) {
        // Drawn on the colour the field paints beneath its frame, as on screen.
        picture = QPixmap(frame->rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(beneath);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QPainter onPicture(&picture);
        QProxyStyle::drawPrimitive(element, &atOrigin, &onPicture, widget);
        onPicture.end();
    }
    painter->drawPixmap(frame->rect.topLeft(), picture);
}

} // namespace lumivik

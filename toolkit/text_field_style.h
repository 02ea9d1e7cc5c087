#pragma once

#include <map>
#include <tuple>

#include <QPixmap>
#include <QProxyStyle>

namespace lumivik {

// The style of the text fields: the style in use, except that a field's frame is drawn once for
// each size, state and set of colours and then copied. The frame, with its rounded and shaded
// edges, costs most of what repainting a field costs, and a new text leaves it as it was.
class TextFieldStyle : public QProxyStyle {
public:
    // One for all the fields, made on first use and ending with the application.
    static TextFieldStyle& Shared();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    explicit TextFieldStyle(const QString& baseStyle);

    // What a frame's pixels depend on: size, state, colours, line widths, direction, the colour
    // beneath and the device pixels per pixel.
    using FrameKey = std::tuple<int, int, uint, qint64, int, int, int, QRgb, qreal>;
    mutable std::map<FrameKey, QPixmap> frames_;
};

} // namespace lumivik

/*
 * Resolves packed colours, plain or system, to Qt colours and puts them into a widget's palette.
 */
#include "window/toolkit/back_colour.h"

#include "platform/system_colours.h"

#include <QWidget>

namespace lumivik {

QColor ScreenColour(PackedColour colour, SystemColours& systemColours) {
    const PackedColour shown =
        IsSystemColour(colour) ? systemColours.GetSysColor(colour & 0xFF) : colour;
    // Red sits in the lowest byte, then green, then blue: 0x102030 gives red 0x30, green 0x20 and
    // blue 0x10.
    const auto bits = static_cast<std::uint32_t>(shown);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

void PaintBackColour(QWidget& widget, QPalette::ColorRole role, PackedColour colour,
                     SystemColours& systemColours) {
    QPalette palette = widget.palette();
    const QColor shown = ScreenColour(colour, systemColours);
    // All three groups are set so that the colour stays the same when the window is inactive or
    // the widget disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, shown);
    widget.setPalette(palette);
    if (role == QPalette::Window)
        widget.setAutoFillBackground(true);
}

} // namespace lumivik

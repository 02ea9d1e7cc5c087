/*
 * Turns packed colours into Qt colours and puts them into widget palettes. System colours are
 * looked up at the time of the call, so a widget keeps the old shade until it is painted again.
 */
#include "toolkit/back_colour.h"

#include <QWidget>

#include "platform/system_colours.h"

namespace lumivik {

QColor ScreenColour(PackedColour colour, SystemColours& systemColours) {
    // The low byte of a system colour is its element index: one ending in hex 0F asks for element
    // 15.
    const PackedColour shown =
        IsSystemColour(colour) ? systemColours.GetSysColor(colour & 0xFF) : colour;
    const Channels bytes = ChannelBytes(shown);
    return QColor(bytes.red, bytes.green, bytes.blue);
}

void PaintColour(QWidget& widget, QPalette::ColorRole role, PackedColour colour,
                 SystemColours& systemColours) {
    QPalette palette = widget.palette();
    const QColor shown = ScreenColour(colour, systemColours);
    // Set for all three groups, so the colour stays when the window loses focus or the widget is
    // disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, shown);
    widget.setPalette(palette);
    if (role == QPalette::Window)
        widget.setAutoFillBackground(true);
}

} // namespace lumivik

#pragma once

#include <QColor>
#include <QPalette>

#include "colour/packed_colour.h"

class QWidget;

namespace lumivik {

class SystemColours;

// The colour a packed value stands for right now: plain colours as they are, system colours as
// the desktop currently shows that element.
QColor ScreenColour(PackedColour colour, SystemColours& systemColours);

// Fills a widget's palette role with a packed colour (background roles also switch on filling).
void PaintColour(QWidget& widget, QPalette::ColorRole role, PackedColour colour,
                 SystemColours& systemColours);

} // namespace lumivik

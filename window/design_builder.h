#pragma once

#include <QRect>

#include "window/design_table.h"

namespace lumivik {

class Form;

// Where a row's control sits inside its frame (or the window), in pixels.
QRect PixelRect(const DesignRow& row);

// Creates every control of the rows on the form, placed, coloured and filled as designed.
// No handler is attached yet, so nothing runs while the design values are written.
void BuildDesign(Form& form, std::span<const DesignRow> rows);

} // namespace lumivik

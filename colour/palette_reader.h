#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colour/palette_colour.h"

namespace lumivik {

// What a palette file holds, or the first line it cannot be read at (counted from 1).
struct ReadPaletteResult {
    std::vector<PaletteColour> colours;
    // Of a stylesheet: the declarations passed over, for they are no custom property or their
    // value is no opaque colour.
    std::size_t skipped = 0;
    struct Error {
        int line = 0;
        std::string reason;
    };
    std::optional<Error> error;
};

// Reads the colours of a palette in UTF-8 with their names, of the kind its first line that is
// not blank tells:
// - "GIMP Palette" opens a GIMP palette ("Name:", "Columns:", "#" comments and "R G B name" lines
//   with numbers 0 to 255);
// - "{", or "[" before anything but a CSS name, opens JSON: an array, alone or as "favourites" of
//   an object, of colour texts or of {"name": ..., "color": ...} objects;
// - a colour text opens one colour a line;
// - anything else is a stylesheet, whose custom properties with an opaque colour as their value
//   are taken in file order, named after the property without its "--".
// A colour text is any form ReadColourText reads. The names that the palette writer gives
// colours without one ("Favourite 3" third in a GIMP palette, "lumivik-favourite-3" in CSS) and
// GIMP's "Untitled" read as no name; a name is kept on one line, to its first 100 characters.
// Blank lines are skipped everywhere; a file without a colour
// is an error.
ReadPaletteResult ReadPalette(std::string_view text);

} // namespace lumivik

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colour/packed_colour.h"

namespace lumivik {

// What a palette file holds, or the first line it cannot be read at (counted from 1).
struct ReadPaletteResult {
    std::vector<PackedColour> colours;
    struct Error {
        int line = 0;
        std::string reason;
    };
    std::optional<Error> error;
};

// Reads the colours of a palette in UTF-8, of the kind its first line that is not blank tells:
// "GIMP Palette" opens a GIMP palette ("Name:", "Columns:", "#" comments and "R G B name" lines
// with numbers 0 to 255), "{" or "[" JSON (an array of colour texts, alone or as "favourites" of
// an object), ":root", "--" or "/*" CSS custom properties (one "--name: colour;" a line), and
// anything else one colour a line. A colour text is any form ReadColourInput takes. Blank lines
// are skipped everywhere; a file without a colour is an error.
ReadPaletteResult ReadPalette(std::string_view text);

} // namespace lumivik

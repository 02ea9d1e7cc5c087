#pragma once

#include <optional>
#include <string_view>

#include "colour/packed_colour.h"

namespace lumivik {

// The forms a colour is given in on the command line, for the message that refuses another.
inline constexpr std::string_view ColourInputForms =
    "#RGB, #RRGGBB or RRGGBB, rgb(R, G, B), a Visual Basic literal &HBBGGRR& or &H00BBGGRR&, "
    "a Long code &N or a packed decimal value N (0 to 16777215)";

// The plain colour a text names, blanks at both ends ignored and letters in any case:
// "#RGB", "#RRGGBB", six hexadecimal digits alone (RRGGBB, before a decimal reading), "rgb(R, G,
// B)" with channels 0 to 255, "&H" with up to eight hexadecimal digits and a closing "&" (the
// Visual Basic literal, blue first), "&" with decimal digits (the Long code) or decimal digits
// alone (the packed value, red in the lowest byte). Nothing for any other text or a value above
// 16777215.
std::optional<PackedColour> ReadColourInput(std::string_view text);

} // namespace lumivik

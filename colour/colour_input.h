#pragma once

#include <optional>
#include <string_view>

#include "colour/colour_reading.h"
#include "colour/packed_colour.h"

namespace lumivik {

// The forms a colour is given in on the command line, for the message that refuses another.
inline constexpr std::string_view ColourInputForms =
    "#RGB, #RRGGBB, #RRGGBBFF or RRGGBB, a CSS name, rgb(), hsl() or oklch(), R,G,B, "
    "a Visual Basic literal &H00BBGGRR& or &H800000nn&, a Long code &N, a packed value N "
    "(0 to 16777215), 0x00BBGGRR, $00BBGGRR, RGB(R, G, B) or Color.FromArgb(R, G, B)";

// What a colour text names, blanks and a byte-order mark before it ignored and letters in any
// case. Every code the program prints reads back:
// - "#RGB", "#RRGGBB", "#RGBA" and "#RRGGBBAA" (translucent unless the alpha is full), and six
//   hexadecimal digits alone (RRGGBB: six digits are hexadecimal before they are decimal);
// - a CSS Color 4 name ("transparent" is translucent) and rgb(), hsl() and oklch() as
//   ReadCssColourFunction reads them;
// - "R,G,B", three channels 0 to 255 (blanks allowed around them);
// - "&H" with up to eight hexadecimal digits and a closing "&": the Visual Basic literal, blue
//   first, or &H80000000& to &H80000018&, the system colour constant of a desktop element;
// - "&" with decimal digits (the Long code) or decimal digits alone (the packed value, red in the
//   lowest byte);
// - "0x" (COLORREF) or "$" (Delphi's TColor) with up to eight hexadecimal digits, blue first;
// - "RGB(R, G, B)" (Win32, the same as CSS's) and "Color.FromArgb(R, G, B)" (.NET), also with an
//   alpha first: Color.FromArgb(A, R, G, B).
// A value above 16777215 where blue comes first is no colour.
ColourReading ReadColourText(std::string_view text);

// The plain colour a text names as ReadColourText reads it; nothing for a system colour, a
// translucent one or no colour.
std::optional<PackedColour> ReadColourInput(std::string_view text);

} // namespace lumivik

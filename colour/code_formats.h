#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "colour/packed_colour.h"

namespace lumivik {

// The codes a colour is printed as: the window's five and two for the web and scripts.
enum class CodeFormat { Hex, Html, Long, VB, QB, Rgb, Dec };

// The names the command line takes, in this order: hex, html, long, vb, qb, rgb, dec.
inline constexpr std::string_view CodeFormatNames = "hex, html, long, vb, qb, rgb, dec";

// The format of a name, in any letter case; nothing for another name.
std::optional<CodeFormat> ReadCodeFormat(std::string_view name);

// A plain colour with what its codes depend on besides its channels.
struct CodedColour {
    PackedColour colour = 0;
    // The system colour constant whose element currently has the colour, or -1: the Visual
    // Basic code is then that constant's literal, as after a pick in the window.
    PackedColour systemConstant = -1;
    // The Long code's digit count as the digit-count field reads it; a colour with more digits
    // is written with all of them.
    double digitCount = 6;
};

// The code as the window writes it: "#RRGGBB" (Hex and Html alike), "&" with the padded
// decimal, the Visual Basic literal, the QuickBASIC number ("0" to "15") or, for a colour with
// none, the window's text "Qb färg(n/a)"; "rgb(R, G, B)" and "R,G,B". UTF-8.
std::string CodeText(CodeFormat format, const CodedColour& colour);

// Every code with its name, one per format, the QuickBASIC number only where the colour has one:
// Hex, Html, Long, Visual Basic, QuickBASIC, rgb, dec.
std::vector<std::pair<std::string, std::string>> CodeListing(const CodedColour& colour);

} // namespace lumivik

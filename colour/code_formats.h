#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "colour/packed_colour.h"

namespace lumivik {

// The codes a colour is printed as: the window's five, and those of the web and of Windows
// programs.
enum class CodeFormat {
    Hex,
    Html,
    Long,
    VB,
    QB,
    Rgb,
    Dec,
    Hsl,
    Oklch,
    Name,
    ColorRef,
    Win32,
    Delphi,
    DotNet
};

// The names the command line takes, in this order.
inline constexpr std::string_view CodeFormatNames =
    "hex, html, long, vb, qb, rgb, dec, hsl, oklch, name, colorref, win32, delphi, dotnet";

// The format of a name, in any letter case; nothing for another name.
std::optional<CodeFormat> ReadCodeFormat(std::string_view name);

// The format's name on the command line and its heading in the listing ("Visual Basic").
std::string_view CodeFormatName(CodeFormat format);
std::string_view CodeFormatHeading(CodeFormat format);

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

// The code, UTF-8: "#RRGGBB" (Hex and Html alike), "&" with the padded decimal, the Visual Basic
// literal, the QuickBASIC number ("0" to "15"), "rgb(R, G, B)", "R,G,B", "hsl(H, S%, L%)",
// "oklch(L% C H)", the CSS name, COLORREF's "0x00BBGGRR", Win32's "RGB(R, G, B)", Delphi's
// "$00BBGGRR" and .NET's "Color.FromArgb(R, G, B)". Nothing for a colour without a QuickBASIC
// number or a CSS name.
std::optional<std::string> CodeText(CodeFormat format, const CodedColour& colour);

// What the message says of a colour without a code in the format, which has one for some
// colours only: "#FE0000 has no QuickBASIC number (qb)", "#123456 has no CSS name (name)".
std::string MissingCodeText(CodeFormat format, PackedColour colour);

// Every code the colour has with its heading, in the order of CodeFormatNames.
std::vector<std::pair<std::string, std::string>> CodeListing(const CodedColour& colour);

} // namespace lumivik

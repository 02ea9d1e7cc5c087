#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "colour/packed_colour.h"

namespace lumivik {

enum class PaletteFormat { Gimp, Css, Json };

inline constexpr std::string_view PaletteFormatNames = "gpl, css, json";

// The format of a name as the command line takes it (gpl, css or json, in any letter case);
// nothing for another.
std::optional<PaletteFormat> ReadPaletteFormat(std::string_view name);

// Plain colours as a palette file, "Favourite 1" onwards, codes red first:
// - a GIMP palette: "GIMP Palette", "Name: Lumivik", "Columns: 5", then one "R G B<tab>name" line
//   each with the numbers right-aligned three wide, as GIMP itself writes them;
// - CSS custom properties --lumivik-favourite-N: #RRGGBB in a :root block;
// - JSON: {"name": "Lumivik", "favourites": ["#RRGGBB", ...]}.
std::string WritePalette(PaletteFormat format, std::span<const PackedColour> colours);

} // namespace lumivik

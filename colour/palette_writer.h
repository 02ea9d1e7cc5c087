#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "colour/palette_colour.h"

namespace lumivik {

enum class PaletteFormat { Gimp, Css, Json };

inline constexpr std::string_view PaletteFormatNames = "gpl, css, json";

// The format of a name as the command line takes it (gpl, css or json, in any letter case);
// nothing for another.
std::optional<PaletteFormat> ReadPaletteFormat(std::string_view name);

// Plain colours as a palette file with their names, codes red first; a colour without a name
// is "Favourite 1" onwards by its place:
// - a GIMP palette: "GIMP Palette", "Name: Lumivik", "Columns: 5", then one "R G B<tab>name" line
//   each with the numbers right-aligned three wide, as GIMP itself writes them;
// - CSS custom properties --name: #RRGGBB in a :root block, the name escaped where CSS needs it
//   and --lumivik-favourite-N for a colour without one;
// - JSON: {"name": "Lumivik", "favourites": [...]} with "#RRGGBB" for a colour without a name and
//   {"name": ..., "color": "#RRGGBB"} for one with a name.
std::string WritePalette(PaletteFormat format, std::span<const PaletteColour> colours);

} // namespace lumivik

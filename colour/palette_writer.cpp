#include "colour/palette_writer.h"

#include <cstdio>

#include "colour/colour_codes.h"

namespace lumivik {

namespace {

std::string Code(PackedColour colour) {
    return HexCodeText(HexCode(SplitChannels(colour)));
}

std::string Gimp(std::span<const PackedColour> colours) {
    std::string text = "GIMP Palette\nName: Lumivik\nColumns: 5\n#\n";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Channels c = SplitChannels(colours[i]);
        char numbers[16];
        std::snprintf(numbers, sizeof numbers, "%3d %3d %3d", c.red, c.green, c.blue);
        text += numbers;
        text += "\tFavourite " + std::to_string(i + 1) + "\n";
    }
    return text;
}

std::string Css(std::span<const PackedColour> colours) {
    std::string text = ":root {\n";
    for (std::size_t i = 0; i < colours.size(); ++i)
        text += "  --lumivik-favourite-" + std::to_string(i + 1) + ": " + Code(colours[i]) + ";\n";
    return text + "}\n";
}

std::string Json(std::span<const PackedColour> colours) {
    std::string text = "{\n  \"name\": \"Lumivik\",\n  \"favourites\": [";
    for (std::size_t i = 0; i < colours.size(); ++i)
        text += std::string(i == 0 ? "" : ",") + "\n    \"" + Code(colours[i]) + "\"";
    return text + (colours.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

} // namespace

// In any letter case, as the code formats are taken.
std::optional<PaletteFormat> ReadPaletteFormat(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (lower == "gpl")
        return PaletteFormat::Gimp;
    if (lower == "css")
        return PaletteFormat::Css;
    if (lower == "json")
        return PaletteFormat::Json;
    return std::nullopt;
}

std::string WritePalette(PaletteFormat format, std::span<const PackedColour> colours) {
    switch (format) {
    case PaletteFormat::Gimp:
        return Gimp(colours);
    case PaletteFormat::Css:
        return Css(colours);
    case PaletteFormat::Json:
        return Json(colours);
    }
    return {};
}

} // namespace lumivik

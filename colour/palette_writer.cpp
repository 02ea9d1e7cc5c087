/*
 * Turns a list of colours into the whole text of a palette file. WritePalette hands the list to
 * one of three builders, which walk it once in order and append to a string; names go through the
 * escaping their format needs and colours, outside the GIMP form, through Code. An unnamed colour
 * is numbered by its place in GIMP and CSS, while JSON writes its bare code. Nothing is kept
 * between calls.
 */
#include "colour/palette_writer.h"

#include <cstdio>

#include "colour/colour_codes.h"
#include "colour/letter_case.h"

namespace lumivik {

namespace {

std::string Code(PackedColour colour) {
    return HexCodeText(HexCode(SplitChannels(colour)));
}

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// A GIMP palette's name runs to the end of its line.
std::string OneLine(const std::string& name) {
    // Each control byte becomes one space, so a line break inside a name cannot start a new entry;
    // UTF-8 bytes pass unchanged.
    std::string line;
    for (const char c : name)
        line += IsControl(static_cast<unsigned char>(c)) ? ' ' : c;
    return line;
}

// The name as the rest of a CSS identifier after "--": what CSS would read otherwise is escaped.
std::string CssName(const std::string& name) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string escaped;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
            (c >= '0' && c <= '9') || c == '-' || c == '_') {
            escaped += c;
        } else if (IsControl(u)) {
            // A control character goes out as its hex number, a tab as "\9 ". The space ends the
            // escape: without it, a digit or a letter a to f that follows would be read as part of
            // the number.
            escaped += '\\';
            if (u >= 16)
                escaped += Digits[u / 16];
            escaped += Digits[u % 16];
            escaped += ' ';
        } else {
            escaped += '\\';
            escaped += c;
        }
    }
    return escaped;
}

std::string JsonText(const std::string& text) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (IsControl(u) && u != 0x7F) {
            quoted += "\\u00";
            quoted += Digits[u / 16];
            quoted += Digits[u % 16];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string Gimp(std::span<const PaletteColour> colours) {
    std::string text = "GIMP Palette\nName: Lumivik\nColumns: 5\n#\n";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Channels c = SplitChannels(colours[i].colour);
        // Three numbers up to 255 and two spaces take 11 characters, 12 with the terminator.
        char numbers[16];
        std::snprintf(numbers, sizeof numbers, "%3d %3d %3d", c.red, c.green, c.blue);
        text += numbers;
        const std::string& name = colours[i].name;
        text += '\t';
        // Named colours count too: an unnamed one after two named ones is "Favourite 3".
        text += name.empty() ? "Favourite " + std::to_string(i + 1) : OneLine(name);
        text += '\n';
    }
    return text;
}

std::string Css(std::span<const PaletteColour> colours) {
    std::string text = ":root {\n";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::string& name = colours[i].name;
        text += "  --" +
                (name.empty() ? "lumivik-favourite-" + std::to_string(i + 1) : CssName(name)) +
                ": " + Code(colours[i].colour) + ";\n";
    }
    return text + "}\n";
}

std::string Json(std::span<const PaletteColour> colours) {
    std::string text = "{\n  \"name\": \"Lumivik\",\n  \"favourites\": [";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::string code = std::string(1, '"').append(Code(colours[i].colour)).append(1, '"');
        // The comma goes before each entry but the first, so none trails the last.
        text += std::string(i == 0 ? "" : ",") + "\n    ";
        if (colours[i].name.empty())
            text += code;
        else
            text += "{\"name\": " + JsonText(colours[i].name) + ", \"color\": " + code + "}";
    }
    // An empty list closes on the same line, as "[]".
    return text + (colours.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

} // namespace

// In any letter case, as the code formats are taken.
std::optional<PaletteFormat> ReadPaletteFormat(std::string_view name) {
    if (SameIgnoringCase(name, "gpl"))
        return PaletteFormat::Gimp;
    if (SameIgnoringCase(name, "css"))
        return PaletteFormat::Css;
    if (SameIgnoringCase(name, "json"))
        return PaletteFormat::Json;
    return std::nullopt;
}

std::string WritePalette(PaletteFormat format, std::span<const PaletteColour> colours) {
    switch (format) {
    case PaletteFormat::Gimp:
        return Gimp(colours);
    case PaletteFormat::Css:
        return Css(colours);
    case PaletteFormat::Json:
        return Json(colours);
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

} // namespace lumivik

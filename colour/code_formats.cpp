/*
 * Turns a colour into its printed codes and a typed name into a format. One table ties a format to
 * its command-line name and its listing heading; the name lookup and the listing both walk it. The
 * listing takes its texts from the same switch that writes a single code, so a code reads the same
 * in both.
 */
#include "colour/code_formats.h"

#include <array>

#include "colour/colour_codes.h"

namespace lumivik {

namespace {

struct Named {
    CodeFormat format;
    std::string_view name;    // on the command line
    std::string_view heading; // in the listing
};

// The order here is the order of the listing, and the names must stay lower case for the lookup to
// match them.
constexpr std::array<Named, 7> Formats = {{{CodeFormat::Hex, "hex", "Hex"},
                                           {CodeFormat::Html, "html", "Html"},
                                           {CodeFormat::Long, "long", "Long"},
                                           {CodeFormat::VB, "vb", "Visual Basic"},
                                           {CodeFormat::QB, "qb", "QuickBASIC"},
                                           {CodeFormat::Rgb, "rgb", "rgb"},
                                           {CodeFormat::Dec, "dec", "dec"}}};

// Only the first text is lowered, and only its letters A to Z; the second must already be lower
// case.
bool SameIgnoringCase(std::string_view text, std::string_view lowerName) {
    if (text.size() != lowerName.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lowerName[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<CodeFormat> ReadCodeFormat(std::string_view name) {
    for (const Named& format : Formats) {
        if (SameIgnoringCase(name, format.name))
            return format.format;
    }
    return std::nullopt;
}

std::string CodeText(CodeFormat format, const CodedColour& colour) {
    const Channels channels = SplitChannels(colour.colour);
    const std::string hexCode = HexCode(channels);
    switch (format) {
    case CodeFormat::Hex:
        return HexCodeText(hexCode);
    case CodeFormat::Html:
        return HtmlCodeText(hexCode);
    case CodeFormat::Long:
        // GCC 12 at -O3 sees a false overlap in "&" + a string (-Wrestrict); append has none.
        return std::string("&").append(LayOutLongCode(colour.colour, colour.digitCount).digits);
    case CodeFormat::VB:
        // A system constant takes precedence over the channels, which are then left out of the
        // literal.
        if (IsSystemColour(colour.systemConstant))
            return SystemVbLiteral(colour.systemConstant);
        // The hex code is RRGGBB, so blue starts at 4, green at 2 and red at 0: FF8000 gives
        // &H000080FF&.
        return VbLiteral(hexCode.substr(4, 2), hexCode.substr(2, 2), hexCode.substr(0, 2));
    case CodeFormat::QB: {
        const std::string index = QbIndexText(colour.colour);
        return index == "n/a" ? QbText(index) : index;
    }
    case CodeFormat::Rgb:
        return "rgb(" + std::to_string(channels.red) + ", " + std::to_string(channels.green) +
               ", " + std::to_string(channels.blue) + ")";
    case CodeFormat::Dec:
        return std::to_string(channels.red) + "," + std::to_string(channels.green) + "," +
               std::to_string(channels.blue);
    }
    return {};
}

std::vector<std::pair<std::string, std::string>> CodeListing(const CodedColour& colour) {
    std::vector<std::pair<std::string, std::string>> listing;
    for (const Named& format : Formats) {
        // Left out by the same "n/a" that marks a colour outside the QuickBASIC palette, so the
        // listing can be one entry shorter.
        if (format.format == CodeFormat::QB && QbIndexText(colour.colour) == "n/a")
            continue;
        listing.emplace_back(format.heading, CodeText(format.format, colour));
    }
    return listing;
}

} // namespace lumivik

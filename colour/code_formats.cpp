#include "colour/code_formats.h"

#include <array>

#include "colour/colour_codes.h"
#include "colour/css_colour_text.h"
#include "colour/css_named_colours.h"
#include "colour/letter_case.h"

namespace lumivik {

namespace {

struct Named {
    CodeFormat format;
    std::string_view name;    // on the command line
    std::string_view heading; // in the listing
};

constexpr std::array<Named, 14> Formats = {{{CodeFormat::Hex, "hex", "Hex"},
                                            {CodeFormat::Html, "html", "Html"},
                                            {CodeFormat::Long, "long", "Long"},
                                            {CodeFormat::VB, "vb", "Visual Basic"},
                                            {CodeFormat::QB, "qb", "QuickBASIC"},
                                            {CodeFormat::Rgb, "rgb", "rgb"},
                                            {CodeFormat::Dec, "dec", "dec"},
                                            {CodeFormat::Hsl, "hsl", "hsl"},
                                            {CodeFormat::Oklch, "oklch", "oklch"},
                                            {CodeFormat::Name, "name", "name"},
                                            {CodeFormat::ColorRef, "colorref", "COLORREF"},
                                            {CodeFormat::Win32, "win32", "Win32"},
                                            {CodeFormat::Delphi, "delphi", "Delphi"},
                                            {CodeFormat::DotNet, "dotnet", ".NET"}}};

const Named& Of(CodeFormat format) {
    return Formats[static_cast<std::size_t>(format)];
}

std::string Channels3(const Channels& c) {
    return std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue);
}

} // namespace

std::optional<CodeFormat> ReadCodeFormat(std::string_view name) {
    for (const Named& format : Formats) {
        if (SameIgnoringCase(name, format.name))
            return format.format;
    }
    return std::nullopt;
}

std::string_view CodeFormatName(CodeFormat format) {
    return Of(format).name;
}

std::string_view CodeFormatHeading(CodeFormat format) {
    return Of(format).heading;
}

std::optional<std::string> CodeText(CodeFormat format, const CodedColour& colour) {
    const Channels channels = SplitChannels(colour.colour);
    const std::string hexCode = HexCode(channels);
    // Blue first, as Windows packs a colour.
    const std::string blueFirst =
        hexCode.substr(4, 2) + hexCode.substr(2, 2) + hexCode.substr(0, 2);
    switch (format) {
    case CodeFormat::Hex:
        return HexCodeText(hexCode);
    case CodeFormat::Html:
        return HtmlCodeText(hexCode);
    case CodeFormat::Long:
        // GCC 12 at -O3 sees a false overlap in "&" + a string (-Wrestrict); append has none.
        return std::string("&").append(LayOutLongCode(colour.colour, colour.digitCount).digits);
    case CodeFormat::VB:
        if (IsSystemColour(colour.systemConstant))
            return SystemVbLiteral(colour.systemConstant);
        return VbLiteral(hexCode.substr(4, 2), hexCode.substr(2, 2), hexCode.substr(0, 2));
    case CodeFormat::QB: {
        const std::string index = QbIndexText(colour.colour);
        if (index == "n/a")
            return std::nullopt;
        return index;
    }
    case CodeFormat::Rgb:
        return "rgb(" + Channels3(channels) + ")";
    case CodeFormat::Dec:
        return std::to_string(channels.red) + "," + std::to_string(channels.green) + "," +
               std::to_string(channels.blue);
    case CodeFormat::Hsl:
        return HslText(channels);
    case CodeFormat::Oklch:
        return OklchText(channels);
    case CodeFormat::Name: {
        const std::string_view name = CssColourName(colour.colour);
        if (name.empty())
            return std::nullopt;
        return std::string(name);
    }
    case CodeFormat::ColorRef:
        return "0x00" + blueFirst;
    case CodeFormat::Win32:
        return "RGB(" + Channels3(channels) + ")";
    case CodeFormat::Delphi:
        return "$00" + blueFirst;
    case CodeFormat::DotNet:
        return "Color.FromArgb(" + Channels3(channels) + ")";
    }
    return std::nullopt;
}

std::string MissingCodeText(CodeFormat format, PackedColour colour) {
    const std::string what = format == CodeFormat::QB ? "QuickBASIC number"
                             : format == CodeFormat::Name
                                 ? "CSS name"
                                 : std::string(Of(format).heading) + " code";
    return HexCodeText(HexCode(SplitChannels(colour))) + " has no " + what + " (" +
           std::string(Of(format).name) + ")";
}

std::vector<std::pair<std::string, std::string>> CodeListing(const CodedColour& colour) {
    std::vector<std::pair<std::string, std::string>> listing;
    for (const Named& format : Formats) {
        if (std::optional<std::string> code = CodeText(format.format, colour))
            listing.emplace_back(format.heading, std::move(*code));
    }
    return listing;
}

} // namespace lumivik

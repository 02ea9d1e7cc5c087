/*
 * Turns command-line text into a packed colour or reports why it cannot. ReadColourText classifies
 * the text, and the kind decides whether the colour is returned, looked up in SystemColours or
 * refused. Both refusals quote the text through QuotedArgument, which limits its length.
 */
#include "app/colour_argument.h"

#include "colour/colour_input.h"
#include "colour/errors.h"
#include "platform/reports.h"
#include "platform/system_colours.h"

namespace lumivik {

namespace {

constexpr std::size_t QuotedCharacters = 60;

} // namespace

QString QuotedArgument(const QString& text) {
    return QString::fromStdString(QuotedText(text.toStdString(), QuotedCharacters));
}

std::optional<PackedColour> ReadColourArgument(const QString& text, SystemColours& colours) {
    const ColourReading reading = ReadColourText(text.toStdString());
    switch (reading.kind) {
    case ColourReading::Kind::Plain:
        return reading.colour;
    case ColourReading::Kind::System:
        // Here the packed value is no colour yet: its red byte holds the element's index, which
        // GetSysColor turns into the current colour.
        return colours.GetSysColor(static_cast<int>(ChannelBytes(reading.colour).red));
    case ColourReading::Kind::Translucent:
        qCCritical(Reports).noquote()
            << QStringLiteral("%1 is not opaque: a code has no transparency")
                   .arg(QuotedArgument(text));
        return std::nullopt;
    // Breaks out to the refusal below the switch, so that each path returns a value.
    case ColourReading::Kind::NoColour:
        break;
    }
    qCCritical(Reports).noquote() << QStringLiteral("%1 is no colour: give %2")
                                         .arg(
                                             QuotedArgument(text),
                                             QString::fromUtf8(ColourInputForms.data(),
                                                               qsizetype(ColourInputForms.size())));
    return std::nullopt;
}

} // namespace lumivik

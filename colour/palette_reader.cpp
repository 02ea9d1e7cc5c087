/*
 * Reads a palette from text in one of four forms: a GIMP palette, JSON, one colour a line, or CSS.
 * ReadPalette picks the reader from how the text opens, and each reader gathers colours in file
 * order and ends in Finished or Failed. A bad entry fails the whole read with its line number,
 * except in CSS, where what is no plain colour is counted as skipped. The lines are views into the
 * caller's text, which must stay alive during the read.
 */
#include "colour/palette_reader.h"

#include <algorithm>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include "colour/blank_text.h"
#include "colour/colour_input.h"
#include "colour/custom_properties.h"
#include "colour/errors.h"

namespace lumivik {

namespace {

using Error = ReadPaletteResult::Error;
using Kind = ColourReading::Kind;

// A newline at the very end adds no empty last line: "a\nb\n" gives two lines. An empty text gives
// none.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Line numbers of offsets that only grow, counted once through the text.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text_(text) {}
    int LineAt(std::size_t offset) {
        offset = std::min(offset, text_.size());
        // An offset before the last one is still answered correctly, but at the cost of counting
        // again from the start.
        if (offset < counted_) {
            counted_ = 0;
            line_ = 1;
        }
        line_ +=
            static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(counted_),
                                        text_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
        counted_ = offset;
        return line_;
    }

private:
    std::string_view text_;
    std::size_t counted_ = 0;
    int line_ = 1;
};

// A failure carries no colours, even when some were read before the bad line.
ReadPaletteResult Failed(int line, std::string reason) {
    return {{}, 0, Error{line, std::move(reason)}};
}

// A read without a single colour becomes a failure, and the skipped count is then lost.
ReadPaletteResult Finished(std::vector<PaletteColour> colours, int lastLine,
                           std::size_t skipped = 0) {
    if (colours.empty())
        return Failed(lastLine, "no colour in the file");
    return {std::move(colours), skipped, std::nullopt};
}

constexpr std::size_t LongestName = 100; // characters

// The name as a favourite keeps it: on one line and at most LongestName characters long, so
// that fifteen of them keep the settings file small.
std::string KeptName(std::string_view name) {
    std::string kept;
    std::size_t characters = 0;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes are not counted, so the cut falls just before the 101st character and
        // does not split a UTF-8 sequence.
        if ((byte & 0xC0) != 0x80 && ++characters > LongestName)
            break;
        kept += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    // Trimming comes last because control characters turned into blanks may now stand at either
    // end.
    return std::string(Trimmed(kept));
}

// The name as read, or none where it is the one a writer gives a colour without one.
std::string OwnName(std::string_view name, std::string_view placeholder, std::size_t position) {
    // The position counts from 0: "Favourite 3" is dropped for the third colour, at position 2,
    // but kept for the fifth, where it must have been chosen or moved.
    if (name == std::string(placeholder) + std::to_string(position + 1))
        return {};
    return KeptName(name);
}

// A channel as GIMP reads it: decimal digits, at most three, 0 to 255.
std::optional<int> Channel(std::string_view& rest) {
    while (!rest.empty() && IsBlank(rest.front()))
        rest.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    // The number must end at a blank or the end of the text, so "12a" is refused, as is "0255"
    // with its four digits.
    if (digits == 0 || digits > 3 || (digits < rest.size() && !IsBlank(rest[digits])))
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i)
        value = value * 10 + (rest[i] - '0');
    // Moves the caller's view past the digits, so the next call reads the next channel.
    rest.remove_prefix(digits);
    if (value > 255)
        return std::nullopt;
    return value;
}

ReadPaletteResult Gimp(const std::vector<std::string_view>& lines, std::size_t magic) {
    std::vector<PaletteColour> colours;
    for (std::size_t i = magic + 1; i < lines.size(); ++i) {
        const std::string_view line = Trimmed(lines[i]);
        const int number = static_cast<int>(i) + 1;
        if (line.empty() || line.starts_with('#') || line.starts_with("Name:") ||
            line.starts_with("Columns:"))
            continue;
        std::string_view rest = line;
        // The three calls share one view and must run in this order. After a failure the later
        // channels stay empty, so testing blue alone covers all three.
        const std::optional<int> red = Channel(rest);
        const std::optional<int> green = red ? Channel(rest) : std::nullopt;
        const std::optional<int> blue = green ? Channel(rest) : std::nullopt;
        if (!blue)
            return Failed(number, "not three numbers 0 to 255 (R G B) before the name");
        std::string name = OwnName(Trimmed(rest), "Favourite ", colours.size());
        // GIMP's own name for a colour without one.
        if (name == "Untitled")
            name.clear();
        colours.push_back({Compose(*red, *green, *blue), std::move(name)});
    }
    return Finished(std::move(colours), static_cast<int>(lines.size()));
}

ReadPaletteResult Css(std::string_view text, int lastLine) {
    const StylesheetDeclarations declarations = ReadDeclarations(text);
    std::vector<PaletteColour> colours;
    // Skipped starts with the ordinary declarations; custom properties whose value is no plain
    // colour are added below.
    std::size_t skipped = declarations.otherDeclarations;
    for (const CustomProperty& property : declarations.customProperties) {
        const ColourReading reading = ReadColourText(property.value);
        if (reading.kind != Kind::Plain) {
            ++skipped;
            continue;
        }
        // The position passed is the number of colours kept so far, so skipped properties do not
        // shift the numbering of placeholder names.
        colours.push_back(
            {reading.colour, OwnName(property.name, "lumivik-favourite-", colours.size())});
    }
    return Finished(std::move(colours), lastLine, skipped);
}

// A QJsonDocument holds only an array or an object, so the value is wrapped in an array and the
// brackets are cut off again: 12 becomes [12], then 12.
std::string Quoted(const QJsonValue& entry) {
    return QJsonDocument(QJsonArray{entry})
        .toJson(QJsonDocument::Compact)
        .mid(1)
        .chopped(1)
        .toStdString();
}

ReadPaletteResult Json(std::string_view text) {
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(text.data(), static_cast<qsizetype>(text.size())), &parsed);
    LineCounter lines(text);
    if (parsed.error != QJsonParseError::NoError) {
        return Failed(lines.LineAt(static_cast<std::size_t>(parsed.offset)),
                      parsed.errorString().toStdString());
    }
    // For a document that is an array, object() is empty and this value undefined, so the test
    // below rests on isArray() alone.
    const QJsonValue favourites = document.object().value(QStringLiteral("favourites"));
    if (!document.isArray() && !favourites.isArray())
        return Failed(1, "neither an array of colours nor an object with \"favourites\"");
    const QJsonArray entries = document.isArray() ? document.array() : favourites.toArray();
    std::vector<PaletteColour> colours;
    // The entries stand after the key of their list, in an object.
    std::size_t searchFrom = document.isArray() ? 0 : text.find("\"favourites\"");
    if (searchFrom == std::string_view::npos)
        searchFrom = 0;
    bool found = true;
    for (const QJsonValue& entry : entries) {
        QJsonValue colour = entry;
        std::string name;
        const QJsonObject object = entry.isObject() ? entry.toObject() : QJsonObject();
        if (entry.isObject()) {
            colour = object.value(QStringLiteral("color"));
            // "colour" is looked up only where "color" is absent; a "color" of the wrong type is
            // not replaced by it.
            if (colour.isUndefined())
                colour = object.value(QStringLiteral("colour"));
        }
        // The entry's line: where its colour's text stands next, after those read before it.
        // Once a text is not found as written (escaped otherwise), the search stops: searching
        // on to the end for every entry would make a large file take minutes.
        const std::string colourText = colour.isString() ? colour.toString().toStdString() : "";
        // The quotes are part of the search, so "red" is not found inside "darkred". An entry
        // without a colour text is sought by its opening bracket or, for a plain value, by its
        // compact text.
        const std::string sought = colour.isString()  ? "\"" + colourText + "\""
                                   : entry.isObject() ? std::string("{")
                                   : entry.isArray()  ? std::string("[")
                                                      : Quoted(entry);
        const std::size_t at = found ? text.find(sought, searchFrom) : std::string_view::npos;
        found = at != std::string_view::npos;
        // Once the search has stopped, the line reported is that of the last entry found, which
        // may lie before the real one.
        const int line = lines.LineAt(found ? at : searchFrom);
        if (found)
            searchFrom = at + sought.size();
        if (entry.isObject()) {
            const QJsonValue named = object.value(QStringLiteral("name"));
            // A missing name is allowed and gives an empty one, but a null is refused like a
            // number.
            if (!named.isUndefined() && !named.isString())
                return Failed(line, "a name that is no text: " + QuotedText(Quoted(entry), 60));
            name = KeptName(named.toString().toStdString());
        }
        const std::optional<PackedColour> read =
            colour.isString() ? ReadColourInput(colourText) : std::nullopt;
        if (!read) {
            return Failed(line, "not a colour: " +
                                    QuotedText(colour.isString() ? colourText : Quoted(entry), 60));
        }
        colours.push_back({*read, std::move(name)});
    }
    // The line matters only for an empty list, which Finished turns into a failure.
    return Finished(std::move(colours), lines.LineAt(text.size()));
}

ReadPaletteResult OneALine(const std::vector<std::string_view>& lines) {
    std::vector<PaletteColour> colours;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = Trimmed(lines[i]);
        if (line.empty())
            continue;
        // Blank lines are passed over but still counted, so the number in an error matches the
        // file.
        const std::optional<PackedColour> colour = ReadColourInput(line);
        if (!colour)
            return Failed(static_cast<int>(i) + 1, "not an opaque colour");
        colours.push_back({*colour, {}});
    }
    return Finished(std::move(colours), static_cast<int>(lines.size()));
}

// "[" opens JSON, unless a CSS attribute selector follows it: "[data-theme=dark] {".
bool OpensJson(std::string_view text) {
    if (text.starts_with('{'))
        return true;
    if (!text.starts_with('['))
        return false;
    const std::string_view rest = Trimmed(text.substr(1));
    if (rest.empty())
        return true;
    // An attribute selector starts with a name, whereas a list of colours goes on with a quote, a
    // brace or the closing bracket.
    const char c = rest.front();
    return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-');
}

} // namespace

ReadPaletteResult ReadPalette(std::string_view text) {
    // The byte order mark goes first, or the comparisons with the opening below would fail.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const std::vector<std::string_view> lines = Lines(text);
    std::size_t first = 0;
    while (first < lines.size() && Trimmed(lines[first]).empty())
        ++first;
    if (first == lines.size())
        return Failed(std::max(1, static_cast<int>(lines.size())), "no colour in the file");
    const std::string_view opening = Trimmed(lines[first]);
    if (opening == "GIMP Palette")
        return Gimp(lines, first);
    // Only the test uses the trimmed text. Json gets it whole, so that blank lines at the top
    // count in its line numbers.
    if (OpensJson(Trimmed(text)))
        return Json(text);
    // The first line with content decides. A colour that is not plain also leads here, so such a
    // list is not taken for CSS, which accepts whatever is left.
    if (ReadColourText(opening).kind != Kind::NoColour)
        return OneALine(lines);
    return Css(text, static_cast<int>(lines.size()));
}

} // namespace lumivik

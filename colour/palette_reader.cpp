/*
 * Reads a palette from a whole text. ReadPalette picks the format from the first line that is not
 * blank and hands over to Gimp, Css, Json or OneALine, which collect packed colours in text order,
 * duplicates included, and stop at the first entry they cannot read. Failed then returns a line
 * number and a reason without the colours read so far, and Finished makes an empty list a failure
 * too. The line-based readers get the complete line list, leading blank lines included, so that
 * index plus 1 is the line number.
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

namespace lumivik {

namespace {

using Error = ReadPaletteResult::Error;

// The lines are views into text, which must outlive them. A line feed at the end opens no further
// line, so two lines that both end in one give two entries.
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

int LineAt(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        line += text[i] == '\n';
    return line;
}

ReadPaletteResult Failed(int line, std::string reason) {
    return {{}, Error{line, std::move(reason)}};
}

ReadPaletteResult Finished(std::vector<PackedColour> colours, int lastLine) {
    if (colours.empty())
        return Failed(lastLine, "no colour in the file");
    return {std::move(colours), std::nullopt};
}

// A channel as GIMP reads it: decimal digits, at most three, 0 to 255.
std::optional<int> Channel(std::string_view& rest) {
    while (!rest.empty() && IsBlank(rest.front()))
        rest.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    // The number must end at a blank or at the end of the line, so "12a" is refused; three digits
    // at most keep value below 1000.
    if (digits == 0 || digits > 3 || (digits < rest.size() && !IsBlank(rest[digits])))
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i)
        value = value * 10 + (rest[i] - '0');
    // Moves rest past the number, so that the next call reads the next channel.
    rest.remove_prefix(digits);
    if (value > 255)
        return std::nullopt;
    return value;
}

ReadPaletteResult Gimp(const std::vector<std::string_view>& lines, std::size_t magic) {
    std::vector<PackedColour> colours;
    for (std::size_t i = magic + 1; i < lines.size(); ++i) {
        const std::string_view line = Trimmed(lines[i]);
        const int number = static_cast<int>(i) + 1;
        if (line.empty() || line.starts_with('#') || line.starts_with("Name:") ||
            line.starts_with("Columns:"))
            continue;
        std::string_view rest = line;
        // Each channel is read only if the one before it was, so blue alone tells whether all
        // three are there. "255 128 0 Orange" gives 255 + 128 * 256 = 33023, and the name stays
        // unread.
        const std::optional<int> red = Channel(rest);
        const std::optional<int> green = red ? Channel(rest) : std::nullopt;
        const std::optional<int> blue = green ? Channel(rest) : std::nullopt;
        if (!blue)
            return Failed(number, "not three numbers 0 to 255 (R G B) before the name");
        colours.push_back(Compose(*red, *green, *blue));
    }
    return Finished(std::move(colours), static_cast<int>(lines.size()));
}

ReadPaletteResult Css(const std::vector<std::string_view>& lines) {
    std::vector<PackedColour> colours;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = Trimmed(lines[i]);
        const int number = static_cast<int>(i) + 1;
        if (line.empty() || line == ":root {" || line == ":root{" || line == ":root" ||
            line == "{" || line == "}" || (line.starts_with("/*") && line.ends_with("*/")))
            continue;
        const std::size_t colon = line.find(':');
        if (!line.starts_with("--") || colon == std::string_view::npos || !line.ends_with(';'))
            return Failed(number, "not a custom property --name: colour;");
        // The length leaves out the final ";": in "--a: #FF0000;" the colon is at index 3 of 13
        // characters, so the 8 characters " #FF0000" are read. The test above ensures a ";" after
        // the colon, so the length cannot wrap.
        const std::optional<PackedColour> colour =
            ReadColourInput(line.substr(colon + 1, line.size() - colon - 2));
        if (!colour)
            return Failed(number, "not a colour after the colon");
        colours.push_back(*colour);
    }
    return Finished(std::move(colours), static_cast<int>(lines.size()));
}

ReadPaletteResult Json(std::string_view text) {
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(text.data(), static_cast<qsizetype>(text.size())), &parsed);
    if (parsed.error != QJsonParseError::NoError) {
        return Failed(LineAt(text, static_cast<std::size_t>(parsed.offset)),
                      parsed.errorString().toStdString());
    }
    // toArray gives an empty array for a missing value or another type, so the test below is
    // needed to tell that from an empty list.
    const QJsonArray entries =
        document.isArray() ? document.array()
                           : document.object().value(QStringLiteral("favourites")).toArray();
    if (!document.isArray() && !document.object().value(QStringLiteral("favourites")).isArray())
        return Failed(1, "neither an array of colours nor an object with \"favourites\"");
    std::vector<PackedColour> colours;
    std::size_t searchFrom = 0;
    // An entry is wrapped in a one-element array to be written as JSON, since a document holds an
    // array or an object; the brackets are then cut off.
    for (const QJsonValue& entry : entries) {
        // The entry's line: where its text stands next, after the ones read before it.
        const std::string quoted = QJsonDocument(QJsonArray{entry})
                                       .toJson(QJsonDocument::Compact)
                                       .mid(1)
                                       .chopped(1)
                                       .toStdString();
        const std::size_t at = text.find(quoted, searchFrom);
        const int line = LineAt(text, at == std::string_view::npos ? searchFrom : at);
        if (at != std::string_view::npos)
            searchFrom = at + quoted.size();
        // Strings only: the JSON number 255 is refused, although the string "255" is a colour.
        const std::optional<PackedColour> colour =
            entry.isString() ? ReadColourInput(entry.toString().toStdString()) : std::nullopt;
        if (!colour)
            return Failed(line, "not a colour: " + quoted);
        colours.push_back(*colour);
    }
    return Finished(std::move(colours), LineAt(text, text.size()));
}

ReadPaletteResult OneALine(const std::vector<std::string_view>& lines) {
    std::vector<PackedColour> colours;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = Trimmed(lines[i]);
        if (line.empty())
            continue;
        const std::optional<PackedColour> colour = ReadColourInput(line);
        if (!colour)
            return Failed(static_cast<int>(i) + 1, "not a colour");
        colours.push_back(*colour);
    }
    return Finished(std::move(colours), static_cast<int>(lines.size()));
}

} // namespace

ReadPaletteResult ReadPalette(std::string_view text) {
    // A byte order mark left in place would keep the opening line from matching the tests below.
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
    if (opening.starts_with('{') || opening.starts_with('['))
        return Json(text);
    if (opening.starts_with(":root") || opening.starts_with("--") || opening.starts_with("/*"))
        return Css(lines);
    // A first line such as "#FF0000" or "255" matches none of the openings above and is read as a
    // colour here.
    return OneALine(lines);
}

} // namespace lumivik

#pragma once

#include <optional>

#include <QString>

#include "colour/packed_colour.h"

namespace lumivik {

class SystemColours;

// The plain colour a colour given on the command line names, a system colour literal read as
// its element's current colour. For any other text one line on standard error names it (cut to
// its first 60 characters) and the forms that are taken; then nothing.
std::optional<PackedColour> ReadColourArgument(const QString& text, SystemColours& colours);

// A text from the command line as a message quotes it: in double quotes, on one line, its first
// 60 characters.
QString QuotedArgument(const QString& text);

} // namespace lumivik

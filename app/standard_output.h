#pragma once

#include <string>

namespace lumivik {

// Writes UTF-8 text to standard output; where it cannot (a reader gone, a full disk), says why in
// one line and gives false.
bool PrintStandardOutput(const std::string& text);

} // namespace lumivik

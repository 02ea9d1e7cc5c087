#pragma once

#include <string_view>

namespace lumivik {

// Spaces, tabs and line ends, as the text forms of a colour and the palette files allow them
// around their parts.
bool IsBlank(char c);
std::string_view Trimmed(std::string_view text);

} // namespace lumivik

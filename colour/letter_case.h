#pragma once

#include <string_view>

namespace lumivik {

// ASCII letters only, as the names of codes and CSS keywords need.
char LowerAscii(char c);

// Whether the text is, or starts with, a name in lower case, the text's letters in any case.
bool SameIgnoringCase(std::string_view text, std::string_view lowerName);
bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix);

} // namespace lumivik

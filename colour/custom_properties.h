#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumivik {

// A custom property declared in a stylesheet: its name without the "--", its value as written
// (comments left out, blanks at the ends and "!important" dropped) and its line.
struct CustomProperty {
    std::string name;
    std::string value;
    int line = 0;
};

struct StylesheetDeclarations {
    std::vector<CustomProperty> customProperties; // in file order
    std::size_t otherDeclarations = 0;
};

// The declarations of a stylesheet, read as CSS reads them: in any rule under any selector,
// in at-rules' blocks (@media, @supports, @layer) and nested rules, and outside any rule too.
// What is no declaration is passed over, as CSS passes over it.
StylesheetDeclarations ReadDeclarations(std::string_view css);

} // namespace lumivik

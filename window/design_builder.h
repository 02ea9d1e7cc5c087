#pragma once

#include "window/design_table.h"

namespace lumivik {

class Form;

// Creates every control of the rows on the form, placed, coloured and filled as designed.
// No handler is attached yet, so nothing runs while the design values are written.
void BuildDesign(Form& form, std::span<const DesignRow> rows);

} // namespace lumivik

#pragma once

namespace lumivik {

class Form;

// Names the window's controls for assistive tools: a control that a caption label names on
// screen by that caption, the rest (the converter's fields, the unseen fields, the swatches, the
// value labels) by short Swedish names in the manner of the captions. Buttons, check boxes,
// option buttons and frames keep their own captions.
void NameForAssistiveTools(Form& form);

} // namespace lumivik

#pragma once

#include <optional>

#include "colour/code_formats.h"
#include "settings/settings_store.h"

namespace lumivik {

// What the saved options make of a colour's codes outside the window.
struct CodeSettings {
    // The code the copy option copies, as the window loads the four option keys; nothing when
    // they leave no option selected (the window then copies nothing).
    std::optional<CodeFormat> copied;
    // The Long code's digit count as the window reads its field, a zero made 1 as there.
    double digitCount = 6;
};

// Reads the settings without writing anything; a value that cannot be loaded counts as its
// default, as in the window.
CodeSettings ReadCodeSettings(SettingsStore& store);

} // namespace lumivik

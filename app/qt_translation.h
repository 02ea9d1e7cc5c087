#pragma once

namespace lumivik {

// Makes the texts that Qt itself shows (a text field's context menu) Swedish, as the window is,
// whatever the user's locale. Without Qt's Swedish catalogue they stay English.
void InstallQtTranslation();

} // namespace lumivik

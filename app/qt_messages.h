#pragma once

namespace lumivik {

// Qt's own messages as they reach standard error, beside ours in the report category.
//
// Installed before QApplication, for the whole run: a display that cannot be opened ends the
// program with our one line instead of Qt's abort, and Qt's note that XDG_RUNTIME_DIR is unset
// is not passed on. QApplication asks for the runtime folder as it starts, only to look for a
// Flatpak sandbox's "flatpak-info"; Lumivik keeps nothing there, so under sudo or cron the note
// would only alarm (Qt still falls back to the folder it names).
void InstallQtMessageHandler();
// QApplication stands: a fatal message is Qt's own again.
void QtHasStarted();

// The command line's modes print our lines alone: Qt's categories are off, the report category
// stays on, and QT_LOGGING_RULES (whose rules come after these) can still turn any of them on.
void KeepQtQuietOnTheCommandLine();

} // namespace lumivik

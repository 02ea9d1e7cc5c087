#pragma once

namespace lumivik {

class Beeper;
class Clipboard;
class ClipboardKeeper;
class RandomSource;
class ScreenReader;
class SettingsStore;
class SystemColours;

// The services of the desktop that the window uses, chosen once at start-up (or by a test).
// The owner keeps them alive as long as the window.
struct Platform {
    Clipboard& clipboard;
    Beeper& beeper;
    SystemColours& systemColours;
    RandomSource& random;
    SettingsStore& settings;
    ClipboardKeeper& clipboardKeeper;
    // None where no screen can be asked at all; a pick then reads black.
    ScreenReader* screen = nullptr;
};

} // namespace lumivik

#pragma once

namespace lumivik {

class Beeper;
class Clipboard;
class PointerGrab;
class ClipboardKeeper;
class RandomSource;
class ScreenReader;
class SettingsStore;
class SystemColours;

// The services of the desktop that the window uses, chosen once at start-up (or by a test).
struct Platform {
    Clipboard* clipboard;
    Beeper* beeper;
    SystemColours* systemColours;
    RandomSource* random = nullptr;
    ScreenReader* screen = nullptr;
    SettingsStore* settings = nullptr;
    // None where the platform cannot tell whether a grab holds.
    PointerGrab* pointerGrab = nullptr;
    ClipboardKeeper* clipboardKeeper = nullptr;
};

} // namespace lumivik

#pragma once

namespace lumivik {

class Beeper;
class Clipboard;
class ClipboardReader;
class PointerGrab;
class DesktopColourPicker;
class FileWatcher;
class InputGrab;
class ClipboardKeeper;
class PointerMover;
class QuestionBox;
class RandomSource;
class ScreenReader;
class SettingsStore;
class SystemColours;

// The services of the desktop that the window uses, chosen once at start-up (or by a test).
// The owner keeps them alive as long as the window.
struct Platform {
    Clipboard& clipboard;
    ClipboardReader& clipboardReader;
    Beeper& beeper;
    SystemColours& systemColours;
    RandomSource& random;
    SettingsStore& settings;
    ClipboardKeeper& clipboardKeeper;
    QuestionBox& questions;
    // Never null: where no screen can be asked at all, the null reader (platform/null/), whose
    // pick reads black.
    ScreenReader* screen;
    // None where the platform cannot tell whether a grab holds.
    PointerGrab* pointerGrab = nullptr;
    // Set where the program cannot read screen pixels itself: the desktop's picker picks.
    DesktopColourPicker* desktopPicker = nullptr;
    PointerMover* pointer = nullptr;
    // Set where a pick without the main window can grab the pointer and keyboard itself (X11,
    // Windows).
    InputGrab* inputGrab = nullptr;
    // Tells the window when another program changed its settings file; none where nobody can.
    FileWatcher* fileWatcher = nullptr;
};

} // namespace lumivik

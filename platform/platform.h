#pragma once

namespace lumivik {

class Beeper;
class Clipboard;
class SystemColours;

// The services of the desktop that the window uses, chosen once at start-up (or by a test).
struct Platform {
    Clipboard* clipboard;
    Beeper* beeper;
    SystemColours* systemColours;
};

} // namespace lumivik

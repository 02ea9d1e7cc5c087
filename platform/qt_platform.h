#pragma once

#include "platform/platform.h"
#include "platform/qt_beeper.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_system_colours.h"

namespace lumivik {

// The real desktop services, owned by the program for the lifetime of the window.
class QtPlatform {
public:
    Platform Services() {
        return {.clipboard = &clipboard_, .beeper = &beeper_, .systemColours = &systemColours_};
    }

private:
    QtClipboard clipboard_;
    QtBeeper beeper_;
    QtSystemColours systemColours_;
};

} // namespace lumivik

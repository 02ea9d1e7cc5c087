#include "app/desktop_display.h"

namespace lumivik {

// A Windows session that starts a program has a desktop, and Qt finds it without being told.
bool HasDisplay() {
    return true;
}

} // namespace lumivik

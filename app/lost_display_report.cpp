#include "app/lost_display_report.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/reports.h"

namespace lumivik {

namespace {

std::atomic<bool> watching = false;
// Made before the handler is registered, so that it outlives it. Written without Qt's logging:
// what that uses may be gone by the time exit() runs the handler.
std::string line;

void EndLost() {
    if (!watching.exchange(false))
        return;
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(2);
}

} // namespace

LostDisplayReport::LostDisplayReport() {
    static const bool registered = [] {
        line = Reports().isCriticalEnabled()
                   ? std::string(Reports().categoryName()) +
                         ": no colour picked: the connection to the display was lost\n"
                   : std::string();
        return std::atexit(EndLost) == 0;
    }();
    watching = registered;
}

LostDisplayReport::~LostDisplayReport() {
    watching = false;
}

} // namespace lumivik

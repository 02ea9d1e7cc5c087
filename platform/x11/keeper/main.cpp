// lumivik-clipboard: keeps serving the text that Lumivik copied after its window closed, on
// X11 where the clipboard lives in the program that set it. Started by Lumivik with the text on
// standard input and the window that holds the clipboard now as the argument; it takes the
// clipboard from that window only, and ends when another program takes it or the X server ends.
#include <cerrno>
#include <cstdlib>
#include <string>

#include <signal.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "platform/x11/keeper/x11_clipboard_server.h"

namespace {

// Far above any text that is copied by hand; a longer input is refused rather than held.
constexpr std::size_t Limit = std::size_t{64} << 20;

bool ReadAll(int descriptor, std::string& text) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        if (text.size() + static_cast<std::size_t>(got) > Limit)
            return false;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

int main(int argc, char** argv) {
    char* end = nullptr;
    const unsigned long owner = argc == 2 ? std::strtoul(argv[1], &end, 0) : 0;
    if (argc != 2 || end == argv[1] || *end != '\0') {
        static constexpr char Usage[] = "usage: lumivik-clipboard WINDOW <TEXT\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, Usage, sizeof Usage - 1);
        return 2;
    }
    std::string text;
    if (!ReadAll(STDIN_FILENO, text))
        return 1;
    close(STDIN_FILENO);
    // A vanished X server ends the serving through a failed write, not through a signal.
    signal(SIGPIPE, SIG_IGN);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool served =
        !xcb_connection_has_error(connection) &&
        lumivik::ServeClipboard(connection, text, static_cast<std::uint32_t>(owner));
    xcb_disconnect(connection);
    return served ? 0 : 1;
}

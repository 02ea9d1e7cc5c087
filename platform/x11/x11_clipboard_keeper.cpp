#include "platform/x11/x11_clipboard_keeper.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <unistd.h>
#include <xcb/xcb.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/process/detached_process.h"
#include "platform/reports.h"
#include "platform/x11/application_connection.h"
#include "platform/x11/xcb_owned.h"

namespace lumivik {

namespace {

// Only an atom that exists: where nobody ever named it, nobody owns a selection by it either.
xcb_atom_t ExistingAtom(xcb_connection_t* c, std::string_view name) {
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

// A window made on this connection: its identifier carries the connection's resource base.
bool MadeHere(xcb_connection_t* c, xcb_window_t window) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    return window != XCB_NONE && (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

void Report(const char* why) {
    qCWarning(Reports, "the copied code could not be kept after closing: %s", why);
}

// Where lumivik-clipboard is: where the package installs it, seen from this executable, or
// beside it, as in the build tree. Empty when neither is there.
std::string KeeperPath() {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return {};
    const std::string_view exe(self, static_cast<std::size_t>(length));
    const std::string folder(exe.substr(0, exe.rfind('/') + 1));
    for (const char* relative : {LUMIVIK_KEEPER_FROM_BINDIR, "lumivik-clipboard"}) {
        std::string path = folder + relative;
        if (access(path.c_str(), X_OK) == 0)
            return path;
    }
    return {};
}

} // namespace

std::unique_ptr<X11ClipboardKeeper> X11ClipboardKeeper::Open() {
    xcb_connection_t* connection = ApplicationConnection();
    return connection ? std::make_unique<X11ClipboardKeeper>(connection) : nullptr;
}

X11ClipboardKeeper::X11ClipboardKeeper(xcb_connection_t* connection) : connection_(connection) {}

void X11ClipboardKeeper::KeepAfterExit() noexcept {
    const xcb_window_t owner = SelectionOwner(connection_, ExistingAtom(connection_, "CLIPBOARD"));
    if (!MadeHere(connection_, owner))
        return;
    // Qt hands the clipboard to the manager itself as the application object goes.
    if (SelectionOwner(connection_, ExistingAtom(connection_, "CLIPBOARD_MANAGER")) != XCB_NONE)
        return;
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    if (text.empty())
        return;
    const std::string keeper = KeeperPath();
    if (keeper.empty()) {
        Report("lumivik-clipboard is not installed beside the program");
        return;
    }
    std::string window = std::to_string(owner);
    // posix_spawn leaves its arguments as they are, whatever its signature says.
    char* const arguments[] = {const_cast<char*>("lumivik-clipboard"), window.data(), nullptr};
    if (const int error = StartDetached(keeper.c_str(), arguments, text); error != 0)
        Report(std::strerror(error));
}

} // namespace lumivik

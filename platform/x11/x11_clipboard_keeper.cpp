#include "platform/x11/x11_clipboard_keeper.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/reports.h"
#include "platform/x11/x11_clipboard_server.h"

namespace lumivik {

namespace {

// The serving process is this executable started with exactly this argument and the text on a
// pipe at descriptor 3; a person typing the argument has no such pipe and gets the window.
constexpr const char* ServeArgument = "lumivik-internal:serve-clipboard";
constexpr int TextDescriptor = 3;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Owned = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t Atom(xcb_connection_t* c, std::string_view name) {
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

xcb_window_t SelectionOwner(xcb_connection_t* c, xcb_atom_t selection) {
    if (selection == XCB_NONE)
        return XCB_NONE;
    const Owned<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return reply ? reply->owner : XCB_NONE;
}

// A window made on this connection: its identifier carries the connection's resource base.
bool MadeHere(xcb_connection_t* c, xcb_window_t window) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    return window != XCB_NONE && (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

void Report(const char* why) {
    qCWarning(Reports, "the copied code could not be kept after closing: %s", why);
}

// A descriptor above the ones the serving process is given, so that no file action of the
// spawn overwrites it.
int MoveAbove(int descriptor, int lowest) {
    if (descriptor >= lowest)
        return descriptor;
    const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, lowest);
    close(descriptor);
    return moved;
}

class SpawnSetup {
public:
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

// Starts the serving process detached from this one: its own session with no terminal, the
// standard streams on /dev/null, the root as working folder, default signals, and nothing open
// but the pipe that brings the text. Gives an error number, 0 on success.
int SpawnServer(int textPipe) {
    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&setup.actions, STDIN_FILENO, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&setup.actions, STDIN_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&setup.actions, textPipe, TextDescriptor);
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, TextDescriptor + 1);
    posix_spawn_file_actions_addchdir_np(&setup.actions, "/");
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&setup.attributes, &all);
    posix_spawnattr_setflags(&setup.attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // posix_spawn leaves its arguments as they are, whatever its signature says.
    char* const argv[] = {const_cast<char*>("lumivik-clipboard"), const_cast<char*>(ServeArgument),
                          nullptr};
    pid_t pid = 0;
    return posix_spawn(&pid, "/proc/self/exe", &setup.actions, &setup.attributes, argv, environ);
}

// What the serving process is told: the window that holds the clipboard now, then the text.
bool SendText(int descriptor, xcb_window_t owner, const std::string& text) {
    const std::string message = std::to_string(owner) + '\n' + text;
    // The pipe takes the whole message at once or the write is refused: never wait on it.
    if (fcntl(descriptor, F_SETFL, O_NONBLOCK) != 0)
        return false;
    return write(descriptor, message.data(), message.size()) ==
           static_cast<ssize_t>(message.size());
}

std::string ReadAll(int descriptor) {
    constexpr std::size_t Limit = 1 << 20;
    std::string message;
    char buffer[4096];
    while (message.size() < Limit) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        message.append(buffer, static_cast<std::size_t>(got));
    }
    return message;
}

} // namespace

std::unique_ptr<X11ClipboardKeeper> X11ClipboardKeeper::Open() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    return std::make_unique<X11ClipboardKeeper>(x11->connection());
}

X11ClipboardKeeper::X11ClipboardKeeper(xcb_connection_t* connection) : connection_(connection) {}

void X11ClipboardKeeper::KeepAfterExit() noexcept {
    const xcb_window_t owner = SelectionOwner(connection_, Atom(connection_, "CLIPBOARD"));
    if (!MadeHere(connection_, owner))
        return;
    // Qt hands the clipboard to the manager itself as the application object goes.
    if (SelectionOwner(connection_, Atom(connection_, "CLIPBOARD_MANAGER")) != XCB_NONE)
        return;
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    if (text.empty())
        return;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        Report(std::strerror(errno));
        return;
    }
    const int readEnd = MoveAbove(ends[0], TextDescriptor + 1);
    const int writeEnd = ends[1];
    const bool sent = readEnd >= 0 && SendText(writeEnd, owner, text);
    close(writeEnd);
    const int error = sent ? SpawnServer(readEnd) : 0;
    if (readEnd >= 0)
        close(readEnd);
    if (!sent)
        Report("the text could not be handed over");
    else if (error != 0)
        Report(std::strerror(error));
}

std::optional<int> X11ClipboardKeeper::ServeIfStartedToKeep(int argc, char** argv) {
    struct stat status {};
    if (argc != 2 || std::strcmp(argv[1], ServeArgument) != 0 ||
        fstat(TextDescriptor, &status) != 0 || !S_ISFIFO(status.st_mode))
        return std::nullopt;
    const std::string message = ReadAll(TextDescriptor);
    close(TextDescriptor);
    const std::size_t newline = message.find('\n');
    if (newline == std::string::npos)
        return 1;
    const auto owner = static_cast<std::uint32_t>(std::strtoul(message.c_str(), nullptr, 10));
    // A vanished X server ends the serving through a failed write, not through a signal.
    signal(SIGPIPE, SIG_IGN);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool served = !xcb_connection_has_error(connection) &&
                        ServeClipboard(connection, message.substr(newline + 1), owner);
    xcb_disconnect(connection);
    return served ? 0 : 1;
}

} // namespace lumivik

#include "platform/process/detached_process.h"

#include <cerrno>
#include <chrono>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

namespace lumivik {

namespace {

// A slow reader is not waited on for longer than this; the closing window never is for a
// colour code, which fits the pipe at once.
constexpr auto WriteLimit = std::chrono::seconds(1);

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

// A descriptor above the standard three, so that no file action of the spawn overwrites it.
int AboveStandard(int descriptor) {
    if (descriptor > STDERR_FILENO)
        return descriptor;
    const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(descriptor);
    return moved;
}

int Spawn(const char* program, char* const arguments[], int input) {
    SpawnSetup setup;
    posix_spawn_file_actions_adddup2(&setup.actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&setup.actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);
    posix_spawn_file_actions_addchdir_np(&setup.actions, "/");
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&setup.attributes, &all);
    posix_spawnattr_setflags(&setup.attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    return posix_spawnp(&pid, program, &setup.actions, &setup.attributes, arguments, environ);
}

// Writes all of the input without blocking for longer than the limit. SIGPIPE, which a reader
// that ended would raise, is held back and taken away again: it must not end this program.
int WriteAll(int descriptor, std::string_view input) {
    if (fcntl(descriptor, F_SETFL, O_NONBLOCK) != 0)
        return errno;
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    const auto deadline = std::chrono::steady_clock::now() + WriteLimit;
    int error = 0;
    while (!input.empty() && error == 0) {
        const ssize_t written = write(descriptor, input.data(), input.size());
        if (written >= 0) {
            input.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (errno != EAGAIN && errno != EINTR) {
            error = errno;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd writable{descriptor, POLLOUT, 0};
        if (left.count() <= 0 || poll(&writable, 1, static_cast<int>(left.count())) == 0)
            error = ETIMEDOUT;
    }
    if (error == EPIPE && !sigismember(&before, SIGPIPE)) {
        const timespec now{};
        while (sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return error;
}

} // namespace

int StartDetached(const char* program, char* const arguments[], std::string_view input) noexcept {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return errno;
    const int readEnd = AboveStandard(ends[0]);
    const int writeEnd = ends[1];
    int error = readEnd < 0 ? errno : Spawn(program, arguments, readEnd);
    if (readEnd >= 0)
        close(readEnd);
    if (error == 0)
        error = WriteAll(writeEnd, input);
    close(writeEnd);
    return error;
}

} // namespace lumivik

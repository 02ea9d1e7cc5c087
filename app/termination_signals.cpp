/*
 * Carries signals from a handler into Qt's event loop. WriteSignal puts a byte into a pipe, the
 * notifier sees the read end become readable, and Read empties it and runs the callback. The pipe
 * is file-level state because a signal handler receives no object, so only one instance may exist
 * at a time.
 */
#include "app/termination_signals.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace lumivik {

namespace {

constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};

int pipeEnds[2] = {-1, -1};

extern "C" void WriteSignal(int number) {
    // The write may change errno, which the interrupted code could be about to check.
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
    // Non-blocking, so a full pipe cannot stall the handler and Read can drain it without waiting.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
    for (const int number : Handled) {
        struct sigaction action {};
        if (::sigaction(number, nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
            continue;
        action = {};
        action.sa_handler = WriteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(number, &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_)
        return;
    // Handlers go before the pipe is closed, and only where ours is still installed.
    for (const int number : Handled) {
        struct sigaction action {};
        if (::sigaction(number, nullptr, &action) == 0 && action.sa_handler == WriteSignal)
            ::signal(number, SIG_DFL);
    }
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::Read() {
    char bytes[16];
    bool any = false;
    // Two signals that arrive together leave two bytes but cause one call.
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0)
        any = true;
    if (any && onSignal_)
        onSignal_();
}

} // namespace lumivik

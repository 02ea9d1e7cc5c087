#include "app/termination_signals.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include <windows.h>

#include <QMetaObject>

namespace lumivik {

namespace {

// The console's Ctrl+C, Ctrl+Break and close arrive on a thread of their own; the window is
// closed on its own thread, and a closing console waits for that, since Windows ends the
// program as soon as the handler returns. A log-off or shutdown reaches a GUI program as a
// window message instead, which Qt turns into the session's save request.
std::mutex guard;
std::condition_variable handled;
// Runs the program's own handler on the window's thread.
std::function<void()> deliver;
unsigned long requests = 0;
unsigned long answered = 0;

BOOL WINAPI OnConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    std::unique_lock lock(guard);
    if (!deliver)
        return FALSE;
    const unsigned long request = ++requests;
    deliver();
    // Windows allows a closing console's handlers about five seconds.
    if (event == CTRL_CLOSE_EVENT)
        handled.wait_for(lock, std::chrono::seconds(4), [request] { return answered >= request; });
    return TRUE;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
    const std::lock_guard lock(guard);
    deliver = [this] {
        QMetaObject::invokeMethod(
            this, [this] { Read(); }, Qt::QueuedConnection);
    };
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

TerminationSignals::~TerminationSignals() {
    SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
    const std::lock_guard lock(guard);
    deliver = nullptr;
}

void TerminationSignals::Read() {
    if (onSignal_)
        onSignal_();
    const std::lock_guard lock(guard);
    answered = requests;
    handled.notify_all();
}

} // namespace lumivik

#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;

namespace lumivik {

// SIGTERM, SIGINT and SIGHUP, which a log-out, a shutdown, kill or Ctrl+C send, end the program
// as the close box does instead of at once. The handler does nothing but write the signal into
// a pipe; the event loop reads it there and runs onSignal. A signal that the program was started
// with ignored (nohup, a background job) stays ignored. On Windows the console's Ctrl+C,
// Ctrl+Break and close do the same (termination_signals_windows.cpp).
class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals() override;

private:
    void Read();

    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> onSignal_;
};

} // namespace lumivik

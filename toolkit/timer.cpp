/*
 * Both setters store their value and go through Apply, which starts or stops one Qt timer, and
 * each timeout is raised as the control's timer event.
 */
#include "toolkit/timer.h"

#include "toolkit/form.h"

namespace lumivik {

Timer::Timer(Form& form, QString name)
    : Control(form, std::move(name), -1), standIn_(std::make_unique<QWidget>()) {
    standIn_->setObjectName(Name());
    // The handler is looked up at each tick, so onTimer may be set or replaced after construction.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Raise("timer", onTimer); });
}

QWidget* Timer::Widget() const {
    return standIn_.get();
}

void Timer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Apply();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Apply();
}

// Every setting starts the count afresh.
void Timer::Apply() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace lumivik

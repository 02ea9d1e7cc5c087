#pragma once

#include <memory>

#include <QTimer>
#include <QWidget>

#include "toolkit/control.h"

namespace lumivik {

// A timer control: while enabled it raises its timer event every interval milliseconds, between
// other events, through the form's event boundary. It has no place on the window; its widget is
// an unshown stand-in so that it can live among the controls by name.
class Timer : public Control {
public:
    Timer(Form& form, QString name);

    QWidget* Widget() const override;

    int Interval() const { return interval_; }
    // An interval of 0 stops the ticks, as a disabled timer does.
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Whether a Qt timer is counting down right now.
    bool Running() const { return timer_.isActive(); }

    std::function<void()> onTimer;

private:
    void Apply();

    std::unique_ptr<QWidget> standIn_;
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace lumivik

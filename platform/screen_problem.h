#pragma once

#include "platform/reports.h"

namespace lumivik {

// Why the screen cannot be read, reported the first time only: an armed pick reads it every
// 10 ms.
class ScreenProblem {
public:
    void Report(const char* why) {
        if (reported_)
            return;
        reported_ = true;
        qCWarning(Reports, "the screen cannot be read: %s", why);
    }

private:
    bool reported_ = false;
};

} // namespace lumivik

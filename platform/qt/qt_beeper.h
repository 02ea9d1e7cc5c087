/*
 * Puts the desktop's alert sound behind the Beeper interface, without state.
 */
#pragma once

#include "platform/beeper.h"

namespace lumivik {

class QtBeeper : public Beeper {
public:
    void Beep() override;
};

} // namespace lumivik

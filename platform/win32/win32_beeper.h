#pragma once

#include "platform/beeper.h"

namespace lumivik {

// The sound the user chose for the default beep.
class Win32Beeper : public Beeper {
public:
    void Beep() override;
};

} // namespace lumivik

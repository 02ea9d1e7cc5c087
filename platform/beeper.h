#pragma once

namespace lumivik {

// The platform's standard warning sound.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

} // namespace lumivik

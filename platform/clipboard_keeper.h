#pragma once

namespace lumivik {

// Keeps the text this program put on the clipboard pasteable after the program ends, where the
// desktop would otherwise lose it with the program. Asked once, as the window closes; it never
// delays the close and reports its own failures.
class ClipboardKeeper {
public:
    virtual ~ClipboardKeeper() = default;
    virtual void KeepAfterExit() noexcept = 0;
};

} // namespace lumivik

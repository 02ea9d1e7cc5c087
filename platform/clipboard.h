#pragma once

#include <QString>

namespace lumivik {

// The system clipboard as the window uses it: a plain text replaces what is there.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False when the clipboard could not be taken.
    virtual bool SetText(const QString& text) = 0;
};

} // namespace lumivik

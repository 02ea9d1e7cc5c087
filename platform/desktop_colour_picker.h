#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "colour/packed_colour.h"

class QWindow;

namespace lumivik {

// What the desktop's picker answered: a colour, or why there is none.
struct DesktopPick {
    std::optional<PackedColour> colour; // 0x00BBGGRR
    QString failure;
    // The user cancelled the picker: no colour, and nothing went wrong.
    bool cancelled = false;
};

// The desktop's own colour picker, for sessions where the program cannot read screen pixels
// itself. The answer comes later, from the event loop, never inside Pick.
class DesktopColourPicker {
public:
    using Answer = std::function<void(const DesktopPick&)>;
    virtual ~DesktopColourPicker() = default;
    // Opens the picker over the given window; answer runs once. A pick still open is abandoned.
    virtual void Pick(const QWindow* parent, Answer answer) = 0;
    // Forgets the open pick: its answer never runs.
    virtual void Abandon() = 0;
};

} // namespace lumivik

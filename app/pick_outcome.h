#pragma once

#include <optional>

#include <QString>

#include "colour/code_formats.h"
#include "colour/packed_colour.h"
#include "platform/desktop_colour_picker.h"

namespace lumivik {

// How a pick made without the window ended.
struct PickOutcome {
    enum class End { Picked, Cancelled, Failed };
    End end = End::Failed;
    PackedColour colour = -1;
    QString failure; // why no pick could be made

    // 0 picked, 1 cancelled, 2 when no pick could be made.
    int ExitStatus() const;
};

// What the desktop's picker answered, as the end of the pick.
PickOutcome OutcomeOf(const DesktopPick& pick);

// The code a pick prints: the one asked for, else the one the window's copy option copies, else
// (no option chosen) Hex.
CodeFormat PickCodeFormat(std::optional<CodeFormat> asked, std::optional<CodeFormat> copied);

} // namespace lumivik

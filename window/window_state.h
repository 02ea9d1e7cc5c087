#pragma once

#include <cstdint>

#include "colour/packed_colour.h"
#include "window/color_record.h"

namespace lumivik {

// The few fields the window keeps besides its controls, shared by the panels that read them;
// everything else lives in the controls (the current colour is picCurColor's back colour).
struct WindowState {
    // From arming a pick until it completes.
    bool CaptureArmed = false;
    // Exactly while the converter shows a picked colour.
    bool PickUpdating = false;
    PackedColour PickedColor = 0;
    std::int16_t LastLightness = 0;
    ColorRecord colorRecord;
};

} // namespace lumivik

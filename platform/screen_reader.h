#pragma once

#include "colour/packed_colour.h"

#include <cstdint>
#include <optional>

namespace lumivik {

// A position on the screen in device pixels: on a scaled screen, the physical pixel.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// A screen resource taken for one pixel read and given back right after it; 0 is none.
using ScreenHandle = std::uintptr_t;
constexpr ScreenHandle NoScreenHandle = 0;

// The colour value of a pixel that cannot be read.
constexpr PackedColour InvalidColour = -1;

// Reads what the screen shows under the mouse pointer. Each read takes a handle with GetDC and
// gives it back with ReleaseDC. Between BeginPick and EndPick reads come every few
// milliseconds, and a reader may keep a way to the screen open for them; outside a pick
// nothing stays held.
class ScreenReader {
public:
    virtual ~ScreenReader() = default;
    virtual void BeginPick() {}
    virtual void EndPick() {}
    // The pointer's position, or none when it cannot be found.
    virtual std::optional<ScreenPoint> GetCursorPos() = 0;
    // A handle covering the whole screen, or NoScreenHandle when the screen cannot be read.
    virtual ScreenHandle GetDC() = 0;
    virtual void ReleaseDC(ScreenHandle handle) = 0;
    // The pixel's colour 0x00BBGGRR, or InvalidColour (also for NoScreenHandle).
    virtual PackedColour GetPixel(ScreenHandle handle, int x, int y) = 0;
};

} // namespace lumivik

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "colour/packed_colour.h"

namespace lumivik {

// A position on the screen in device pixels: on a scaled screen, the physical pixel.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// A rectangle of the screen in device pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// A screen resource taken for one pixel read and given back right after it; 0 is none.
using ScreenHandle = std::uintptr_t;
constexpr ScreenHandle NoScreenHandle = 0;

// The colour value of a pixel that cannot be read.
constexpr PackedColour InvalidColour = -1;

// A rectangle of screen pixels, row by row from its top left corner; InvalidColour where a pixel
// cannot be read (off the screen, for instance).
struct ScreenArea {
    ScreenPoint origin;
    int width = 0;
    int height = 0;
    std::vector<PackedColour> pixels;

    PackedColour At(int column, int row) const {
        if (column < 0 || row < 0 || column >= width || row >= height)
            return InvalidColour;
        return pixels[static_cast<std::size_t>(row * width + column)];
    }
    bool operator==(const ScreenArea&) const = default;
};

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
    // The monitors the screen is shown on, in the device pixels the reads count in, as the
    // display server itself reports them; empty when it does not tell. Between BeginPick and
    // EndPick a reader may answer from what it learnt at the pick's start.
    virtual std::vector<ScreenRect> Monitors() { return {}; }
    // Whether GetPixels fetches a whole area in one request, fast enough for a magnifier that
    // follows the pointer on every tick of a pick; read pixel by pixel, it would lag.
    virtual bool ReadsAreas() const { return false; }
    // The pixels of the rectangle at x, y. Pixel by pixel here; a reader that can fetch the whole
    // area at once does so in one request.
    virtual ScreenArea GetPixels(ScreenHandle handle, int x, int y, int width, int height) {
        ScreenArea area{{x, y}, width, height, {}};
        area.pixels.reserve(static_cast<std::size_t>(width * height));
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column)
                area.pixels.push_back(GetPixel(handle, x + column, y + row));
        }
        return area;
    }
};

} // namespace lumivik

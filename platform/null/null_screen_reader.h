#pragma once

#include <optional>

#include "platform/screen_reader.h"

namespace lumivik {

// A screen that cannot be asked at all: the pointer is nowhere and every pixel reads black, so
// a pick takes black, read at (0, 0). The handle it gives out holds nothing.
class NullScreenReader : public ScreenReader {
public:
    std::optional<ScreenPoint> GetCursorPos() override { return std::nullopt; }
    ScreenHandle GetDC() override { return NoScreenHandle + 1; }
    void ReleaseDC(ScreenHandle) override {}
    PackedColour GetPixel(ScreenHandle, int, int) override { return 0; }
};

} // namespace lumivik

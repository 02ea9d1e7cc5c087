#pragma once

#include "platform/screen_problem.h"
#include "platform/screen_reader.h"

namespace lumivik {

// The pixel under the pointer through QScreen::grabWindow, for platforms other than X11. It
// costs several times the direct read and gives nothing where the session hides the screen
// from programs (Wayland): there every read is InvalidColour.
class QtScreenReader : public ScreenReader {
public:
    std::optional<ScreenPoint> GetCursorPos() override;
    ScreenHandle GetDC() override;
    void ReleaseDC(ScreenHandle handle) override;
    PackedColour GetPixel(ScreenHandle handle, int x, int y) override;

private:
    ScreenProblem problem_;
};

} // namespace lumivik

#pragma once

#include <vector>

#include "platform/screen_problem.h"
#include "platform/screen_reader.h"

namespace lumivik {

// Reads the screen through the screen's own device context: GetDC of no window, GetPixel and
// ReleaseDC around every read, in the physical pixels of a per-monitor DPI aware process (so the
// pixel read at 125 % or 150 %, and on mixed monitors, is the one under the pointer). An area is
// one BitBlt into a DIB section of the same device pixels.
class Win32ScreenReader : public ScreenReader {
public:
    Win32ScreenReader() = default;
    ~Win32ScreenReader() override;
    Win32ScreenReader(const Win32ScreenReader&) = delete;
    Win32ScreenReader& operator=(const Win32ScreenReader&) = delete;

    void BeginPick() override;
    // Gives back the bitmap the pick's area reads went into.
    void EndPick() override;

    std::optional<ScreenPoint> GetCursorPos() override;
    ScreenHandle GetDC() override;
    void ReleaseDC(ScreenHandle handle) override;
    PackedColour GetPixel(ScreenHandle handle, int x, int y) override;
    // Pixels on no monitor stay InvalidColour, as GetPixel reads them.
    ScreenArea GetPixels(ScreenHandle handle, int x, int y, int width, int height) override;
    // The monitors from EnumDisplayMonitors, asked once a pick.
    std::vector<ScreenRect> Monitors() override;
    // One BitBlt for an area: fast enough for the magnifier.
    bool ReadsAreas() const override { return true; }

private:
    // The memory device context and DIB section an area is copied into, kept for the pick.
    bool MakeCanvas(void* screen, int width, int height);
    void FreeCanvas();

    void* canvasDc_ = nullptr;
    void* canvas_ = nullptr;
    void* previousBitmap_ = nullptr;
    const unsigned char* canvasBits_ = nullptr;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    bool picking_ = false;
    std::vector<ScreenRect> monitors_;
    bool monitorsKnown_ = false;
    ScreenProblem problem_;
};

} // namespace lumivik

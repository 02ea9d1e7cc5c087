#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/screen_problem.h"
#include "platform/screen_reader.h"

struct xcb_connection_t;

namespace lumivik {

// Reads the pixel under the pointer straight from the X server: one pointer query and one image
// request on the root window (1 x 1 for a pixel, one for a whole area), in the server's own
// device pixels, so on a scaled screen the pixel read is the physical one under the pointer.
// Much cheaper, for the program and for the server, than grabbing the screen through QScreen.
//
// During a pick it reads on an X connection of its own: every reply on the application's
// connection would also wake Qt's event-reader thread, a hundred times a second.
class X11ScreenReader : public ScreenReader {
public:
    // A reader beside the application's X connection, or none when it does not run on X11.
    static std::unique_ptr<X11ScreenReader> Open();
    explicit X11ScreenReader(xcb_connection_t* shared);
    ~X11ScreenReader() override;
    X11ScreenReader(const X11ScreenReader&) = delete;
    X11ScreenReader& operator=(const X11ScreenReader&) = delete;

    // Opens the pick's own connection to the display the application uses; where it cannot be
    // opened, reads go through the application's connection as outside a pick.
    void BeginPick() override;
    void EndPick() override;

    std::optional<ScreenPoint> GetCursorPos() override;
    ScreenHandle GetDC() override;
    void ReleaseDC(ScreenHandle handle) override;
    PackedColour GetPixel(ScreenHandle handle, int x, int y) override;
    ScreenArea GetPixels(ScreenHandle handle, int x, int y, int width, int height) override;
    // The RandR monitors of the pointer's screen (the whole root window where the server has
    // none), asked once a pick, on its first call.
    std::vector<ScreenRect> Monitors() override;
    bool ReadsAreas() const override { return true; }

private:
    struct PixelLayout {
        std::uint32_t visual = 0;
        int bitsPerPixel = 0;
        int scanlinePad = 32;
        bool mostSignificantFirst = false;
        std::uint32_t masks[3] = {}; // red, green, blue
        bool usable = false;
    };
    const PixelLayout& LayoutFor(std::uint8_t depth, std::uint32_t visual);
    // Reads a rectangle that lies wholly on the root window into its place in area; false when
    // the server refuses it.
    bool ReadRectangle(std::uint32_t root, int x, int y, int width, int height, ScreenArea& area);
    void LearnRootSize(std::uint32_t root);
    std::vector<ScreenRect> AskMonitors();
    void Use(xcb_connection_t* connection);

    xcb_connection_t* shared_;
    xcb_connection_t* own_ = nullptr;
    // The connection reads go through: the pick's own, or else the application's.
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t firstRoot_ = 0;
    // The root window of the screen the pointer was last found on.
    std::uint32_t pointerRoot_ = 0;
    // The size of the root window last read from, as the server last told it.
    std::uint32_t sizedRoot_ = 0;
    int rootWidth_ = 0;
    int rootHeight_ = 0;
    PixelLayout layout_;
    bool picking_ = false;
    // The monitors as first asked during this pick, while monitorsKnown_.
    std::vector<ScreenRect> monitors_;
    bool monitorsKnown_ = false;
    ScreenProblem problem_;
};

} // namespace lumivik

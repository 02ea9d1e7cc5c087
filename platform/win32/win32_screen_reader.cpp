/*
 * Reads the pointer position and screen colours through GDI, either one pixel or a whole rectangle
 * at a time. A caller gets a handle from GetDC, passes it to the pixel reads and returns it with
 * ReleaseDC. Area reads share one memory bitmap, the canvas, which outlives the call and goes in
 * EndPick or the destructor. Between BeginPick and EndPick the monitor list is cached too.
 */
#include "platform/win32/win32_screen_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <windows.h>

namespace lumivik {

namespace {

// The right and bottom edges are exclusive, so left -1920 and right 0 give a width of 1920. A
// monitor that gives no information is skipped, and TRUE keeps the enumeration going.
BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& r = info.rcMonitor;
        reinterpret_cast<std::vector<ScreenRect>*>(found)->push_back(
            {r.left, r.top, r.right - r.left, r.bottom - r.top});
    }
    return TRUE;
}

bool OnAMonitor(const std::vector<ScreenRect>& monitors, int x, int y) {
    return std::any_of(monitors.begin(), monitors.end(), [x, y](const ScreenRect& m) {
        return x >= m.x && y >= m.y && x < m.x + m.width && y < m.y + m.height;
    });
}

HDC DcOf(ScreenHandle handle) {
    return reinterpret_cast<HDC>(handle);
}

} // namespace

Win32ScreenReader::~Win32ScreenReader() {
    FreeCanvas();
}

// Dropping the list here makes the first use in this pick ask for the monitors anew.
void Win32ScreenReader::BeginPick() {
    picking_ = true;
    monitorsKnown_ = false;
}

void Win32ScreenReader::EndPick() {
    picking_ = false;
    monitorsKnown_ = false;
    FreeCanvas();
}

std::optional<ScreenPoint> Win32ScreenReader::GetCursorPos() {
    POINT at{};
    // Fails while another desktop (a locked screen, an elevation prompt) has the input.
    if (!::GetCursorPos(&at)) {
        problem_.Report("Windows does not tell where the pointer is");
        return std::nullopt;
    }
    return ScreenPoint{at.x, at.y};
}

ScreenHandle Win32ScreenReader::GetDC() {
    const HDC dc = ::GetDC(nullptr);
    if (!dc) {
        problem_.Report("Windows gives no device context for the screen");
        return NoScreenHandle;
    }
    return reinterpret_cast<ScreenHandle>(dc);
}

void Win32ScreenReader::ReleaseDC(ScreenHandle handle) {
    ::ReleaseDC(nullptr, DcOf(handle));
}

// A COLORREF is 0x00BBGGRR already; CLR_INVALID is the -1 of an unreadable pixel.
PackedColour Win32ScreenReader::GetPixel(ScreenHandle handle, int x, int y) {
    if (handle == NoScreenHandle)
        return InvalidColour;
    const COLORREF pixel = ::GetPixel(DcOf(handle), x, y);
    if (pixel == CLR_INVALID)
        return InvalidColour;
    return static_cast<PackedColour>(pixel & 0xFFFFFF);
}

// Layered windows are part of what the user sees, and GetPixel reads them: CAPTUREBLT copies
// them too.
ScreenArea Win32ScreenReader::GetPixels(ScreenHandle handle, int x, int y, int width, int height) {
    ScreenArea area{{x, y}, width, height, {}};
    // Every pixel starts invalid, so the early returns below still give an area of the full size.
    // A negative side counts as 0 and gives no pixels.
    area.pixels.assign(static_cast<std::size_t>(std::max(width, 0) * std::max(height, 0)),
                       InvalidColour);
    if (handle == NoScreenHandle || width <= 0 || height <= 0)
        return area;
    if (!MakeCanvas(DcOf(handle), width, height)) {
        problem_.Report("Windows gives no bitmap to copy the screen into");
        return area;
    }
    if (!BitBlt(static_cast<HDC>(canvasDc_), 0, 0, width, height, DcOf(handle), x, y,
                SRCCOPY | CAPTUREBLT)) {
        problem_.Report("Windows refused to copy pixels of the screen");
        return area;
    }
    // GDI may batch its calls. The loop reads the bitmap's memory directly, so the copy has to be
    // finished first.
    GdiFlush();
    const std::vector<ScreenRect> monitors = Monitors();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // An empty list means that no monitor could be listed; the copied pixels are then all
            // kept.
            if (!monitors.empty() && !OnAMonitor(monitors, x + column, y + row))
                continue;
            // A top-down 32-bit DIB: blue, green, red and an unused byte per pixel.
            const unsigned char* bgr =
                canvasBits_ + (static_cast<std::size_t>(row) * canvasWidth_ + column) * 4;
            // The canvas can be wider than the area, so the two have different row lengths. With a
            // canvas 200 wide and an area 100 wide, row 1, column 5 is read at byte 820 and stored
            // at index 105.
            area.pixels[static_cast<std::size_t>(row * width + column)] =
                Compose(bgr[2], bgr[1], bgr[0]);
        }
    }
    return area;
}

std::vector<ScreenRect> Win32ScreenReader::Monitors() {
    if (monitorsKnown_)
        return monitors_;
    std::vector<ScreenRect> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    if (picking_) {
        monitors_ = monitors;
        monitorsKnown_ = true;
    }
    return monitors;
}

bool Win32ScreenReader::MakeCanvas(void* screen, int width, int height) {
    // Both sides must fit: a 200 by 50 canvas is replaced for a 100 by 100 area.
    if (canvas_ && width <= canvasWidth_ && height <= canvasHeight_)
        return true;
    FreeCanvas();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory, as the loop in GetPixels expects.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap =
        CreateDIBSection(static_cast<HDC>(screen), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return false;
    const HDC dc = CreateCompatibleDC(static_cast<HDC>(screen));
    if (!dc) {
        DeleteObject(bitmap);
        return false;
    }
    // The members are set only once both objects exist, so a failure leaves no canvas and the next
    // call tries again.
    previousBitmap_ = SelectObject(dc, bitmap);
    canvasDc_ = dc;
    canvas_ = bitmap;
    canvasBits_ = static_cast<const unsigned char*>(bits);
    canvasWidth_ = width;
    canvasHeight_ = height;
    return true;
}

void Win32ScreenReader::FreeCanvas() {
    if (!canvas_)
        return;
    // A bitmap cannot be deleted while a device context has it selected, so the previous one goes
    // back first.
    SelectObject(static_cast<HDC>(canvasDc_), static_cast<HGDIOBJ>(previousBitmap_));
    DeleteDC(static_cast<HDC>(canvasDc_));
    DeleteObject(static_cast<HGDIOBJ>(canvas_));
    canvasDc_ = nullptr;
    canvas_ = nullptr;
    previousBitmap_ = nullptr;
    canvasBits_ = nullptr;
    canvasWidth_ = 0;
    canvasHeight_ = 0;
}

} // namespace lumivik

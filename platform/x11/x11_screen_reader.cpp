/*
 * Reads the pointer's position, pixels and monitors from the X server, through whichever
 * connection connection_ names. BeginPick switches it to a private connection and EndPick back to
 * the shared one, both by way of Use, which forgets the roots and the pixel layout. GetCursorPos
 * notes the root window under the pointer, GetDC hands that root out as the handle, and GetPixels
 * clips the request to the root's size before ReadRectangle decodes the image. What cannot be read
 * stays InvalidColour or comes back empty.
 */
#include "platform/x11/x11_screen_reader.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include "platform/x11/application_connection.h"
#include "platform/x11/xcb_owned.h"

namespace lumivik {

namespace {

// One channel of a pixel value scaled to 0..255, whatever the width of its mask.
int Channel(std::uint32_t pixel, std::uint32_t mask) {
    // An empty mask has 32 trailing zeros, and a shift by 32 is undefined, so it is answered
    // before the shift.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const std::uint32_t value = (pixel & mask) >> shift;
    if (bits == 8)
        return static_cast<int>(value);
    // The largest value the mask can hold, for which a shift by 32 has to be avoided too. Mask
    // 0xF800 has 5 bits, so top is 31; a value of 16 gives (16 * 255 + 15) / 31 = 132, and 31
    // gives 255. Adding top / 2 rounds to the nearest, and 64 bits keep the product of a wide
    // channel from overflowing.
    const std::uint32_t top = (bits >= 32) ? 0xFFFFFFFFu : ((1u << bits) - 1);
    return static_cast<int>((std::uint64_t{value} * 255 + top / 2) / top);
}

bool SameFirstScreen(xcb_connection_t* a, xcb_connection_t* b) {
    const xcb_screen_iterator_t first = xcb_setup_roots_iterator(xcb_get_setup(a));
    const xcb_screen_iterator_t second = xcb_setup_roots_iterator(xcb_get_setup(b));
    return first.rem > 0 && second.rem > 0 && first.data->root == second.data->root &&
           first.data->width_in_pixels == second.data->width_in_pixels &&
           first.data->height_in_pixels == second.data->height_in_pixels;
}

} // namespace

std::unique_ptr<X11ScreenReader> X11ScreenReader::Open() {
    xcb_connection_t* connection = ApplicationConnection();
    return connection ? std::make_unique<X11ScreenReader>(connection) : nullptr;
}

X11ScreenReader::X11ScreenReader(xcb_connection_t* shared) : shared_(shared) {
    Use(shared_);
}

X11ScreenReader::~X11ScreenReader() {
    EndPick();
}

// Points later reads at a connection. firstRoot_ stays 0 where it has no setup or no screen, which
// GetCursorPos and GetDC report as a broken connection.
void X11ScreenReader::Use(xcb_connection_t* connection) {
    connection_ = connection;
    firstRoot_ = 0;
    if (const xcb_setup_t* setup = xcb_get_setup(connection_)) {
        const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
        if (screens.rem > 0)
            firstRoot_ = screens.data->root;
    }
    // Until GetCursorPos has found the pointer, it is taken to be on the first screen.
    pointerRoot_ = firstRoot_;
    layout_ = PixelLayout{};
}

// The connection goes to the display that DISPLAY names, which is Qt's unless the program was
// started with -display; a server whose first screen differs from the application's is not
// the same one and is left alone.
void X11ScreenReader::BeginPick() {
    // Set before the early returns, so that Monitors keeps its answer for the pick even when reads
    // stay on the shared connection.
    picking_ = true;
    monitorsKnown_ = false;
    if (own_ || !shared_)
        return;
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    // The error test comes first, as a failed connection has no setup to compare. xcb_connect
    // returns an object even on failure, so that one is disconnected as well.
    if (xcb_connection_has_error(own) || !SameFirstScreen(own, shared_)) {
        xcb_disconnect(own);
        return;
    }
    own_ = own;
    Use(own_);
}

void X11ScreenReader::EndPick() {
    picking_ = false;
    monitorsKnown_ = false;
    if (!own_)
        return;
    // Reads are turned back to the shared connection before the other is closed, so connection_ is
    // not left pointing at a freed one.
    Use(shared_);
    xcb_disconnect(own_);
    own_ = nullptr;
}

std::optional<ScreenPoint> X11ScreenReader::GetCursorPos() {
    if (xcb_connection_has_error(connection_) || firstRoot_ == 0) {
        problem_.Report("the connection to the X server is broken");
        return std::nullopt;
    }
    // Any root will do for the question, since the reply names the one the pointer is really on.
    // GetDC and AskMonitors go by that root, so call this before them to have them follow the
    // pointer to another screen.
    const Owned<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, firstRoot_), nullptr));
    if (!reply) {
        problem_.Report("the X server does not tell where the pointer is");
        return std::nullopt;
    }
    // The position is relative to the root window of the screen the pointer is on.
    pointerRoot_ = reply->root;
    return ScreenPoint{reply->root_x, reply->root_y};
}

// An X client needs no resource of its own to read the root window, so the handle is just the
// root window to read from; releasing it frees nothing.
ScreenHandle X11ScreenReader::GetDC() {
    if (xcb_connection_has_error(connection_) || pointerRoot_ == 0) {
        problem_.Report("the connection to the X server is broken");
        return NoScreenHandle;
    }
    return pointerRoot_;
}

void X11ScreenReader::ReleaseDC(ScreenHandle) {}

PackedColour X11ScreenReader::GetPixel(ScreenHandle handle, int x, int y) {
    return GetPixels(handle, x, y, 1, 1).At(0, 0);
}

// The server refuses a rectangle that reaches past the root window, so only the part on it is
// asked for; the rest stays InvalidColour. The root's size is asked again when it is refused:
// the screen may have been resized since.
ScreenArea X11ScreenReader::GetPixels(ScreenHandle handle, int x, int y, int width, int height) {
    ScreenArea area{{x, y}, width, height, {}};
    // A negative side counts as 0 here, which gives an empty list instead of a huge size.
    area.pixels.assign(static_cast<std::size_t>(std::max(width, 0) * std::max(height, 0)),
                       InvalidColour);
    if (handle == NoScreenHandle || width <= 0 || height <= 0)
        return area;
    const auto root = static_cast<xcb_window_t>(handle);
    if (root != sizedRoot_)
        LearnRootSize(root);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // On a root 1920 wide, x = 1915 and width = 10 give left 1915 and right 1920: five columns
        // are read and five stay InvalidColour. With x = -3, columns 0 to 6 are read.
        const int left = std::max(x, 0);
        const int top = std::max(y, 0);
        const int right = std::min(x + width, rootWidth_);
        const int bottom = std::min(y + height, rootHeight_);
        if (left >= right || top >= bottom)
            return area;
        // True means only that asking again would not help: an unusable pixel format also ends
        // here, with the area still InvalidColour.
        if (ReadRectangle(root, left, top, right - left, bottom - top, area))
            return area;
        if (attempt == 0)
            LearnRootSize(root);
    }
    problem_.Report("the X server refused to give pixels of the root window");
    return area;
}

// Monitors change seldom, and a pick is short: its first answer stands for the rest of it, so
// that the reads of every tick stay the only requests.
std::vector<ScreenRect> X11ScreenReader::Monitors() {
    if (monitorsKnown_)
        return monitors_;
    std::vector<ScreenRect> monitors = AskMonitors();
    // Outside a pick the answer is not kept, and each call asks the server anew.
    if (picking_) {
        monitors_ = monitors;
        monitorsKnown_ = true;
    }
    return monitors;
}

// Monitors came with RandR 1.5; a server without them shows the root window as one.
std::vector<ScreenRect> X11ScreenReader::AskMonitors() {
    std::vector<ScreenRect> monitors;
    if (xcb_connection_has_error(connection_) || pointerRoot_ == 0)
        return monitors;
    // This reply belongs to xcb's own cache for the connection and must not be freed, hence the
    // plain pointer.
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection_, &xcb_randr_id);
    if (randr && randr->present) {
        const Owned<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
            connection_, xcb_randr_query_version(connection_, 1, 5), nullptr));
        // 1.4 is turned down, 1.5 and 2.0 pass.
        if (version && (version->major_version > 1 || version->minor_version >= 5)) {
            // The last argument, 1, asks for active monitors only.
            const Owned<xcb_randr_get_monitors_reply_t> reply(xcb_randr_get_monitors_reply(
                connection_, xcb_randr_get_monitors(connection_, pointerRoot_, 1), nullptr));
            if (reply) {
                for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
                     xcb_randr_monitor_info_next(&it)) {
                    monitors.push_back({it.data->x, it.data->y, it.data->width, it.data->height});
                }
            }
        }
    }
    // Also reached when RandR answers with no monitors. The list stays empty only if the root's
    // size cannot be learnt either.
    if (monitors.empty()) {
        LearnRootSize(pointerRoot_);
        if (rootWidth_ > 0 && rootHeight_ > 0)
            monitors.push_back({0, 0, rootWidth_, rootHeight_});
    }
    return monitors;
}

void X11ScreenReader::LearnRootSize(std::uint32_t root) {
    sizedRoot_ = root;
    // Cleared first, so that a failed query leaves a root of no size, from which GetPixels
    // requests nothing, rather than the size of another root.
    rootWidth_ = 0;
    rootHeight_ = 0;
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root), nullptr));
    if (geometry) {
        rootWidth_ = geometry->width;
        rootHeight_ = geometry->height;
    }
}

bool X11ScreenReader::ReadRectangle(std::uint32_t root, int x, int y, int width, int height,
                                    ScreenArea& area) {
    xcb_generic_error_t* rawError = nullptr;
    const Owned<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), 0xFFFFFFFFu),
        &rawError));
    const Owned<xcb_generic_error_t> error(rawError);
    if (!reply)
        return false;
    const PixelLayout& layout = LayoutFor(reply->depth, reply->visual);
    if (!layout.usable) {
        problem_.Report("the screen's pixel format has no direct red, green and blue (a palette "
                        "display?)");
        return true;
    }
    const int bytes = layout.bitsPerPixel / 8;
    const int pad = layout.scanlinePad;
    // Rows are padded to a multiple of pad bits. Five pixels of 24 bits with a pad of 32 take 120
    // bits, rounded up to 128, so a row starts every 16 bytes, not 15.
    const int stride = (width * layout.bitsPerPixel + pad - 1) / pad * pad / 8;
    // The last row is counted without its padding. Data shorter than that is not decoded, which
    // keeps the loops inside the reply.
    if (xcb_get_image_data_length(reply.get()) < stride * (height - 1) + bytes * width)
        return true;
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::uint8_t* at = data + row * stride + column * bytes;
            std::uint32_t pixel = 0;
            // The most significant byte goes in first. With the least significant first in memory,
            // bytes 33 22 11 00 (hex) are taken from the end and give 0x00112233.
            for (int i = 0; i < bytes; ++i)
                pixel = (pixel << 8) | at[layout.mostSignificantFirst ? i : bytes - 1 - i];
            // The rectangle may be a clipped part of the area, so its place is worked out from the
            // area's origin and full width. In an area 10 wide from x = -3, root column 0 of the
            // first row goes to index 3, and of the next row to 13.
            const auto index = static_cast<std::size_t>((y - area.origin.y + row) * area.width +
                                                        (x - area.origin.x + column));
            area.pixels[index] =
                Compose(Channel(pixel, layout.masks[0]), Channel(pixel, layout.masks[1]),
                        Channel(pixel, layout.masks[2]));
        }
    }
    return true;
}

// The layout of the one visual the root window has is looked up once.
const X11ScreenReader::PixelLayout& X11ScreenReader::LayoutFor(std::uint8_t depth,
                                                               std::uint32_t visual) {
    // An empty layout has visual 0, so the second test keeps it from passing for a known one when
    // the reply's visual is 0.
    if (layout_.visual == visual && layout_.bitsPerPixel != 0)
        return layout_;
    layout_ = PixelLayout{.visual = visual};
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    layout_.mostSignificantFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        // Depth counts the bits that carry a value, the format those a pixel takes up in the
        // image: depth 24 is often stored in 32.
        if (formats.data->depth == depth) {
            layout_.bitsPerPixel = formats.data->bits_per_pixel;
            layout_.scanlinePad = formats.data->scanline_pad;
        }
    }
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens)) {
        const std::uint32_t wanted = visual ? visual : screens.data->root_visual;
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
             xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t* v = visuals.data;
                if (v->visual_id != wanted)
                    continue;
                // Only in these two classes do the masks split a pixel into channels; in the
                // others it is an index or a grey level.
                const bool direct = v->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                                    v->_class == XCB_VISUAL_CLASS_DIRECT_COLOR;
                // ReadRectangle puts a pixel together from whole bytes, so only these sizes are
                // accepted.
                const bool whole = layout_.bitsPerPixel == 16 || layout_.bitsPerPixel == 24 ||
                                   layout_.bitsPerPixel == 32;
                layout_.usable = direct && whole;
                layout_.masks[0] = v->red_mask;
                layout_.masks[1] = v->green_mask;
                layout_.masks[2] = v->blue_mask;
                return layout_;
            }
        }
    }
    // No screen has the visual: usable is still false, and ReadRectangle reports the format
    // instead of decoding.
    return layout_;
}

} // namespace lumivik

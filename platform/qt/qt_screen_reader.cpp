/*
 * Reads single pixels and the pointer position through Qt's own screen classes. Positions pass
 * between GetCursorPos and GetPixel in device pixels: the first scales a logical position up from
 * its screen's corner, the second finds the screen again and undoes the scaling. The handle from
 * GetDC holds no resource and only shows that a screen existed when it was taken.
 */
#include "platform/qt/qt_screen_reader.h"

#include <algorithm>
#include <cmath>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace lumivik {

namespace {

// Any value other than NoScreenHandle would do, since GetPixel only compares it.
constexpr ScreenHandle AllScreens = 1;

} // namespace

// Device pixels count from each screen's top left corner, its logical size scaled by its pixel
// ratio; GetCursorPos and GetPixel only have to agree with each other.
std::optional<ScreenPoint> QtScreenReader::GetCursorPos() {
    const QPoint logical = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(logical);
    // The pointer can lie on no screen, for instance in a gap between monitors of different sizes.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    // With a screen origin of 1920 and a ratio of 1.5, logical x 2020 becomes 1920 + 100 * 1.5 =
    // 2070.
    return ScreenPoint{
        origin.x() + static_cast<int>(std::floor((logical.x() - origin.x()) * ratio)),
        origin.y() + static_cast<int>(std::floor((logical.y() - origin.y()) * ratio))};
}

ScreenHandle QtScreenReader::GetDC() {
    if (!QGuiApplication::primaryScreen()) {
        problem_.Report("there is no screen");
        return NoScreenHandle;
    }
    return AllScreens;
}

void QtScreenReader::ReleaseDC(ScreenHandle) {}

PackedColour QtScreenReader::GetPixel(ScreenHandle handle, int x, int y) {
    if (handle != AllScreens)
        return InvalidColour;
    // The first screen whose scaled area holds the point is read; a point on none falls through to
    // InvalidColour.
    for (QScreen* screen : QGuiApplication::screens()) {
        const QPoint origin = screen->geometry().topLeft();
        const qreal ratio = screen->devicePixelRatio();
        const QPoint device(x - origin.x(), y - origin.y());
        const QSize size = screen->geometry().size() * ratio;
        if (device.x() < 0 || device.y() < 0 || device.x() >= size.width() ||
            device.y() >= size.height())
            continue;
        // Grab the logical pixel that holds the device pixel, then pick that one out of it.
        const int lx = static_cast<int>(std::floor(device.x() / ratio));
        const int ly = static_cast<int>(std::floor(device.y() / ratio));
        // The grab takes logical coordinates relative to the screen, and on a scaled screen its
        // image may hold several device pixels.
        const QImage image = screen->grabWindow(0, lx, ly, 1, 1).toImage();
        if (image.isNull()) {
            problem_.Report(qPrintable(QStringLiteral("the %1 platform gives programs no access to "
                                                      "the screen's pixels")
                                           .arg(QGuiApplication::platformName())));
            return InvalidColour;
        }
        // At ratio 1.5, device x 4 lies in logical pixel 2, which starts at device pixel 3, so
        // column 1 is taken. The clamp keeps the index valid if the image is narrower than that.
        const int sx = std::clamp(device.x() - static_cast<int>(std::lround(lx * ratio)), 0,
                                  image.width() - 1);
        const int sy = std::clamp(device.y() - static_cast<int>(std::lround(ly * ratio)), 0,
                                  image.height() - 1);
        const QRgb rgb = image.pixel(sx, sy);
        return Compose(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }
    return InvalidColour;
}

} // namespace lumivik

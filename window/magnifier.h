#pragma once

#include "platform/screen_reader.h"

#include <QWidget>

namespace lumivik {

// While a pick is armed: a small borderless window beside the pointer that shows the screen
// pixels around it enlarged, nearest neighbour, with a thin grid, the centre pixel outlined and
// that pixel's position and #RRGGBB code beneath. It never takes the focus, and its place keeps
// it off the pixels it shows; the window's title carries the text beneath, for tools that read
// window names.
class Magnifier : public QWidget {
public:
    // Pixels shown on each side of the centre one, and the size of each on the magnifier.
    static constexpr int Radius = 7;
    static constexpr int Span = 2 * Radius + 1;
    static constexpr int CellSize = 8;

    // A window of its own that goes with the owner's: hidden with it, and shown only while the
    // owner is. It keeps to the monitors the screen reports (none: the toolkit's screens).
    Magnifier(QWidget* owner, ScreenReader* screen);

    // Shows an area read around the pointer, the pointer's pixel at its centre, and moves beside
    // it. When neither the place nor a pixel changed since the last call, nothing is done.
    void Follow(const ScreenArea& area);
    // The text beneath: the centre's position in screen pixels and its code.
    QString Caption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    ScreenReader* screen_;
    ScreenArea area_;
};

} // namespace lumivik

#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "platform/screen_reader.h"

namespace lumivik {

// While a pick is armed: a small borderless window beside the pointer that shows the screen
// pixels around it enlarged, nearest neighbour, with a thin grid, the centre pixel outlined and
// that pixel's position and #RRGGBB code beneath. It never takes the focus, and its place keeps
// it off the pixels it shows; the window's title carries the text beneath, for tools that read
// window names. Once the text has stayed the same for a rest, a screen reader is told it, once;
// while the pointer moves it hears nothing.
class Magnifier : public QWidget {
public:
    // Pixels shown on each side of the centre one, and the size of each on the magnifier.
    static constexpr int Radius = 7;
    static constexpr int Span = 2 * Radius + 1;
    static constexpr int CellSize = 8;
    // How long the text must stay the same before a screen reader is told it.
    static constexpr int RestMilliseconds = 300;

    // A window of its own that goes with the owner's: hidden with it, and shown only while the
    // owner is; without an owner it stands alone. It keeps to the monitors the screen reports
    // (none: the toolkit's screens).
    Magnifier(QWidget* owner, ScreenReader* screen);

    // Shows an area read around the pointer, the pointer's pixel at its centre, and moves beside
    // it. When neither the place nor a pixel changed since the last call, nothing is redrawn.
    // Called on every tick of an armed pick, it also measures the rest: no timer of its own.
    void Follow(const ScreenArea& area);
    // The text beneath: the centre's position in screen pixels and its code.
    QString Caption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void TellAtRest();

    // What the text beneath says: the centre's place and colour.
    struct Centre {
        ScreenPoint place;
        PackedColour colour = InvalidColour;
        bool operator==(const Centre&) const = default;
    };

    static Centre CentreOf(const ScreenArea& area);

    ScreenReader* screen_;
    ScreenArea area_;
    // Since when the text beneath has stayed the same, and whether a screen reader has heard it.
    QElapsedTimer restingSince_;
    bool told_ = false;
};

} // namespace lumivik

#pragma once

#include <functional>
#include <memory>

#include <Qt>

#include "colour/packed_colour.h"
#include "platform/screen_reader.h"

class QWidget;

namespace lumivik {

class Magnifier;
class PointerMover;

// The mechanics of a pick from a screen the program reads itself, shared by the window's
// "Fånga" and the pick made without the window: reading under the pointer, the magnifier beside
// it, and the keys that aim it. Its owner holds the grab, runs the ticks and decides what a
// press does; the live colour goes to the owner's own view.
class ScreenPick {
public:
    using ShowLive = std::function<void(PackedColour colour)>;
    // With a magnifier where the screen reads whole areas, a window of its own that goes with
    // the owner's window (none: it stands alone). The arrows move the pointer where there is a
    // mover.
    ScreenPick(ScreenReader& screen, PointerMover* pointer, QWidget* magnifierOwner,
               ShowLive showLive);
    ~ScreenPick();
    ScreenPick(const ScreenPick&) = delete;
    ScreenPick& operator=(const ScreenPick&) = delete;

    void Begin();
    // One read: the pixel under the pointer, or, with the magnifier, the area around it that the
    // magnifier shows, whose centre is that same pixel.
    void Tick();
    // What a key does while armed: Escape cancels, Enter takes, the arrows move the pointer by
    // one screen pixel, by ten with Shift. Every other key, and these with Ctrl or Alt, is not
    // the pick's.
    enum class Aim { NotMine, Moved, Take, Cancel };
    Aim Key(int keyCode, Qt::KeyboardModifiers shift);
    // The colour under the pointer at this moment: -1 when it cannot be read.
    PackedColour spy_color();
    // Gives the screen back and hides the magnifier.
    void Finish();

private:
    ScreenArea ReadAroundPointer(int radius);
    void NudgePointer(int dx, int dy);

    ScreenReader& screen_;
    PointerMover* pointer_;
    ShowLive showLive_;
    std::unique_ptr<Magnifier> magnifier_;
};

} // namespace lumivik

#include "pick/screen_pick.h"

#include <utility>

#include <QWidget>

#include "pick/magnifier.h"
#include "platform/pointer_mover.h"

namespace lumivik {

namespace {

// Screen pixels an arrow key moves the pointer while armed, alone and with Shift.
constexpr int NudgeStep = 1;
constexpr int ShiftNudgeStep = 10;

// One read at the pointer, each step guarded as a pixel read is: the position starts at (0, 0)
// where the pointer cannot be found, and the screen's handle is given back right after.
template <typename Read> auto ReadAtPointer(ScreenReader& screen, Read read) {
    ScreenPoint position{0, 0};
    if (const auto pointer = screen.GetCursorPos())
        position = *pointer;
    const ScreenHandle handle = screen.GetDC();
    auto result = read(handle, position);
    if (handle != NoScreenHandle)
        screen.ReleaseDC(handle);
    return result;
}

} // namespace

ScreenPick::ScreenPick(ScreenReader& screen, PointerMover* pointer, QWidget* magnifierOwner,
                       ShowLive showLive)
    : screen_(screen), pointer_(pointer), showLive_(std::move(showLive)) {
    if (screen.ReadsAreas())
        magnifier_ = std::make_unique<Magnifier>(magnifierOwner, &screen);
}

ScreenPick::~ScreenPick() = default;

void ScreenPick::Begin() {
    screen_.BeginPick();
}

void ScreenPick::Tick() {
    if (!magnifier_) {
        const PackedColour colour = spy_color();
        if (colour != InvalidColour)
            showLive_(colour);
        return;
    }
    const ScreenArea area = ReadAroundPointer(Magnifier::Radius);
    const PackedColour colour = area.At(Magnifier::Radius, Magnifier::Radius);
    if (colour != InvalidColour)
        showLive_(colour);
    magnifier_->Follow(area);
}

ScreenPick::Aim ScreenPick::Key(int keyCode, Qt::KeyboardModifiers shift) {
    const Qt::KeyboardModifiers held = shift & ~Qt::KeypadModifier;
    const bool plain = held == Qt::NoModifier;
    if (!plain && held != Qt::ShiftModifier)
        return Aim::NotMine;
    const int step = plain ? NudgeStep : ShiftNudgeStep;
    switch (keyCode) {
    case Qt::Key_Escape:
        return plain ? Aim::Cancel : Aim::NotMine;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return plain ? Aim::Take : Aim::NotMine;
    case Qt::Key_Left:
        NudgePointer(-step, 0);
        return Aim::Moved;
    case Qt::Key_Right:
        NudgePointer(step, 0);
        return Aim::Moved;
    case Qt::Key_Up:
        NudgePointer(0, -step);
        return Aim::Moved;
    case Qt::Key_Down:
        NudgePointer(0, step);
        return Aim::Moved;
    default:
        return Aim::NotMine;
    }
}

// The next tick reads around the pointer's new place.
void ScreenPick::NudgePointer(int dx, int dy) {
    if (pointer_)
        pointer_->MoveCursorBy(dx, dy);
}

PackedColour ScreenPick::spy_color() {
    ScreenReader& screen = screen_;
    return ReadAtPointer(screen, [&screen](ScreenHandle handle, ScreenPoint position) {
        return screen.GetPixel(handle, position.x, position.y);
    });
}

// The pixels within radius of the pointer, its own at the centre, read as spy_color reads one.
ScreenArea ScreenPick::ReadAroundPointer(int radius) {
    const int span = 2 * radius + 1;
    ScreenReader& screen = screen_;
    return ReadAtPointer(
        screen, [&screen, radius, span](ScreenHandle handle, ScreenPoint position) {
            return screen.GetPixels(handle, position.x - radius, position.y - radius, span, span);
        });
}

void ScreenPick::Finish() {
    screen_.EndPick();
    if (magnifier_)
        magnifier_->hide();
}

} // namespace lumivik

#include "window/capture_panel.h"

#include <QWidget>
#include <QtGlobal>

#include "platform/desktop_colour_picker.h"
#include "platform/pointer_grab.h"
#include "platform/pointer_mover.h"
#include "platform/reports.h"
#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"
#include "window/converter_panel.h"
#include "window/designed_control.h"
#include "window/magnifier.h"
#include "window/window_state.h"

namespace lumivik {

namespace {

constexpr int CaptureTickMilliseconds = 10;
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

CapturePanel::CapturePanel(Form& form, Platform platform, WindowState& state,
                           ConverterPanel& converter)
    : form_(form), platform_(platform), state_(state), converter_(converter),
      chkCapture(DesignedControl<CheckBox>(form, "chkCapture")),
      Timer1(form.Add(std::make_unique<Timer>(form, QStringLiteral("Timer1")))) {
    chkCapture->onClick = [this] { chkCapture_Click(); };
    Timer1->onTimer = [this] { Timer1_Timer(); };
    form_.onMouseDown = [this] { Form_MouseDown(); };
    form_.onKeyDown = [this](int& keyCode, Qt::KeyboardModifiers shift) {
        Form_KeyDown(keyCode, shift);
    };
    if (platform_.magnifier)
        magnifier_ = std::make_unique<Magnifier>(form_.Window(), platform_.screen);
}

// A pick still armed ends with the window, and an answer from the desktop's picker must not
// reach a window that is gone.
CapturePanel::~CapturePanel() {
    if (state_.CaptureArmed)
        platform_.screen->EndPick();
    if (desktopPickOpen_)
        platform_.desktopPicker->Abandon();
}

// Arms a pick. Unchecking, by the user or by the pick itself, leaves everything as it is, but
// for a pick the desktop's picker has not answered yet: that one is let go.
void CapturePanel::chkCapture_Click() {
    if (chkCapture->Value() != 1) {
        if (desktopPickOpen_)
            LetGoOfDesktopPick();
        return;
    }
    converter_.SetModeCaption(QString::fromUtf8("FÅNGA FÄRG"));
    if (platform_.desktopPicker) {
        AskDesktopPicker();
        return;
    }
    platform_.screen->BeginPick();
    Timer1->SetInterval(CaptureTickMilliseconds);
    Timer1->SetEnabled(true);
    state_.CaptureArmed = true;
    form_.SetMousePointer(Form::MousePointer::Crosshair);
    form_.ReleaseCapture();
    form_.SetCapture();
}

// Where the screen is hidden from the program, the desktop's own picker takes the place of the
// captured press. It owns the pointer while it is open, so there is no live swatch, no crosshair
// and no capture.
void CapturePanel::AskDesktopPicker() {
    state_.CaptureArmed = true;
    desktopPickOpen_ = true;
    platform_.desktopPicker->Pick(form_.Window()->windowHandle(), [this](const DesktopPick& pick) {
        form_.Dispatch(QStringLiteral("desktop pick"),
                       [this, &pick] { DesktopPicker_Answer(pick); });
    });
}

// A desktop that never answers must not keep the pick for ever: it ends as a cancel, and a
// later answer to it is dropped.
void CapturePanel::LetGoOfDesktopPick() {
    desktopPickOpen_ = false;
    platform_.desktopPicker->Abandon();
    qCWarning(Reports, "no colour picked: the desktop's picker was given up before it answered");
    state_.CaptureArmed = false;
    CompletePick(InvalidColour);
}

// The desktop's answer completes the pick as a captured press does, its colour in the place of
// the pixel read at the press.
void CapturePanel::DesktopPicker_Answer(const DesktopPick& pick) {
    desktopPickOpen_ = false;
    if (!state_.CaptureArmed)
        return;
    state_.CaptureArmed = false;
    form_.ReleaseCapture();
    if (!pick.colour)
        qCWarning(Reports, "no colour picked: %s", qUtf8Printable(pick.failure));
    CompletePick(pick.colour.value_or(InvalidColour));
}

// One read per tick and nothing else: the pixel under the pointer, or, with the magnifier, the
// area around it that the magnifier shows, whose centre is that same pixel. First the grab is
// made sure of: without it a press outside the window would never reach it to end the pick.
void CapturePanel::Timer1_Timer() {
    if (state_.CaptureArmed && platform_.pointerGrab &&
        !platform_.pointerGrab->Regrab(*form_.Window())) {
        EndPick(PickEnd::Cancel);
        qCWarning(Reports,
                  "the screen pick has ended: the pointer grab was lost and cannot be had back");
        return;
    }
    if (!magnifier_) {
        const PackedColour colour = spy_color();
        if (colour != InvalidColour)
            converter_.ShowSwatch(colour);
        return;
    }
    const ScreenArea area = ReadAroundPointer(Magnifier::Radius);
    const PackedColour colour = area.At(Magnifier::Radius, Magnifier::Radius);
    if (colour != InvalidColour)
        converter_.ShowSwatch(colour);
    magnifier_->Follow(area);
}

PackedColour CapturePanel::spy_color() {
    ScreenReader& screen = *platform_.screen;
    return ReadAtPointer(screen, [&screen](ScreenHandle handle, ScreenPoint position) {
        return screen.GetPixel(handle, position.x, position.y);
    });
}

// The pixels within radius of the pointer, its own at the centre, read as spy_color reads one.
ScreenArea CapturePanel::ReadAroundPointer(int radius) {
    const int span = 2 * radius + 1;
    ScreenReader& screen = *platform_.screen;
    return ReadAtPointer(
        screen, [&screen, radius, span](ScreenHandle handle, ScreenPoint position) {
            return screen.GetPixels(handle, position.x - radius, position.y - radius, span, span);
        });
}

// The captured press: takes the colour under the pointer at this moment and ends capture mode,
// whether or not the pixel could be read. While the desktop's picker is open, the pick is its.
void CapturePanel::Form_MouseDown() {
    if (!state_.CaptureArmed || desktopPickOpen_)
        return;
    EndPick(PickEnd::Take);
}

// While armed the keys aim the pick: Escape ends it as an unreadable pixel does, Enter picks as
// a press does, and the arrows move the pointer by one screen pixel, by ten with Shift. Every
// other key, and these with Ctrl or Alt, goes on to the control with the focus as ever.
// The desktop's own picker, while open, has the keys to itself.
void CapturePanel::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (!state_.CaptureArmed || desktopPickOpen_)
        return;
    const Qt::KeyboardModifiers held = shift & ~Qt::KeypadModifier;
    const bool plain = held == Qt::NoModifier;
    if (!plain && held != Qt::ShiftModifier)
        return;
    const int step = plain ? NudgeStep : ShiftNudgeStep;
    switch (keyCode) {
    case Qt::Key_Escape:
        if (!plain)
            return;
        EndPick(PickEnd::Cancel);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain)
            return;
        EndPick(PickEnd::Take);
        break;
    case Qt::Key_Left:
        NudgePointer(-step, 0);
        break;
    case Qt::Key_Right:
        NudgePointer(step, 0);
        break;
    case Qt::Key_Up:
        NudgePointer(0, -step);
        break;
    case Qt::Key_Down:
        NudgePointer(0, step);
        break;
    default:
        return;
    }
    keyCode = 0;
}

// The next tick reads around the pointer's new place.
void CapturePanel::NudgePointer(int dx, int dy) {
    if (platform_.pointer)
        platform_.pointer->MoveCursorBy(dx, dy);
}

// Ends capture mode, taking the colour under the pointer if asked and if it can be read.
void CapturePanel::EndPick(PickEnd how) {
    state_.CaptureArmed = false;
    form_.ReleaseCapture();
    CompletePick(how == PickEnd::Take ? spy_color() : InvalidColour);
}

void CapturePanel::CompletePick(PackedColour colour) {
    if (colour != InvalidColour) {
        state_.PickedColor = colour;
        converter_.ShowPickedColor();
    }
    Timer1->SetEnabled(false);
    platform_.screen->EndPick();
    if (magnifier_)
        magnifier_->hide();
    form_.SetMousePointer(Form::MousePointer::Default);
    chkCapture->SetValue(0);
}

} // namespace lumivik

#include "colour/colour_codes.h"
#include "colour/system_colour.h"
#include "platform/desktop_colour_picker.h"
#include "platform/pointer_grab.h"
#include "platform/pointer_mover.h"
#include "platform/reports.h"
#include "platform/screen_reader.h"
#include "platform/system_colours.h"
#include "toolkit/buttons.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "toolkit/timer.h"
#include "window/frm_rgb.h"
#include "window/guarded.h"
#include "window/magnifier.h"

#include <QWidget>
#include <QtGlobal>

#include <cstdint>

namespace lumivik {

namespace {

constexpr int CaptureTickMilliseconds = 10;
// Screen pixels an arrow key moves the pointer while armed, alone and with Shift.
constexpr int NudgeStep = 1;
constexpr int ShiftNudgeStep = 10;

} // namespace

void frmRGB::WireCapturePanel() {
    Timer1 = form_.Add(std::make_unique<Timer>(form_, QStringLiteral("Timer1")));
    chkCapture->onClick = [this] { chkCapture_Click(); };
    Timer1->onTimer = [this] { Timer1_Timer(); };
    form_.onMouseDown = [this] { Form_MouseDown(); };
    form_.onKeyDown = [this](int& keyCode, Qt::KeyboardModifiers shift) {
        Form_KeyDown(keyCode, shift);
    };
    if (platform_.magnifier)
        magnifier_ = std::make_unique<Magnifier>(form_.Window());
}

// Arms a pick. Unchecking, by the user or by the pick itself, leaves everything as it is, but
// for a pick the desktop's picker has not answered yet: that one is let go.
void frmRGB::chkCapture_Click() {
    if (chkCapture->Value() != 1) {
        if (desktopPickOpen_)
            LetGoOfDesktopPick();
        return;
    }
    Label6->SetCaption(QString::fromUtf8("FÅNGA FÄRG"));
    if (platform_.desktopPicker) {
        AskDesktopPicker();
        return;
    }
    if (platform_.screen)
        platform_.screen->BeginPick();
    Timer1->SetInterval(CaptureTickMilliseconds);
    Timer1->SetEnabled(true);
    CaptureArmed = true;
    form_.SetMousePointer(Form::MousePointer::Crosshair);
    form_.ReleaseCapture();
    form_.SetCapture();
}

// Where the screen is hidden from the program, the desktop's own picker takes the place of the
// captured press. It owns the pointer while it is open, so there is no live swatch, no crosshair
// and no capture.
void frmRGB::AskDesktopPicker() {
    CaptureArmed = true;
    desktopPickOpen_ = true;
    platform_.desktopPicker->Pick(form_.Window()->windowHandle(), [this](const DesktopPick& pick) {
        form_.Dispatch(QStringLiteral("desktop pick"),
                       [this, &pick] { DesktopPicker_Answer(pick); });
    });
}

// A desktop that never answers must not keep the pick for ever: it ends as a cancel, and a
// later answer to it is dropped.
void frmRGB::LetGoOfDesktopPick() {
    desktopPickOpen_ = false;
    platform_.desktopPicker->Abandon();
    qCWarning(Reports, "no colour picked: the desktop's picker was given up before it answered");
    CaptureArmed = false;
    CompletePick(InvalidColour);
}

// The desktop's answer completes the pick as a captured press does, its colour in the place of
// the pixel read at the press.
void frmRGB::DesktopPicker_Answer(const DesktopPick& pick) {
    desktopPickOpen_ = false;
    if (!CaptureArmed)
        return;
    CaptureArmed = false;
    form_.ReleaseCapture();
    if (!pick.colour)
        qCWarning(Reports, "no colour picked: %s", qUtf8Printable(pick.failure));
    CompletePick(pick.colour.value_or(InvalidColour));
}

// One read per tick and nothing else: the pixel under the pointer, or, with the magnifier, the
// area around it that the magnifier shows, whose centre is that same pixel. First the grab is
// made sure of: without it a press outside the window would never reach it to end the pick.
void frmRGB::Timer1_Timer() {
    if (CaptureArmed && platform_.pointerGrab && !platform_.pointerGrab->Regrab(*form_.Window())) {
        EndPick(PickEnd::Cancel);
        qCWarning(Reports,
                  "the screen pick has ended: the pointer grab was lost and cannot be had back");
        return;
    }
    if (!magnifier_) {
        const PackedColour colour = spy_color();
        if (colour != InvalidColour)
            lblColorBox->SetBackColour(colour);
        return;
    }
    const ScreenArea area = ReadAroundPointer(Magnifier::Radius);
    const PackedColour colour = area.At(Magnifier::Radius, Magnifier::Radius);
    if (colour != InvalidColour)
        lblColorBox->SetBackColour(colour);
    magnifier_->Follow(area);
}

PackedColour frmRGB::spy_color() {
    ScreenReader* screen = platform_.screen;
    if (!screen)
        return 0;
    ScreenPoint position{0, 0};
    if (const auto pointer = screen->GetCursorPos())
        position = *pointer;
    const ScreenHandle handle = screen->GetDC();
    const PackedColour pixel = screen->GetPixel(handle, position.x, position.y);
    if (handle != NoScreenHandle)
        screen->ReleaseDC(handle);
    return pixel;
}

// The pixels within radius of the pointer, its own at the centre, read as spy_color reads one.
ScreenArea frmRGB::ReadAroundPointer(int radius) {
    const int span = 2 * radius + 1;
    ScreenArea area{{-radius, -radius}, span, span, {}};
    area.pixels.assign(static_cast<std::size_t>(span * span), 0);
    ScreenReader* screen = platform_.screen;
    if (!screen)
        return area;
    ScreenPoint position{0, 0};
    if (const auto pointer = screen->GetCursorPos())
        position = *pointer;
    const ScreenHandle handle = screen->GetDC();
    area = screen->GetPixels(handle, position.x - radius, position.y - radius, span, span);
    if (handle != NoScreenHandle)
        screen->ReleaseDC(handle);
    return area;
}

// The captured press: takes the colour under the pointer at this moment and ends capture mode,
// whether or not the pixel could be read. While the desktop's picker is open, the pick is its.
void frmRGB::Form_MouseDown() {
    if (!CaptureArmed || desktopPickOpen_)
        return;
    EndPick(PickEnd::Take);
}

// While armed the keys aim the pick: Escape ends it as an unreadable pixel does, Enter picks as
// a press does, and the arrows move the pointer by one screen pixel, by ten with Shift. Every
// other key, and these with Ctrl or Alt, goes on to the control with the focus as ever.
// The desktop's own picker, while open, has the keys to itself.
void frmRGB::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (!CaptureArmed || desktopPickOpen_)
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
void frmRGB::NudgePointer(int dx, int dy) {
    if (platform_.pointer)
        platform_.pointer->MoveCursorBy(dx, dy);
}

// Ends capture mode, taking the colour under the pointer if asked and if it can be read.
void frmRGB::EndPick(PickEnd how) {
    CaptureArmed = false;
    form_.ReleaseCapture();
    CompletePick(how == PickEnd::Take ? spy_color() : InvalidColour);
}

void frmRGB::CompletePick(PackedColour colour) {
    if (colour != InvalidColour) {
        PickedColor = colour;
        ShowPickedColor();
    }
    Timer1->SetEnabled(false);
    if (platform_.screen)
        platform_.screen->EndPick();
    if (magnifier_)
        magnifier_->hide();
    form_.SetMousePointer(Form::MousePointer::Default);
    chkCapture->SetValue(0);
}

// Shows PickedColor in the converter swatch and hands its channels to the decimal fields, whose
// change handlers carry it to the sliders and the current colour. A desktop element's system
// literal written first survives only if none of the three texts changes.
void frmRGB::ShowPickedColor() {
    PickUpdating = true;
    const struct ClearOnExit {
        bool& flag;
        ~ClearOnExit() { flag = false; }
    } clearPickUpdating{PickUpdating};
    PackedColour value = 0;
    Guarded([&] { value = SysColorConstant(PickedColor); });
    if (value < -1) {
        Guarded([&] { txtVbValue->SetText(QString::fromStdString(SystemVbLiteral(value))); });
        Guarded([&] { value = platform_.systemColours.GetSysColor(value & 0xFF); });
    } else {
        value = PickedColor;
    }
    Guarded([&] { lblColorBox->SetBackColour(value); });
    const Channels channels = ChannelBytes(value);
    Guarded([&] { decRed->SetText(QString::number(channels.red)); });
    Guarded([&] { decGreen->SetText(QString::number(channels.green)); });
    Guarded([&] { decBlue->SetText(QString::number(channels.blue)); });
}

// Read afresh on every lookup: the desktop's colours may have changed since the last one.
PackedColour frmRGB::SysColorConstant(PackedColour color) {
    SystemColours& colours = platform_.systemColours;
    return lumivik::SysColorConstant(color,
                                     [&colours](int index) { return colours.GetSysColor(index); });
}

} // namespace lumivik

#include "window/capture_panel.h"

#include <QWidget>
#include <QtGlobal>

#include "platform/desktop_colour_picker.h"
#include "platform/pointer_grab.h"
#include "platform/reports.h"
#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"
#include "window/converter_panel.h"
#include "window/designed_control.h"
#include "window/window_state.h"

namespace lumivik {

namespace {

constexpr int CaptureTickMilliseconds = 10;

} // namespace

CapturePanel::CapturePanel(Form& form, CaptureServices services, WindowState& state,
                           ConverterPanel& converter)
    : form_(form), services_(services), state_(state), converter_(converter),
      chkCapture(DesignedControl<CheckBox>(form, "chkCapture")),
      Timer1(form.Add(std::make_unique<Timer>(form, QStringLiteral("Timer1")))),
      pick_(services.screen, services.pointer, form.Window(),
            [this](PackedColour colour) { converter_.ShowSwatch(colour); }) {
    chkCapture->onClick = [this] { chkCapture_Click(); };
    Timer1->onTimer = [this] { Timer1_Timer(); };
    form_.onMouseDown = [this] { Form_MouseDown(); };
    form_.onKeyDown = [this](int& keyCode, Qt::KeyboardModifiers shift) {
        Form_KeyDown(keyCode, shift);
    };
}

// A pick still armed ends with the window, and an answer from the desktop's picker must not
// reach a window that is gone.
CapturePanel::~CapturePanel() {
    if (state_.CaptureArmed)
        pick_.Finish();
    if (desktopPickOpen_)
        services_.desktopPicker->Abandon();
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
    if (services_.desktopPicker) {
        AskDesktopPicker();
        return;
    }
    pick_.Begin();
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
    services_.desktopPicker->Pick(form_.Window()->windowHandle(), [this](const DesktopPick& pick) {
        form_.Dispatch(QStringLiteral("desktop pick"),
                       [this, &pick] { DesktopPicker_Answer(pick); });
    });
}

// A desktop that never answers must not keep the pick for ever: it ends as a cancel, and a
// later answer to it is dropped.
void CapturePanel::LetGoOfDesktopPick() {
    desktopPickOpen_ = false;
    services_.desktopPicker->Abandon();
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

// One read per tick and nothing else. First the grab is made sure of: without it a press
// outside the window would never reach it to end the pick.
void CapturePanel::Timer1_Timer() {
    if (state_.CaptureArmed && services_.pointerGrab &&
        !services_.pointerGrab->Regrab(*form_.Window())) {
        EndPick(PickEnd::Cancel);
        qCWarning(Reports,
                  "the screen pick has ended: the pointer grab was lost and cannot be had back");
        return;
    }
    pick_.Tick();
}

PackedColour CapturePanel::spy_color() {
    return pick_.spy_color();
}

// The captured press: takes the colour under the pointer at this moment and ends capture mode,
// whether or not the pixel could be read. While the desktop's picker is open, the pick is its.
void CapturePanel::Form_MouseDown() {
    if (!state_.CaptureArmed || desktopPickOpen_)
        return;
    EndPick(PickEnd::Take);
}

// While armed the keys aim the pick: Escape ends it as an unreadable pixel does, Enter picks as
// a press does, and the arrows move the pointer. Every other key goes on to the control with
// the focus as ever. The desktop's own picker, while open, has the keys to itself.
void CapturePanel::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (!state_.CaptureArmed || desktopPickOpen_)
        return;
    switch (pick_.Key(keyCode, shift)) {
    case ScreenPick::Aim::NotMine:
        return;
    case ScreenPick::Aim::Moved:
        break;
    case ScreenPick::Aim::Take:
        EndPick(PickEnd::Take);
        break;
    case ScreenPick::Aim::Cancel:
        EndPick(PickEnd::Cancel);
        break;
    }
    keyCode = 0;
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
    pick_.Finish();
    form_.SetMousePointer(Form::MousePointer::Default);
    chkCapture->SetValue(0);
}

} // namespace lumivik

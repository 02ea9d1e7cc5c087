#include "colour/colour_codes.h"
#include "colour/system_colour.h"
#include "platform/screen_reader.h"
#include "platform/system_colours.h"
#include "window/frm_rgb.h"
#include "window/guarded.h"
#include "window/toolkit/buttons.h"
#include "window/toolkit/static_controls.h"
#include "window/toolkit/text_field.h"
#include "window/toolkit/timer.h"

#include <cstdint>

namespace lumivik {

namespace {

constexpr int CaptureTickMilliseconds = 10;

} // namespace

void frmRGB::WireCapturePanel() {
    Timer1 = form_.Add(std::make_unique<Timer>(form_, QStringLiteral("Timer1")));
    chkCapture->onClick = [this] { chkCapture_Click(); };
    Timer1->onTimer = [this] { Timer1_Timer(); };
    form_.onMouseDown = [this] { Form_MouseDown(); };
}

// Arms a pick. Unchecking, by the user or by the pick itself, leaves everything as it is.
void frmRGB::chkCapture_Click() {
    if (chkCapture->Value() != 1)
        return;
    Label6->SetCaption(QString::fromUtf8("FÅNGA FÄRG"));
    Timer1->SetInterval(CaptureTickMilliseconds);
    Timer1->SetEnabled(true);
    CaptureArmed = true;
    form_.SetMousePointer(Form::MousePointer::Crosshair);
    form_.ReleaseCapture();
    form_.SetCapture();
}

// One pixel read per tick and nothing else.
void frmRGB::Timer1_Timer() {
    const PackedColour colour = spy_color();
    if (colour != InvalidColour)
        lblColorBox->SetBackColour(colour);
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

// The captured press: takes the colour under the pointer at this moment and ends capture mode,
// whether or not the pixel could be read.
void frmRGB::Form_MouseDown() {
    if (!CaptureArmed)
        return;
    CaptureArmed = false;
    form_.ReleaseCapture();
    const PackedColour colour = spy_color();
    if (colour != InvalidColour) {
        PickedColor = colour;
        ShowPickedColor();
    }
    Timer1->SetEnabled(false);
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

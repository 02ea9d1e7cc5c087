#pragma once

#include <Qt>

#include "colour/packed_colour.h"
#include "pick/screen_pick.h"

namespace lumivik {

class CheckBox;
class ConverterPanel;
class DesktopColourPicker;
struct DesktopPick;
class Form;
class PointerGrab;
class PointerMover;
class ScreenReader;
class Timer;
struct WindowState;

// The desktop services a pick from the window uses, as the platform gives them.
struct CaptureServices {
    ScreenReader& screen;
    PointerMover* pointer = nullptr;
    // None where the platform cannot tell whether a grab holds.
    PointerGrab* pointerGrab = nullptr;
    // Set where the desktop's picker picks in the program's place.
    DesktopColourPicker* desktopPicker = nullptr;
};

// The check box "Fånga" and the screen pick it arms: the converter swatch follows the pointer,
// and the next press (or Enter) takes the pixel under it as the window's PickedColor, which the
// converter then shows. Where the screen is hidden from the program, the desktop's picker picks.
class CapturePanel {
public:
    CapturePanel(Form& form, CaptureServices services, WindowState& state,
                 ConverterPanel& converter);
    ~CapturePanel();
    CapturePanel(const CapturePanel&) = delete;
    CapturePanel& operator=(const CapturePanel&) = delete;

    // The colour of the screen pixel under the mouse pointer: -1 when it cannot be read.
    PackedColour spy_color();

private:
    void chkCapture_Click();
    void Timer1_Timer();
    void AskDesktopPicker();
    void DesktopPicker_Answer(const DesktopPick& pick);
    void LetGoOfDesktopPick();
    void Form_MouseDown();
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    enum class PickEnd { Take, Cancel };
    void EndPick(PickEnd how);
    void CompletePick(PackedColour colour);

    Form& form_;
    CaptureServices services_;
    WindowState& state_;
    ConverterPanel& converter_;
    // The desktop's picker is open and its answer awaited.
    bool desktopPickOpen_ = false;

    CheckBox* chkCapture;
    Timer* Timer1;
    // Reads the screen and aims the pick; its magnifier is a window of its own, gone before the
    // form's.
    ScreenPick pick_;
};

} // namespace lumivik

#pragma once

#include "colour/packed_colour.h"
#include "platform/platform.h"
#include "platform/screen_reader.h"
#include "toolkit/form.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace lumivik {

class CheckBox;
struct DesktopPick;
class Label;
class Magnifier;
class OptionButton;
class PictureBox;
class PushButton;
class ScrollBar;
class TextField;
class Timer;

// The converter's last accepted values.
struct ColorRecord {
    std::int32_t Red = 0;
    std::int32_t Green = 0;
    std::int32_t Blue = 0;
    std::int32_t LongValue = 0;
};

// The one window. Its panels stay in step through the change events of their controls: a colour
// made current by SetCurrentColor reaches the codes, the converter and the sliders by a cascade
// of nested handler runs that ends where a write meets the value already there. Besides the
// controls, the window keeps only the fields below; the current colour is picCurColor's back
// colour. Handlers live in one file per panel.
class frmRGB {
public:
    explicit frmRGB(Platform platform);
    ~frmRGB();

    // Runs the load handler, then shows the window centred with the focus on the first control.
    void Open();
    Form& AsForm() { return form_; }
    // The desktop session is about to end: saves what the unload handler saves, and the window
    // stays open.
    void SaveForSession();
    // Closes the window with nobody to ask (a signal): a save that fails is only reported.
    void CloseUnattended();

    // The colour of the screen pixel under the mouse pointer: -1 when it cannot be read, 0 when
    // there is no screen to ask.
    PackedColour spy_color();
    QString spy_colorqb() const;
    QString spy_colorvb() const;
    // Uppercase hexadecimal digits of deci, no leading zeros.
    QString Dec2Hex(const std::int32_t& deci) const;

private:
    void FindControls();
    void Form_Load();
    void Form_Unload();

    // Current colour, sliders and code outputs.
    void WireCurrentColourPanel();
    void SetCurrentColor(PackedColour color);
    QString BuildHexCode(PackedColour color);
    void WriteDecimalFields(const Channels& channels);
    void CopyChosenCode(const QString& hexCode);
    void ColourSlider_Change(ScrollBar* slider, Label* swatch, Label* valueLabel, int channel);
    void txtNumChars_KeyPress(std::int16_t& keyAscii);
    void txtNumChars_Change();

    // The "Meny:" frame.
    void WireMenuPanel();

    // Converter.
    void WireConverterPanel();
    void RefreshConverter(std::int32_t& red, std::int32_t& green, std::int32_t& blue);
    void ShowingErrors(const std::function<void()>& handler);
    void SplitPackedIntoRecord();
    void DecimalField_KeyPress(std::int16_t& keyAscii);
    void HexField_KeyPress(std::int16_t& keyAscii);
    void ConverterField_GotFocus(TextField* field, const QString& caption,
                                 std::int32_t& recordField, bool hexadecimal);
    void DecimalChannel_Change(TextField* field, ScrollBar* slider, std::int32_t& channel);
    void DecimalChannel_Validate(TextField* field, std::int32_t& channel, bool& cancel);
    void HexChannel_Change(TextField* field, std::int32_t& channel);
    void HexChannel_Validate(TextField* field, std::int32_t& channel, bool& cancel);
    void decColor_Change();
    void decColor_Validate(bool& cancel);
    void HexColor_Validate(bool& cancel);

    // Screen capture.
    void WireCapturePanel();
    void chkCapture_Click();
    void Timer1_Timer();
    void AskDesktopPicker();
    void DesktopPicker_Answer(const DesktopPick& pick);
    void LetGoOfDesktopPick();
    void Form_MouseDown();
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
    void NudgePointer(int dx, int dy);
    enum class PickEnd { Take, Cancel };
    void EndPick(PickEnd how);
    ScreenArea ReadAroundPointer(int radius);
    void CompletePick(PackedColour colour);
    void ShowPickedColor();
    PackedColour SysColorConstant(PackedColour color);

    // Lightness slider.
    void WireLightnessPanel();
    void hLite_Change();

    // Favourites and the random colour.
    void WireFavouritesPanel();
    void picFavorite_Click(std::int16_t index);
    void picFavorite_DragDrop(std::int16_t index, Control& source, float x, float y);
    void cmdRandom_Click();

    // Saved settings.
    class SettingsControls;
    void LoadSettings();
    void SaveSettings();
    // Saves at a close; a save that fails asks the user whether to try again.
    void SaveSettingsAtClose();
    // Passes on what the settings store met, one line each.
    void ReportSettingsNotes();

    Platform platform_;
    Form form_;
    // Shown while a pick is armed, where the platform reads the screen directly; a window of its
    // own, owned here and gone before the form's.
    std::unique_ptr<Magnifier> magnifier_;

    // Shared window state.
    bool CaptureArmed = false;
    bool PickUpdating = false;
    PackedColour PickedColor = 0;
    std::int16_t LastLightness = 0;
    ColorRecord colorRecord;
    // The desktop's picker is open and its answer awaited.
    bool desktopPickOpen_ = false;
    // The window closes with nobody to ask; the user is being asked about a failed save.
    bool unattended_ = false;
    bool askingAboutSave_ = false;

    ScrollBar* sldRed = nullptr;
    ScrollBar* sldGreen = nullptr;
    ScrollBar* sldBlue = nullptr;
    ScrollBar* hLite = nullptr;
    Label* lblR = nullptr;
    Label* lblG = nullptr;
    Label* lblB = nullptr;
    Label* lblR1 = nullptr;
    Label* lblG1 = nullptr;
    Label* lblB1 = nullptr;
    Label* lblDL = nullptr;
    Label* lblRp = nullptr;
    Label* Label6 = nullptr;
    Label* Label10 = nullptr;
    Label* Label12 = nullptr;
    Label* lblColorBox = nullptr;
    PictureBox* picCurColor = nullptr;
    std::array<PictureBox*, 15> picFavorite{};
    TextField* txtHexValue = nullptr;
    TextField* txtHtmlValue = nullptr;
    TextField* txtLongValue = nullptr;
    TextField* txtVbValue = nullptr;
    TextField* txtVbQbValue = nullptr;
    TextField* txtNumChars = nullptr;
    TextField* decRed = nullptr;
    TextField* decGreen = nullptr;
    TextField* decBlue = nullptr;
    TextField* hexRed = nullptr;
    TextField* hexGreen = nullptr;
    TextField* hexBlue = nullptr;
    TextField* decColor = nullptr;
    TextField* HexColor = nullptr;
    CheckBox* chkAutoCopy = nullptr;
    CheckBox* chkCapture = nullptr;
    OptionButton* optDecimal = nullptr;
    OptionButton* optHex = nullptr;
    OptionButton* optHtm = nullptr;
    OptionButton* OptVB = nullptr;
    PushButton* cmdRandom = nullptr;
    PushButton* avsluta = nullptr;
    PushButton* minimera = nullptr;
    Timer* Timer1 = nullptr;
};

} // namespace lumivik

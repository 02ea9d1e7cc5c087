#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "colour/packed_colour.h"

namespace lumivik {

class Beeper;
class Form;
class Label;
class ScrollBar;
class SystemColours;
class TextField;
struct ColorRecord;
struct WindowState;

// The frame "Conversioni": shows the colour in three notations (decimal channels, two-digit
// hexadecimal channels, the packed value in decimal) plus the unseen six-digit HexColor, and
// turns each into the others while the user types. Its decimal fields move the sliders, and so
// the current colour, through their change handlers.
class ConverterPanel {
public:
    ConverterPanel(Form& form, Beeper& beeper, SystemColours& systemColours, WindowState& state);

    // Writes the channels into decRed, decGreen and decBlue, except the one being typed in.
    void WriteDecimalFields(const Channels& channels);
    // Shows the window's PickedColor in the swatch and hands its channels to the decimal fields.
    void ShowPickedColor();
    // The converter swatch, which follows the pointer while a pick is armed.
    void ShowSwatch(PackedColour colour);
    // The mode caption above the converter.
    void SetModeCaption(const QString& caption);
    void HideError();

private:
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
    PackedColour SysColorConstant(PackedColour color);

    Form& form_;
    Beeper& beeper_;
    SystemColours& systemColours_;
    WindowState& state_;
    ColorRecord& colorRecord;

    TextField* decRed;
    TextField* decGreen;
    TextField* decBlue;
    TextField* hexRed;
    TextField* hexGreen;
    TextField* hexBlue;
    TextField* decColor;
    TextField* HexColor;
    Label* Label6;
    Label* Label10;
    Label* lblColorBox;
    // The current colour panel's controls that the converter's handlers write by design: the
    // slider beside each decimal field, and the Visual Basic literal.
    ScrollBar* sldRed;
    ScrollBar* sldGreen;
    ScrollBar* sldBlue;
    TextField* txtVbValue;
};

} // namespace lumivik

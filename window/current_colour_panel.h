#pragma once

#include <cstdint>

#include <QString>

#include "colour/packed_colour.h"

namespace lumivik {

class Beeper;
class CheckBox;
class Clipboard;
class ConverterPanel;
class Form;
class Label;
class OptionButton;
class PictureBox;
class ScrollBar;
class TextField;

// The frame "Sök färg:" with the red, green and blue sliders and the code outputs, and the
// frame of the copy options: shows the current colour and copies its chosen code.
class CurrentColourPanel {
public:
    CurrentColourPanel(Form& form, Clipboard& clipboard, Beeper& beeper, ConverterPanel& converter);

    // The one way to change the current colour: everything that shows it follows.
    void SetCurrentColor(PackedColour color);
    PackedColour CurrentColor() const;
    // The colour that the red, green and blue sliders show.
    PackedColour SlidersColour() const;
    QString spy_colorqb() const;
    QString spy_colorvb() const;

private:
    QString BuildHexCode(PackedColour color);
    void CopyChosenCode(const QString& hexCode);
    void ColourSlider_Change(ScrollBar* slider, Label* swatch, Label* valueLabel, int channel);
    void txtNumChars_KeyPress(std::int16_t& keyAscii);
    void txtNumChars_Change();

    Clipboard& clipboard_;
    Beeper& beeper_;
    ConverterPanel& converter_;

    ScrollBar* sldRed;
    ScrollBar* sldGreen;
    ScrollBar* sldBlue;
    Label* lblR;
    Label* lblG;
    Label* lblB;
    Label* lblR1;
    Label* lblG1;
    Label* lblB1;
    PictureBox* picCurColor;
    Label* lblRp;
    TextField* txtHexValue;
    TextField* txtHtmlValue;
    TextField* txtLongValue;
    TextField* txtVbQbValue;
    Label* Label12;
    TextField* txtNumChars;
    CheckBox* chkAutoCopy;
    OptionButton* optDecimal;
    OptionButton* optHex;
    OptionButton* optHtm;
    OptionButton* OptVB;
};

} // namespace lumivik

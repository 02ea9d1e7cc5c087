/*
 * Keeps one current colour and writes it out as hexadecimal, HTML, long and QB codes, copying the
 * chosen code to the clipboard if asked. The colour is held only as the background of picCurColor,
 * and the readers take it from there. A slider event composes a colour from the three sliders and
 * sends it to SetCurrentColor, which paints the swatches, fills the code fields, passes the
 * channels to the converter and then copies. The converter can move the sliders in turn, so
 * SetCurrentColor may be entered again before an outer call has finished.
 */
#include "window/current_colour_panel.h"

#include "colour/colour_codes.h"
#include "colour/numeric_text.h"
#include "platform/beeper.h"
#include "platform/clipboard.h"
#include "platform/reports.h"
#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "window/converter_panel.h"
#include "window/designed_control.h"

namespace lumivik {

// The names passed here are the names of the rows in the design table, so a control renamed there
// must be renamed here too. The handlers set below capture this, so the panel must stay at its
// address for as long as the controls can fire them.
CurrentColourPanel::CurrentColourPanel(Form& form, Clipboard& clipboard, Beeper& beeper,
                                       ConverterPanel& converter)
    : clipboard_(clipboard), beeper_(beeper), converter_(converter),
      sldRed(DesignedControl<ScrollBar>(form, "sldRed")),
      sldGreen(DesignedControl<ScrollBar>(form, "sldGreen")),
      sldBlue(DesignedControl<ScrollBar>(form, "sldBlue")),
      lblR(DesignedControl<Label>(form, "lblR")), lblG(DesignedControl<Label>(form, "lblG")),
      lblB(DesignedControl<Label>(form, "lblB")), lblR1(DesignedControl<Label>(form, "lblR1")),
      lblG1(DesignedControl<Label>(form, "lblG1")), lblB1(DesignedControl<Label>(form, "lblB1")),
      picCurColor(DesignedControl<PictureBox>(form, "picCurColor")),
      lblRp(DesignedControl<Label>(form, "lblRp")),
      txtHexValue(DesignedControl<TextField>(form, "txtHexValue")),
      txtHtmlValue(DesignedControl<TextField>(form, "txtHtmlValue")),
      txtLongValue(DesignedControl<TextField>(form, "txtLongValue")),
      txtVbQbValue(DesignedControl<TextField>(form, "txtVbQbValue")),
      Label12(DesignedControl<Label>(form, "Label12")),
      txtNumChars(DesignedControl<TextField>(form, "txtNumChars")),
      chkAutoCopy(DesignedControl<CheckBox>(form, "chkAutoCopy")),
      optDecimal(DesignedControl<OptionButton>(form, "optDecimal")),
      optHex(DesignedControl<OptionButton>(form, "optHex")),
      optHtm(DesignedControl<OptionButton>(form, "optHtm")),
      OptVB(DesignedControl<OptionButton>(form, "OptVB")) {
    // Ties each slider to its swatch, its number label and the channel index that
    // ColourSlider_Change tests: 0 for red, 1 for green, 2 for blue.
    const struct {
        ScrollBar* slider;
        Label* swatch;
        Label* valueLabel;
        int channel;
    } sliders[] = {{sldRed, lblR, lblR1, 0}, {sldGreen, lblG, lblG1, 1}, {sldBlue, lblB, lblB1, 2}};
    for (const auto& s : sliders) {
        // The row is captured by copy because the loop variable and the array are gone by the time
        // the handler runs.
        s.slider->onChange = [this, s] {
            ColourSlider_Change(s.slider, s.swatch, s.valueLabel, s.channel);
        };
        s.slider->onScroll = s.slider->onChange;
    }
    txtNumChars->onKeyPress = [this](std::int16_t& keyAscii) { txtNumChars_KeyPress(keyAscii); };
    txtNumChars->onChange = [this] { txtNumChars_Change(); };
    txtNumChars->onGotFocus = [this] { txtNumChars->SelectAll(); };
    // Typing a new digit count does not rebuild the codes. Setting the same colour again when the
    // focus leaves lays out txtLongValue with the new count.
    txtNumChars->onLostFocus = [this] { SetCurrentColor(picCurColor->BackColour()); };
    txtHexValue->onGotFocus = [this] { txtHexValue->SelectAll(); };
}

// Everything that shows the current colour is written from here, in this order; the converter
// and the sliders follow through the change handlers of the decimal fields.
void CurrentColourPanel::SetCurrentColor(PackedColour color) {
    // Must come first: spy_colorqb below reads the colour back from this control, not from the
    // parameter.
    picCurColor->SetBackColour(color);
    lblRp->SetBackColour(color);
    // Also rewrites txtLongValue, so it has to run before CopyChosenCode, which reads that field.
    const QString hexCode = BuildHexCode(color);
    txtHexValue->SetText(QString::fromStdString(HexCodeText(hexCode.toStdString())));
    txtHtmlValue->SetText(QString::fromStdString(HtmlCodeText(hexCode.toStdString())));
    // If this moves a slider, ColourSlider_Change runs and enters SetCurrentColor again, with the
    // colour the three sliders show at that moment.
    converter_.WriteDecimalFields(SplitChannels(color));
    CopyChosenCode(hexCode);
    txtVbQbValue->SetText(QString::fromStdString(QbText(spy_colorqb().toStdString())));
    Label12->SetCaption(QStringLiteral("Qb färg"));
}

PackedColour CurrentColourPanel::CurrentColor() const {
    return picCurColor->BackColour();
}

// The design table gives these three sliders a range of 0 to 255, so each value is a whole
// channel.
PackedColour CurrentColourPanel::SlidersColour() const {
    return Compose(sldRed->Value(), sldGreen->Value(), sldBlue->Value());
}

QString CurrentColourPanel::spy_colorqb() const {
    return QString::fromStdString(QbIndexText(picCurColor->BackColour()));
}

QString CurrentColourPanel::spy_colorvb() const {
    return QString::fromStdString(VbColourName(picCurColor->BackColour()));
}

// Returns the hexadecimal code and, on the way, fills txtLongValue with the long code, laid out
// for the digit count in txtNumChars.
QString CurrentColourPanel::BuildHexCode(PackedColour color) {
    const LongCodeLayout layout =
        LayOutLongCode(color, LeadingNumber(txtNumChars->Text().toStdString()));
    // If the layout settled on another count, that count goes back into the field, so the number
    // shown matches the code beside it.
    if (layout.widenedCount)
        txtNumChars->SetText(QString::number(*layout.widenedCount));
    const std::string hexCode = HexCode(SplitChannels(color));
    txtLongValue->SetText(QStringLiteral("&") + QString::fromStdString(layout.digits));
    return QString::fromStdString(hexCode);
}

// The copy rule. The chosen code replaces the clipboard's content; with copying off, or no code
// chosen, the clipboard keeps what the user had there. The Visual Basic literal is built from
// the colour itself: when the colour comes from a converter field, txtVbValue is rewritten only
// after this call and would still hold the previous colour's literal.
void CurrentColourPanel::CopyChosenCode(const QString& hexCode) {
    if (chkAutoCopy->Value() != 1)
        return;
    // The pairs are passed last to first: for the code FF8000 the arguments are 00, 80 and FF.
    const QString vbLiteral = QString::fromStdString(VbLiteral(hexCode.mid(4, 2).toStdString(),
                                                               hexCode.mid(2, 2).toStdString(),
                                                               hexCode.left(2).toStdString()));
    const std::pair<OptionButton*, QString> choices[] = {{optDecimal, txtLongValue->Text()},
                                                         {optHex, txtHexValue->Text()},
                                                         {OptVB, vbLiteral},
                                                         {optHtm, txtHtmlValue->Text()}};
    for (const auto& [option, code] : choices) {
        if (option->Value()) {
            // A failed write is only logged, so the colour change still completes. The first
            // selected option ends the loop either way.
            if (!clipboard_.SetText(code))
                qCWarning(Reports, "the clipboard could not be written");
            return;
        }
    }
}

// Any slider event sets the colour from all three sliders, then updates the moved slider's own
// swatch and number. The swatch shows that channel alone: green at 200 gives Compose(0, 200, 0).
void CurrentColourPanel::ColourSlider_Change(ScrollBar* slider, Label* swatch, Label* valueLabel,
                                             int channel) {
    converter_.HideError();
    SetCurrentColor(SlidersColour());
    // Read after SetCurrentColor, so if that call moved the slider, the swatch shows where it
    // ended up.
    const int value = slider->Value();
    swatch->SetBackColour(
        Compose(channel == 0 ? value : 0, channel == 1 ? value : 0, channel == 2 ? value : 0));
    valueLabel->SetCaption(QString::number(slider->Value()));
}

// Lets through digits and Backspace, which is code 8. Any other key is answered with a beep and
// handed back through the reference as 0.
void CurrentColourPanel::txtNumChars_KeyPress(std::int16_t& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != 8) {
        beeper_.Beep();
        keyAscii = 0;
    }
}

// A count of 0 is replaced by 1 at once, and the 1 is selected so that the next digit typed takes
// its place. If SetText raises onChange again, the nested call reads 1 and stops.
void CurrentColourPanel::txtNumChars_Change() {
    if (LeadingNumber(txtNumChars->Text().toStdString()) == 0) {
        beeper_.Beep();
        txtNumChars->SetText(QStringLiteral("1"));
        txtNumChars->SelectAll();
    }
}

} // namespace lumivik

#include "colour/colour_codes.h"
#include "colour/numeric_text.h"
#include "platform/beeper.h"
#include "platform/clipboard.h"
#include "platform/reports.h"
#include "toolkit/buttons.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "window/frm_rgb.h"

namespace lumivik {

void frmRGB::WireCurrentColourPanel() {
    const struct {
        ScrollBar* slider;
        Label* swatch;
        Label* valueLabel;
        int channel;
    } sliders[] = {{sldRed, lblR, lblR1, 0}, {sldGreen, lblG, lblG1, 1}, {sldBlue, lblB, lblB1, 2}};
    for (const auto& s : sliders) {
        s.slider->onChange = [this, s] {
            ColourSlider_Change(s.slider, s.swatch, s.valueLabel, s.channel);
        };
        s.slider->onScroll = s.slider->onChange;
    }
    txtNumChars->onKeyPress = [this](std::int16_t& keyAscii) { txtNumChars_KeyPress(keyAscii); };
    txtNumChars->onChange = [this] { txtNumChars_Change(); };
    txtNumChars->onGotFocus = [this] { txtNumChars->SelectAll(); };
    txtNumChars->onLostFocus = [this] { SetCurrentColor(picCurColor->BackColour()); };
    txtHexValue->onGotFocus = [this] { txtHexValue->SelectAll(); };
}

// Everything that shows the current colour is written from here, in this order; the converter
// and the sliders follow through the change handlers of the decimal fields.
void frmRGB::SetCurrentColor(PackedColour color) {
    picCurColor->SetBackColour(color);
    lblRp->SetBackColour(color);
    const QString hexCode = BuildHexCode(color);
    txtHexValue->SetText(QString::fromStdString(HexCodeText(hexCode.toStdString())));
    txtHtmlValue->SetText(QString::fromStdString(HtmlCodeText(hexCode.toStdString())));
    WriteDecimalFields(SplitChannels(color));
    CopyChosenCode(hexCode);
    txtVbQbValue->SetText(QString::fromStdString(QbText(spy_colorqb().toStdString())));
    Label12->SetCaption(QStringLiteral("Qb färg"));
}

QString frmRGB::BuildHexCode(PackedColour color) {
    const LongCodeLayout layout =
        LayOutLongCode(color, LeadingNumber(txtNumChars->Text().toStdString()));
    if (layout.widenedCount)
        txtNumChars->SetText(QString::number(*layout.widenedCount));
    const std::string hexCode = HexCode(SplitChannels(color));
    txtLongValue->SetText(QStringLiteral("&") + QString::fromStdString(layout.digits));
    return QString::fromStdString(hexCode);
}

// The field the user is typing in keeps its text and caret; the active control is asked again
// before each field because the nested runs of the writes can move the focus.
void frmRGB::WriteDecimalFields(const Channels& channels) {
    const std::pair<TextField*, int> fields[] = {
        {decRed, channels.red}, {decGreen, channels.green}, {decBlue, channels.blue}};
    for (const auto& [field, value] : fields) {
        const Control* active = form_.ActiveControl();
        if (!active || active->Name() != field->Name())
            field->SetText(QString::number(value));
    }
}

// The chosen code replaces the clipboard's content; with copying off, or no code chosen, the
// clipboard keeps what the user had there. The Visual Basic literal is built from the colour
// itself: when the colour comes from a converter field, txtVbValue is rewritten only after this
// call and would still hold the previous colour's literal.
void frmRGB::CopyChosenCode(const QString& hexCode) {
    if (chkAutoCopy->Value() != 1)
        return;
    const QString vbLiteral = QString::fromStdString(VbLiteral(hexCode.mid(4, 2).toStdString(),
                                                               hexCode.mid(2, 2).toStdString(),
                                                               hexCode.left(2).toStdString()));
    const std::pair<OptionButton*, QString> choices[] = {{optDecimal, txtLongValue->Text()},
                                                         {optHex, txtHexValue->Text()},
                                                         {OptVB, vbLiteral},
                                                         {optHtm, txtHtmlValue->Text()}};
    for (const auto& [option, code] : choices) {
        if (option->Value()) {
            if (!platform_.clipboard.SetText(code))
                qCWarning(Reports, "the clipboard could not be written");
            return;
        }
    }
}

void frmRGB::ColourSlider_Change(ScrollBar* slider, Label* swatch, Label* valueLabel, int channel) {
    Label10->SetVisible(false);
    SetCurrentColor(Compose(sldRed->Value(), sldGreen->Value(), sldBlue->Value()));
    const int value = slider->Value();
    swatch->SetBackColour(
        Compose(channel == 0 ? value : 0, channel == 1 ? value : 0, channel == 2 ? value : 0));
    valueLabel->SetCaption(QString::number(slider->Value()));
}

void frmRGB::txtNumChars_KeyPress(std::int16_t& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != 8) {
        platform_.beeper.Beep();
        keyAscii = 0;
    }
}

void frmRGB::txtNumChars_Change() {
    if (LeadingNumber(txtNumChars->Text().toStdString()) == 0) {
        platform_.beeper.Beep();
        txtNumChars->SetText(QStringLiteral("1"));
        txtNumChars->SelectAll();
    }
}

} // namespace lumivik

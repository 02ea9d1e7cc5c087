#include "window/converter_panel.h"

#include <cstdint>
#include <limits>
#include <string>

#include "colour/colour_codes.h"
#include "colour/errors.h"
#include "colour/hex_text.h"
#include "colour/numeric_text.h"
#include "platform/beeper.h"
#include "platform/system_colours.h"
#include "toolkit/form.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "window/designed_control.h"
#include "window/guarded.h"
#include "window/window_state.h"

// Every write puts the record's own notation into a field, so a nested commit reads back the
// number it was written from and the cascade settles.

namespace lumivik {

namespace {

constexpr std::int32_t MaxChannel = 255;
constexpr std::int32_t MaxPacked = 16777215;
constexpr std::int16_t Backspace = 8;
constexpr std::int16_t Enter = 13;

const QString DecimalChannelCaption = QStringLiteral(" RGB TILL LONG - RGB TILL HEX");
// decBlue's caption has no leading blank, unlike its two neighbours'.
const QString BlueChannelCaption = QStringLiteral("RGB TILL LONG - RGB TILL HEX");
const QString PackedCaption = QStringLiteral(" LONG TILL RGB - LONG TILL HEX");
const QString HexChannelCaption = QStringLiteral(" HEX TILL RGB - HEX TILL LONG");

std::string Std(const QString& text) {
    return text.toStdString();
}

// Signed 32-bit arithmetic that refuses to leave its range, step by step.
std::int32_t Checked(std::int64_t result) {
    if (result < std::numeric_limits<std::int32_t>::min() ||
        result > std::numeric_limits<std::int32_t>::max())
        throw RuntimeError(ErrorKind::Overflow,
                           "packed value out of range: " + std::to_string(result));
    return static_cast<std::int32_t>(result);
}

QString HexDigits(std::int32_t value, std::int32_t width) {
    return QString::fromStdString(PadLeft(Dec2Hex(value), width, "0"));
}

bool IsDigit(std::int16_t k) {
    return k >= '0' && k <= '9';
}

} // namespace

ConverterPanel::ConverterPanel(Form& form, Beeper& beeper, SystemColours& systemColours,
                               WindowState& state)
    : form_(form), beeper_(beeper), systemColours_(systemColours), state_(state),
      colorRecord(state.colorRecord), decRed(DesignedControl<TextField>(form, "decRed")),
      decGreen(DesignedControl<TextField>(form, "decGreen")),
      decBlue(DesignedControl<TextField>(form, "decBlue")),
      hexRed(DesignedControl<TextField>(form, "hexRed")),
      hexGreen(DesignedControl<TextField>(form, "hexGreen")),
      hexBlue(DesignedControl<TextField>(form, "hexBlue")),
      decColor(DesignedControl<TextField>(form, "decColor")),
      HexColor(DesignedControl<TextField>(form, "HexColor")),
      Label6(DesignedControl<Label>(form, "Label6")),
      Label10(DesignedControl<Label>(form, "Label10")),
      lblColorBox(DesignedControl<Label>(form, "lblColorBox")),
      sldRed(DesignedControl<ScrollBar>(form, "sldRed")),
      sldGreen(DesignedControl<ScrollBar>(form, "sldGreen")),
      sldBlue(DesignedControl<ScrollBar>(form, "sldBlue")),
      txtVbValue(DesignedControl<TextField>(form, "txtVbValue")) {
    const struct {
        TextField* field;
        ScrollBar* slider;
        std::int32_t ColorRecord::*channel;
        QString caption;
    } decimals[] = {{decRed, sldRed, &ColorRecord::Red, DecimalChannelCaption},
                    {decGreen, sldGreen, &ColorRecord::Green, DecimalChannelCaption},
                    {decBlue, sldBlue, &ColorRecord::Blue, BlueChannelCaption}};
    for (const auto& d : decimals) {
        d.field->onKeyPress = [this](std::int16_t& keyAscii) { DecimalField_KeyPress(keyAscii); };
        d.field->onGotFocus = [this, d] {
            ConverterField_GotFocus(d.field, d.caption, colorRecord.*d.channel, false);
        };
        d.field->onChange = [this, d] {
            DecimalChannel_Change(d.field, d.slider, colorRecord.*d.channel);
        };
        d.field->onValidate = [this, d](bool& cancel) {
            DecimalChannel_Validate(d.field, colorRecord.*d.channel, cancel);
        };
    }

    const struct {
        TextField* field;
        std::int32_t ColorRecord::*channel;
    } hexes[] = {{hexRed, &ColorRecord::Red},
                 {hexGreen, &ColorRecord::Green},
                 {hexBlue, &ColorRecord::Blue}};
    for (const auto& h : hexes) {
        h.field->onKeyPress = [this](std::int16_t& keyAscii) { HexField_KeyPress(keyAscii); };
        h.field->onGotFocus = [this, h] {
            ConverterField_GotFocus(h.field, HexChannelCaption, colorRecord.*h.channel, true);
        };
        h.field->onChange = [this, h] { HexChannel_Change(h.field, colorRecord.*h.channel); };
        h.field->onValidate = [this, h](bool& cancel) {
            HexChannel_Validate(h.field, colorRecord.*h.channel, cancel);
        };
    }

    decColor->onKeyPress = [this](std::int16_t& keyAscii) { DecimalField_KeyPress(keyAscii); };
    decColor->onGotFocus = [this] {
        ConverterField_GotFocus(decColor, PackedCaption, colorRecord.LongValue, false);
    };
    decColor->onChange = [this] { decColor_Change(); };
    decColor->onValidate = [this](bool& cancel) { decColor_Validate(cancel); };

    HexColor->onKeyPress = [this](std::int16_t& keyAscii) { HexField_KeyPress(keyAscii); };
    HexColor->onValidate = [this](bool& cancel) { HexColor_Validate(cancel); };
}

// The converter's handlers trap errors one handler at a time: the error label shows that one
// failed, and the handler ends there.
void ConverterPanel::ShowingErrors(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const RuntimeError&) {
        Label10->SetVisible(true);
    }
}

// The arguments are the record's own channels: a nested run that changes one shows in the later
// steps of this run, while the packed value stays the one computed here.
void ConverterPanel::RefreshConverter(std::int32_t& red, std::int32_t& green, std::int32_t& blue) {
    const std::int32_t packed =
        Checked(std::int64_t{Checked(std::int64_t{red} + Checked(std::int64_t{green} * 256))} +
                Checked(std::int64_t{blue} * 65536));
    decRed->SetText(QString::number(red));
    decGreen->SetText(QString::number(green));
    decBlue->SetText(QString::number(blue));
    hexRed->SetText(HexDigits(red, 2));
    hexGreen->SetText(HexDigits(green, 2));
    hexBlue->SetText(HexDigits(blue, 2));
    HexColor->SetText(HexDigits(packed, 6));
    decColor->SetText(QString::number(packed));
    colorRecord.LongValue = packed;
}

void ConverterPanel::SplitPackedIntoRecord() {
    const Channels bytes = ChannelBytes(colorRecord.LongValue);
    colorRecord.Red = bytes.red;
    colorRecord.Green = bytes.green;
    colorRecord.Blue = bytes.blue;
}

void ConverterPanel::DecimalField_KeyPress(std::int16_t& keyAscii) {
    if (IsDigit(keyAscii) || keyAscii == Backspace)
        return;
    if (keyAscii == Enter)
        form_.SendTab();
    keyAscii = 0;
}

void ConverterPanel::HexField_KeyPress(std::int16_t& keyAscii) {
    if (keyAscii >= 'a' && keyAscii <= 'f') {
        keyAscii = static_cast<std::int16_t>(keyAscii - 'a' + 'A');
        return;
    }
    if (IsDigit(keyAscii) || (keyAscii >= 'A' && keyAscii <= 'F') || keyAscii == Backspace)
        return;
    if (keyAscii == Enter)
        form_.SendTab();
    keyAscii = 0;
}

// Taking the shown number into the record makes a later rejected commit restore what the field
// showed on entry.
void ConverterPanel::ConverterField_GotFocus(TextField* field, const QString& caption,
                                             std::int32_t& recordField, bool hexadecimal) {
    Label10->SetVisible(false);
    Label6->SetCaption(caption);
    const std::string text = Std(field->Text());
    recordField = RoundToInt32(LeadingNumber(hexadecimal ? Hex2Dec(text) : text));
    field->SelectAll();
}

// A value the slider refuses (above 255 while typing) stays in the field, uncommitted, until the
// focus leaves it.
void ConverterPanel::DecimalChannel_Change(TextField* field, ScrollBar* slider,
                                           std::int32_t& channel) {
    ShowingErrors([&] {
        slider->SetValue(RoundToInt16(LeadingNumber(Std(field->Text()))));
        bool cancel = false;
        DecimalChannel_Validate(field, channel, cancel);
    });
}

void ConverterPanel::DecimalChannel_Validate(TextField* field, std::int32_t& channel, bool&) {
    ShowingErrors([&] {
        if (field->Text().isEmpty())
            field->SetText(QStringLiteral("0"));
        if (LeadingNumber(Std(field->Text())) > MaxChannel) {
            beeper_.Beep();
            field->SetText(QString::number(channel));
            field->SetFocus();
            return;
        }
        channel = StrictInteger(Std(field->Text()));
        RefreshConverter(colorRecord.Red, colorRecord.Green, colorRecord.Blue);
    });
}

// A single digit is committed only when the focus leaves the field.
void ConverterPanel::HexChannel_Change(TextField* field, std::int32_t& channel) {
    ShowingErrors([&] {
        if (field->Text().size() > 1) {
            bool cancel = false;
            HexChannel_Validate(field, channel, cancel);
        }
    });
}

void ConverterPanel::HexChannel_Validate(TextField* field, std::int32_t& channel, bool&) {
    ShowingErrors([&] {
        if (field->Text().isEmpty())
            field->SetText(QStringLiteral("00"));
        channel = StrictInteger(Hex2Dec(Std(field->Text())));
        RefreshConverter(colorRecord.Red, colorRecord.Green, colorRecord.Blue);
    });
}

// The literal is written whatever became of the commit.
void ConverterPanel::decColor_Change() {
    ShowingErrors([&] {
        bool cancel = false;
        decColor_Validate(cancel);
        txtVbValue->SetText(QString::fromStdString(
            VbLiteral(Std(hexBlue->Text()), Std(hexGreen->Text()), Std(hexRed->Text()))));
    });
}

void ConverterPanel::decColor_Validate(bool&) {
    ShowingErrors([&] {
        if (decColor->Text().isEmpty())
            decColor->SetText(QStringLiteral("0"));
        if (LeadingNumber(Std(decColor->Text())) > MaxPacked) {
            beeper_.Beep();
            decColor->SetText(QString::number(colorRecord.LongValue));
            decColor->SetFocus();
            return;
        }
        colorRecord.LongValue = StrictInteger(Std(decColor->Text()));
        SplitPackedIntoRecord();
        RefreshConverter(colorRecord.Red, colorRecord.Green, colorRecord.Blue);
    });
}

// Traps nothing: a text too long for a 32-bit value is reported by the event boundary.
void ConverterPanel::HexColor_Validate(bool&) {
    if (HexColor->Text().isEmpty())
        HexColor->SetText(QStringLiteral("000000"));
    const std::string decimal = Hex2Dec(Std(HexColor->Text()));
    if (LeadingNumber(decimal) > MaxPacked) {
        beeper_.Beep();
        HexColor->SetText(HexDigits(colorRecord.LongValue, 6));
        HexColor->SetFocus();
        return;
    }
    colorRecord.LongValue = StrictInteger(decimal);
    SplitPackedIntoRecord();
    RefreshConverter(colorRecord.Red, colorRecord.Green, colorRecord.Blue);
}

// The field the user is typing in keeps its text and caret; the active control is asked again
// before each field because the nested runs of the writes can move the focus.
void ConverterPanel::WriteDecimalFields(const Channels& channels) {
    const std::pair<TextField*, int> fields[] = {
        {decRed, channels.red}, {decGreen, channels.green}, {decBlue, channels.blue}};
    for (const auto& [field, value] : fields) {
        const Control* active = form_.ActiveControl();
        if (!active || active->Name() != field->Name())
            field->SetText(QString::number(value));
    }
}

// Shows PickedColor in the converter swatch and hands its channels to the decimal fields, whose
// change handlers carry it to the sliders and the current colour. A desktop element's system
// literal written first survives only if none of the three texts changes.
void ConverterPanel::ShowPickedColor() {
    state_.PickUpdating = true;
    const struct ClearOnExit {
        bool& flag;
        ~ClearOnExit() { flag = false; }
    } clearPickUpdating{state_.PickUpdating};
    PackedColour value = 0;
    Guarded([&] { value = SysColorConstant(state_.PickedColor); });
    if (value < -1) {
        Guarded([&] { txtVbValue->SetText(QString::fromStdString(SystemVbLiteral(value))); });
        Guarded([&] { value = systemColours_.GetSysColor(value & 0xFF); });
    } else {
        value = state_.PickedColor;
    }
    Guarded([&] { lblColorBox->SetBackColour(value); });
    const Channels channels = ChannelBytes(value);
    Guarded([&] { decRed->SetText(QString::number(channels.red)); });
    Guarded([&] { decGreen->SetText(QString::number(channels.green)); });
    Guarded([&] { decBlue->SetText(QString::number(channels.blue)); });
}

// Read afresh on every lookup: the desktop's colours may have changed since the last one.
PackedColour ConverterPanel::SysColorConstant(PackedColour color) {
    return lumivik::SysColorConstant(color, systemColours_);
}

void ConverterPanel::ShowSwatch(PackedColour colour) {
    lblColorBox->SetBackColour(colour);
}

void ConverterPanel::SetModeCaption(const QString& caption) {
    Label6->SetCaption(caption);
}

void ConverterPanel::HideError() {
    Label10->SetVisible(false);
}

} // namespace lumivik

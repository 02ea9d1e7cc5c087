#include "platform/question_box.h"
#include "platform/reports.h"
#include "settings/saved_settings.h"
#include "toolkit/buttons.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_field.h"
#include "window/frm_rgb.h"

namespace lumivik {

// The window's controls as the load and save procedures see them. Every write goes through the
// control, so it raises what a write from code raises (the colour's cascade, the digit count's
// change handler).
class frmRGB::SettingsControls : public SavedControls {
public:
    explicit SettingsControls(frmRGB& window) : w_(window) {}

    PackedColour Favourite(int index) const override { return Swatch(index)->BackColour(); }
    void SetFavourite(int index, PackedColour colour) override {
        Swatch(index)->SetBackColour(colour);
    }
    PackedColour CurrentColour() const override { return w_.picCurColor->BackColour(); }
    void MakeCurrent(PackedColour colour) override { w_.SetCurrentColor(colour); }
    int AutoCopy() const override { return w_.chkAutoCopy->Value(); }
    void SetAutoCopy(int value) override { w_.chkAutoCopy->SetValue(value); }
    bool Option(CodeOption option) const override { return Button(option)->Value(); }
    void SetOption(CodeOption option, bool selected) override {
        Button(option)->SetValue(selected);
    }
    QString DigitCount() const override { return w_.txtNumChars->Text(); }
    void SetDigitCount(const QString& text) override { w_.txtNumChars->SetText(text); }

private:
    PictureBox* Swatch(int index) const {
        return w_.picFavorite.at(static_cast<std::size_t>(index));
    }
    OptionButton* Button(CodeOption option) const {
        switch (option) {
        case CodeOption::Decimal:
            return w_.optDecimal;
        case CodeOption::Hexadecimal:
            return w_.optHex;
        case CodeOption::Html:
            return w_.optHtm;
        case CodeOption::VB:
            break;
        }
        return w_.OptVB;
    }

    frmRGB& w_;
};

void frmRGB::LoadSettings() {
    SettingsControls controls(*this);
    for (const QString& key : lumivik::LoadSettings(platform_.settings, controls)) {
        qCWarning(Reports).noquote()
            << QStringLiteral("the saved setting \"%1\" cannot be loaded; its default is used")
                   .arg(key);
    }
    ReportSettingsNotes();
}

// A refused write ends the save; the form's event boundary reports it and the window closes
// all the same.
void frmRGB::SaveSettings() {
    const SettingsControls controls(*this);
    try {
        lumivik::SaveSettings(platform_.settings, controls);
    } catch (const SettingsStoreError&) {
        ReportSettingsNotes();
        throw;
    }
    ReportSettingsNotes();
}

// The window stays until the user has chosen: what a failed save would lose is theirs.
void frmRGB::SaveSettingsAtClose() {
    for (;;) {
        try {
            SaveSettings();
            return;
        } catch (const SettingsStoreError& error) {
            if (unattended_)
                throw;
            askingAboutSave_ = true;
            const int answer = platform_.questions.Ask(
                form_.Window(), QStringLiteral("Inställningarna kunde inte sparas."),
                QStringLiteral("Filen %1 kunde inte skrivas: %2.")
                    .arg(error.FileName(), error.Reason()),
                {QStringLiteral("Försök igen"), QStringLiteral("Avsluta utan att spara")});
            askingAboutSave_ = false;
            if (answer != 0 || unattended_)
                throw;
        }
    }
}

void frmRGB::ReportSettingsNotes() {
    for (const QString& note : platform_.settings.TakeNotes())
        qCWarning(Reports).noquote() << note;
}

} // namespace lumivik

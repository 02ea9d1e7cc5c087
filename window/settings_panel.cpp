/*
 * Moves the saved settings between the store and the window's controls, and decides what follows
 * when a save fails. The load and save procedures see the controls only through the
 * SettingsControls adapter. A save at close repeats in a loop: it asks the user after each
 * failure, or, once AskNoMore has set unattended_, retries until a deadline. AskNoMore may be
 * called while the question is still open; unattended_ and askingAboutSave_ carry the state
 * between the two.
 */
#include "window/settings_panel.h"

#include <QDeadlineTimer>
#include <QThread>

#include "platform/question_box.h"
#include "platform/reports.h"
#include "settings/saved_settings.h"
#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_field.h"
#include "window/current_colour_panel.h"
#include "window/designed_control.h"

namespace lumivik {

namespace {

// Keep this to whole seconds: the final error message divides it by 1000, so 3500 would be
// reported as 3 s.
constexpr int UnattendedPatienceMilliseconds = 3000;
constexpr unsigned long RetryPauseMilliseconds = 100;

} // namespace

// The window's controls as the load and save procedures see them. Every write goes through the
// control, so it raises what a write from code raises (the colour's cascade, the digit count's
// change handler).
class SettingsPanel::SettingsControls : public SavedControls {
public:
    explicit SettingsControls(SettingsPanel& panel) : panel_(panel) {}

    PackedColour Favourite(int index) const override { return Swatch(index)->BackColour(); }
    void SetFavourite(int index, PackedColour colour) override {
        Swatch(index)->SetBackColour(colour);
    }
    PackedColour CurrentColour() const override { return panel_.current_.CurrentColor(); }
    void MakeCurrent(PackedColour colour) override { panel_.current_.SetCurrentColor(colour); }
    int AutoCopy() const override { return panel_.chkAutoCopy->Value(); }
    void SetAutoCopy(int value) override { panel_.chkAutoCopy->SetValue(value); }
    bool Option(CodeOption option) const override { return Button(option)->Value(); }
    void SetOption(CodeOption option, bool selected) override {
        Button(option)->SetValue(selected);
    }
    QString DigitCount() const override { return panel_.txtNumChars->Text(); }
    void SetDigitCount(const QString& text) override { panel_.txtNumChars->SetText(text); }

private:
    PictureBox* Swatch(int index) const {
        // The index must be 0 to 14. Anything else throws std::out_of_range from at(), a negative
        // index too, since the cast turns it into a huge one.
        return panel_.picFavorite.at(static_cast<std::size_t>(index));
    }
    OptionButton* Button(CodeOption option) const {
        switch (option) {
        case CodeOption::Decimal:
            return panel_.optDecimal;
        case CodeOption::Hexadecimal:
            return panel_.optHex;
        case CodeOption::Html:
            return panel_.optHtm;
        // Leaves the switch for the return below it, so the function also returns a button for a
        // value outside the enumeration.
        case CodeOption::VB:
            break;
        }
        return panel_.OptVB;
    }

    SettingsPanel& panel_;
};

SettingsPanel::SettingsPanel(Form& form, SettingsStore& store, QuestionBox& questions,
                             CurrentColourPanel& current)
    : store_(store), questions_(questions), window_(form.Window()), current_(current),
      chkAutoCopy(DesignedControl<CheckBox>(form, "chkAutoCopy")),
      optDecimal(DesignedControl<OptionButton>(form, "optDecimal")),
      optHex(DesignedControl<OptionButton>(form, "optHex")),
      optHtm(DesignedControl<OptionButton>(form, "optHtm")),
      OptVB(DesignedControl<OptionButton>(form, "OptVB")),
      txtNumChars(DesignedControl<TextField>(form, "txtNumChars")) {
    for (std::size_t i = 0; i < picFavorite.size(); ++i)
        picFavorite[i] = form.Get<PictureBox>(QStringLiteral("picFavorite(%1)").arg(i));
}

void SettingsPanel::LoadSettings() {
    SettingsControls controls(*this);
    // The free function does the whole load once, before the first pass; the loop only walks the
    // keys it returned.
    for (const QString& key : lumivik::LoadSettings(store_, controls)) {
        qCWarning(Reports).noquote()
            << QStringLiteral("the saved setting \"%1\" cannot be loaded; its default is used")
                   .arg(key);
    }
    ReportSettingsNotes();
}

// A refused write ends the save; the form's event boundary reports it and the window closes
// all the same.
void SettingsPanel::SaveSettings() {
    // Reads the controls as they stand at this call, so a repeated save writes their present
    // values, not those of the failed try.
    const SettingsControls controls(*this);
    try {
        lumivik::SaveSettings(store_, controls);
    } catch (const SettingsStoreError&) {
        // The rethrow skips the report at the end, so the notes of a failed save are passed on
        // here.
        ReportSettingsNotes();
        throw;
    }
    ReportSettingsNotes();
}

// The window stays until the user has chosen: what a failed save would lose is theirs.
void SettingsPanel::SaveSettingsAtClose() {
    for (;;) {
        // Tested on every pass, so a close that began with a question changes to the unattended
        // save once AskNoMore has been called.
        if (unattended_) {
            SaveSettingsUnattended();
            return;
        }
        try {
            SaveSettings();
            return;
        } catch (const SettingsStoreError& error) {
            askingAboutSave_ = true;
            const int answer = questions_.Ask(
                window_, QStringLiteral("Inställningarna kunde inte sparas."),
                QStringLiteral("Filen %1 kunde inte skrivas: %2.")
                    .arg(error.FileName(), error.Reason()),
                {QStringLiteral("Försök igen"), QStringLiteral("Avsluta utan att spara")});
            askingAboutSave_ = false;
            // Answer 0 tries again. Any other answer gives up and rethrows the save's error,
            // unless AskNoMore was called while the question was open: then the answer does not
            // count and the next pass saves unattended.
            if (answer != 0 && !unattended_)
                throw;
        }
    }
}

// With nobody to ask, what may pass soon (another copy saving, room freed) is waited out for a
// few seconds; a session ending gives a program little more.
void SettingsPanel::SaveSettingsUnattended() {
    const QDeadlineTimer deadline(UnattendedPatienceMilliseconds);
    for (;;) {
        try {
            SaveSettings();
            return;
        } catch (const SettingsStoreError& error) {
            // The deadline is looked at only after a failed try, so at least one try is made, and
            // one begun just before the 3 seconds are up still runs to its end. The new error
            // keeps the file name and reason of the last failure.
            if (deadline.hasExpired()) {
                throw SettingsStoreError(QStringLiteral("%1; given up after %2 s of trying")
                                             .arg(QString::fromStdString(error.what()))
                                             .arg(UnattendedPatienceMilliseconds / 1000)
                                             .toStdString(),
                                         error.FileName(), error.Reason());
            }
        }
        // Blocks the calling thread between tries, which keeps the loop from spinning.
        QThread::msleep(RetryPauseMilliseconds);
    }
}

bool SettingsPanel::AskNoMore() {
    // Set before the dismissal: SaveSettingsAtClose reads it as soon as Ask returns, and if it
    // were still false, an answer other than 0 would end the close without another try.
    unattended_ = true;
    if (!askingAboutSave_)
        return false;
    questions_.Dismiss();
    return true;
}

void SettingsPanel::ReportSettingsNotes() {
    for (const QString& note : store_.TakeNotes())
        qCWarning(Reports).noquote() << note;
}

} // namespace lumivik

#pragma once

#include <array>

class QWidget;

namespace lumivik {

class CheckBox;
class CurrentColourPanel;
class Form;
class OptionButton;
class PictureBox;
class QuestionBox;
class SettingsStore;
class TextField;

// The saved settings: the favourites, the current colour and the copy options are loaded into
// their controls when the window loads, and saved from them when it closes.
class SettingsPanel {
public:
    SettingsPanel(Form& form, SettingsStore& store, QuestionBox& questions,
                  CurrentColourPanel& current);

    void LoadSettings();
    void SaveSettings();
    // Saves at a close; a save that fails asks the user whether to try again, or with nobody
    // to ask is tried again for a few seconds.
    void SaveSettingsAtClose();
    // From now on a failed save is tried again for a while and then only reported, as at a
    // signal with nobody to ask. True where
    // a question was open: it is dismissed, and the close it held up goes on.
    bool AskNoMore();

private:
    class SettingsControls;
    void SaveSettingsUnattended();
    // Passes on what the settings store met, one line each.
    void ReportSettingsNotes();

    SettingsStore& store_;
    QuestionBox& questions_;
    QWidget* window_;
    CurrentColourPanel& current_;
    bool unattended_ = false;
    bool askingAboutSave_ = false;

    std::array<PictureBox*, 15> picFavorite{};
    CheckBox* chkAutoCopy;
    OptionButton* optDecimal;
    OptionButton* optHex;
    OptionButton* optHtm;
    OptionButton* OptVB;
    TextField* txtNumChars;
};

} // namespace lumivik

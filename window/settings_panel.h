#pragma once

#include <array>

namespace lumivik {

class CheckBox;
class CurrentColourPanel;
class Form;
class OptionButton;
class PictureBox;
class SettingsStore;
class TextField;

// The saved settings: the favourites, the current colour and the copy options are loaded into
// their controls when the window loads, and saved from them when it closes.
class SettingsPanel {
public:
    SettingsPanel(Form& form, SettingsStore& store, CurrentColourPanel& current);

    void LoadSettings();
    void SaveSettings();

private:
    class SettingsControls;
    // Passes on what the settings store met, one line each.
    void ReportSettingsNotes();

    SettingsStore& store_;
    CurrentColourPanel& current_;

    std::array<PictureBox*, 15> picFavorite{};
    CheckBox* chkAutoCopy;
    OptionButton* optDecimal;
    OptionButton* optHex;
    OptionButton* optHtm;
    OptionButton* OptVB;
    TextField* txtNumChars;
};

} // namespace lumivik

#include "settings/code_settings.h"

#include "colour/errors.h"
#include "colour/numeric_text.h"
#include "settings/saved_settings.h"
#include "settings/setting_names.h"

namespace lumivik {

namespace {

struct OptionKey {
    QString key;
    bool selected; // when nothing is stored
    CodeFormat format;
};

// In the window's loading order, where a later "True" wins and a "False" clears only its own
// option.
const OptionKey OptionKeys[] = {{DecimalKey, false, CodeFormat::Long},
                                {HexadecimalKey, true, CodeFormat::Hex},
                                {HtmlKey, false, CodeFormat::Html},
                                {VBKey, false, CodeFormat::VB}};

bool ReadOption(SettingsStore& store, const OptionKey& option) {
    try {
        return ReadBoolean(store.ReadSetting(ProgramTitle(), OptionsSection, option.key,
                                             BooleanText(option.selected)));
    } catch (const RuntimeError&) {
    } catch (const SettingsStoreError&) {
    }
    return option.selected;
}

} // namespace

CodeSettings ReadCodeSettings(SettingsStore& store) {
    CodeSettings settings;
    // The design selects Html before the options load.
    settings.copied = CodeFormat::Html;
    for (const OptionKey& option : OptionKeys) {
        if (ReadOption(store, option))
            settings.copied = option.format;
        else if (settings.copied == option.format)
            settings.copied.reset();
    }
    QString digits = QStringLiteral("6");
    try {
        digits = store.ReadSetting(ProgramTitle(), OptionsSection, DigitCountKey, digits);
    } catch (const SettingsStoreError&) {
    }
    const double count = LeadingNumber(digits.toStdString());
    settings.digitCount = count == 0 ? 1 : count;
    return settings;
}

} // namespace lumivik

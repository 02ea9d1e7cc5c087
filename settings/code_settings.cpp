#include "settings/code_settings.h"

#include "colour/errors.h"
#include "colour/numeric_text.h"
#include "settings/saved_settings.h"
#include "settings/setting_names.h"

namespace lumivik {

namespace {

// The code each option of the window copies.
CodeFormat CopiedFormat(CodeOption option) {
    switch (option) {
    case CodeOption::Decimal:
        return CodeFormat::Long;
    case CodeOption::Hexadecimal:
        return CodeFormat::Hex;
    case CodeOption::Html:
        return CodeFormat::Html;
    case CodeOption::VB:
        break;
    }
    return CodeFormat::VB;
}

bool ReadOption(SettingsStore& store, const SavedOption& option) {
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
    // As the window loads them, where a later "True" wins and a "False" clears only its own
    // option.
    for (const SavedOption& option : SavedOptions()) {
        const CodeFormat format = CopiedFormat(option.option);
        if (ReadOption(store, option))
            settings.copied = format;
        else if (settings.copied == format)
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

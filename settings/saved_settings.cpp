/*
 * Carries the colour controls to and from a SettingsStore as plain texts, one per section and key.
 * Loading reads each key, parses its text strictly and hands the value to SavedControls, falling
 * back to the key's default when reading or parsing throws. Saving formats the same controls and
 * gives the store all texts in one call. Between the two, favourites that another running copy
 * saved can be taken over where this window has not changed them. The texts written here must stay
 * ones that the strict readers accept.
 */
#include "settings/saved_settings.h"

#include <array>
#include <functional>
#include <limits>
#include <optional>

#include <QCoreApplication>

#include "colour/colour_codes.h"
#include "colour/errors.h"
#include "colour/numeric_text.h"
#include "settings/setting_names.h"

namespace lumivik {

namespace {

// The last member is the option's state when its key is missing or unusable: of the four,
// Hexadecimal alone starts selected. Loading and saving both walk this table, so an entry added
// here is handled in both directions.
const SavedOption OptionKeys[] = {{CodeOption::Decimal, DecimalKey, false},
                                  {CodeOption::Hexadecimal, HexadecimalKey, true},
                                  {CodeOption::Html, HtmlKey, false},
                                  {CodeOption::VB, VBKey, false}};

} // namespace

// Tells whether an empty name must still be saved. A merge leaves a key it is not given as it is,
// so a cleared name has to overwrite the stored one: after "Sky" is cleared this returns true and
// the empty text is written; at the next save the stored text is empty, this returns false and the
// key is left out.
bool HoldsFavouriteName(SettingsStore& store, int index) {
    try {
        return !store
                    .ReadSetting(ProgramTitle(), FavouriteNamesSection, FavouriteKey(index),
                                 QString())
                    .isEmpty();
    } catch (const SettingsStoreError&) {
        // The key holds something that is no text, so there is an entry to overwrite.
        return true;
    }
}

// Palette entry 0 is skipped: favourite 0 defaults to entry 1. The index is not checked here.
PackedColour FavouriteDefault(int index) {
    return QbPalette[static_cast<std::size_t>(index) + 1];
}

std::span<const SavedOption> SavedOptions() {
    return OptionKeys;
}

// The store finds the file by this name, so it must be the same when loading and saving.
QString ProgramTitle() {
    return QCoreApplication::applicationName();
}

QString DecimalText(std::int32_t value) {
    return QString::number(value);
}

QString BooleanText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Swatches and the current colour hold plain colours only: a system colour constant in the file
// could not be shown as a current colour.
std::int32_t ReadColour(const QString& text) {
    const std::int32_t colour = StrictInteger(text.toStdString());
    // 0 and WhiteColour themselves are accepted; -1 is refused.
    if (colour < 0 || colour > WhiteColour)
        throw RuntimeError(ErrorKind::InvalidPropertyValue, "not a plain colour");
    return colour;
}

int ReadAutoCopy(const QString& text) {
    const std::int32_t value = StrictInteger(text.toStdString());
    // The range is tested first so that the two errors stay distinct: 40000 is an Overflow, while
    // 2 or -1 fits 16 bits and fails the check below.
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw RuntimeError(ErrorKind::Overflow, "not a 16-bit integer");
    if (value != 0 && value != 1)
        throw RuntimeError(ErrorKind::InvalidPropertyValue, "a check box holds 0 or 1");
    return value;
}

// "True" and "False" as written; other letter cases are taken too, numbers are not.
bool ReadBoolean(const QString& text) {
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    throw RuntimeError(ErrorKind::TypeMismatch, "not a Boolean");
}

QStringList LoadSettings(SettingsStore& store, SavedControls& controls) {
    QStringList unloadable;
    // A missing key reads as its default's text and takes the same road as a stored text.
    const auto load = [&](const QString& section, const QString& key, const QString& defaultText,
                          const std::function<void(const QString&)>& apply) {
        try {
            apply(store.ReadSetting(ProgramTitle(), section, key, defaultText));
            return;
        } catch (const RuntimeError&) {
        } catch (const SettingsStoreError&) {
        }
        // A name's key is a favourite's too.
        unloadable.append(section == FavouriteNamesSection ? section + QLatin1Char('/') + key
                                                           : key);
        // This call is outside the try block: a default that the control refuses ends the whole
        // load with its exception.
        apply(defaultText);
    };

    for (int i = 0; i < SavedFavouriteCount; ++i) {
        load(FavouritesSection, FavouriteKey(i), DecimalText(FavouriteDefault(i)),
             [&](const QString& text) { controls.SetFavourite(i, ReadColour(text)); });
        load(FavouriteNamesSection, FavouriteKey(i), QString(),
             [&](const QString& text) { controls.SetFavouriteName(i, text); });
    }
    load(OptionsSection, DigitCountKey, QStringLiteral("6"),
         [&](const QString& text) { controls.SetDigitCount(text); });
    load(OptionsSection, CurrentColourKey, DecimalText(0),
         [&](const QString& text) { controls.MakeCurrent(ReadColour(text)); });
    load(OptionsSection, AutoCopyKey, DecimalText(1),
         [&](const QString& text) { controls.SetAutoCopy(ReadAutoCopy(text)); });
    for (const SavedOption& option : OptionKeys) {
        load(OptionsSection, option.key, BooleanText(option.selected),
             [&](const QString& text) { controls.SetOption(option.option, ReadBoolean(text)); });
    }
    // The next save that changes the file then keeps a copy of the old one first, so the texts
    // replaced by defaults are not lost.
    if (!unloadable.isEmpty())
        store.KeepUnusable(ProgramTitle());
    return unloadable;
}

QList<int> TakeOthersFavourites(SettingsStore& store, SavedControls& controls) {
    struct Stored {
        std::optional<SettingChange> colour;
        std::optional<SettingChange> name;
    };
    // Colour and name are gathered per favourite first, because whether a name is taken can depend
    // on its colour.
    std::array<Stored, SavedFavouriteCount> changed;
    for (const SettingChange& change :
         store.TakeOthersChanges(ProgramTitle(), {FavouritesSection, FavouriteNamesSection})) {
        bool isIndex = false;
        const int index = change.key.toInt(&isIndex);
        // Comparing with FavouriteKey drops a key that toInt accepts but that is spelled
        // differently from the one this program writes.
        if (!isIndex || FavouriteKey(index) != change.key || index < 0 ||
            index >= SavedFavouriteCount)
            continue;
        Stored& stored = changed[static_cast<std::size_t>(index)];
        (change.section == FavouritesSection ? stored.colour : stored.name) = change;
    }
    // What loading made of a text: a text it could not use gave the default.
    const auto loadedColour = [](int index, const QString& text) {
        try {
            return ReadColour(text);
        } catch (const RuntimeError&) {
            return FavouriteDefault(index);
        }
    };
    QList<int> taken;
    for (int i = 0; i < SavedFavouriteCount; ++i) {
        const Stored& stored = changed[static_cast<std::size_t>(i)];
        bool took = false;
        // The store already counts the other copy's text as its own reading. A colour kept here
        // therefore differs from it and is written at the next save.
        if (stored.colour) {
            // The window's own colour keeps its own name with it.
            if (controls.Favourite(i) != loadedColour(i, stored.colour->before))
                continue;
            try {
                controls.SetFavourite(i, ReadColour(stored.colour->after));
                took = true;
            } catch (const RuntimeError&) {
                continue;
            }
        }
        if (stored.name && controls.FavouriteName(i) == stored.name->before) {
            controls.SetFavouriteName(i, stored.name->after);
            took = true;
        }
        if (took)
            taken.append(i);
    }
    return taken;
}

void SaveSettings(SettingsStore& store, const SavedControls& controls) {
    QList<SettingText> texts;
    for (int i = 0; i < SavedFavouriteCount; ++i)
        texts.append({FavouritesSection, FavouriteKey(i), DecimalText(controls.Favourite(i))});
    for (int i = 0; i < SavedFavouriteCount; ++i) {
        const QString name = controls.FavouriteName(i);
        if (!name.isEmpty() || HoldsFavouriteName(store, i))
            texts.append({FavouriteNamesSection, FavouriteKey(i), name});
    }
    texts.append({OptionsSection, CurrentColourKey, DecimalText(controls.CurrentColour())});
    texts.append({OptionsSection, AutoCopyKey, DecimalText(controls.AutoCopy())});
    for (const SavedOption& option : OptionKeys)
        texts.append({OptionsSection, option.key, BooleanText(controls.Option(option.option))});
    texts.append({OptionsSection, DigitCountKey, controls.DigitCount()});
    store.WriteSettings(ProgramTitle(), texts);
}

} // namespace lumivik

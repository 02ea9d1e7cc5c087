/*
 * Carries the fifteen favourites between a SettingsStore and plain arrays, with no window
 * involved. Colours and names are read key by key, so one unusable entry falls back alone, to its
 * default colour or to no name. On the way back all texts are gathered first and handed over in a
 * single WriteSettings call, so a refused write leaves none of them stored.
 */
#include "settings/stored_favourites.h"

#include "colour/errors.h"
#include "settings/saved_settings.h"
#include "settings/setting_names.h"

namespace lumivik {

std::array<PackedColour, 15> ReadStoredFavourites(SettingsStore& store) {
    std::array<PackedColour, 15> favourites{};
    for (int i = 0; i < SavedFavouriteCount; ++i) {
        const PackedColour fallback = FavouriteDefault(i);
        // A text that is no colour value throws RuntimeError, a key that holds no text
        // SettingsStoreError; either costs only this favourite its stored colour, and the loop
        // goes on.
        try {
            favourites[static_cast<std::size_t>(i)] = ReadColour(store.ReadSetting(
                ProgramTitle(), FavouritesSection, FavouriteKey(i), DecimalText(fallback)));
        } catch (const RuntimeError&) {
            favourites[static_cast<std::size_t>(i)] = fallback;
        } catch (const SettingsStoreError&) {
            favourites[static_cast<std::size_t>(i)] = fallback;
        }
    }
    return favourites;
}

std::array<QString, 15> ReadStoredFavouriteNames(SettingsStore& store) {
    std::array<QString, 15> names;
    for (int i = 0; i < SavedFavouriteCount; ++i) {
        try {
            names[static_cast<std::size_t>(i)] =
                store.ReadSetting(ProgramTitle(), FavouriteNamesSection, FavouriteKey(i), {});
        } catch (const SettingsStoreError&) {
            // A key that holds no text is no name.
        }
    }
    return names;
}

std::array<PaletteColour, 15> ReadNamedFavourites(SettingsStore& store) {
    const std::array<PackedColour, 15> colours = ReadStoredFavourites(store);
    const std::array<QString, 15> names = ReadStoredFavouriteNames(store);
    // Both arrays are indexed by favourite, so colour i and name i belong together.
    std::array<PaletteColour, 15> favourites;
    for (std::size_t i = 0; i < favourites.size(); ++i)
        favourites[i] = {colours[i], names[i].toStdString()};
    return favourites;
}

void WriteStoredFavourites(SettingsStore& store, std::span<const PaletteColour> favourites) {
    // Checked before the store is touched: with sixteen colours the last would go under key 15,
    // which the readers here never ask for.
    if (favourites.size() > static_cast<std::size_t>(SavedFavouriteCount))
        throw RuntimeError(ErrorKind::InvalidArgument, "more colours than favourites");
    QList<SettingText> texts;
    for (std::size_t i = 0; i < favourites.size(); ++i) {
        const QString key = FavouriteKey(static_cast<int>(i));
        texts.append({FavouritesSection, key, DecimalText(favourites[i].colour)});
        const QString name = QString::fromStdString(favourites[i].name);
        if (!name.isEmpty() || HoldsFavouriteName(store, static_cast<int>(i)))
            texts.append({FavouriteNamesSection, key, name});
    }
    store.WriteSettings(ProgramTitle(), texts);
}

} // namespace lumivik

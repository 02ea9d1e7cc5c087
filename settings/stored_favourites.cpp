/*
 * Reads and writes the favourites directly through the store, without any controls. Reading parses
 * entry by entry, so an unusable text costs that entry alone and the others keep their stored
 * colours. Writing builds one list, colour i under key i, for a single write.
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

void WriteStoredFavourites(SettingsStore& store, std::span<const PackedColour> colours) {
    // Fifteen colours pass and sixteen throw, before the store is touched. Fewer than fifteen
    // leave the remaining keys out of the list.
    if (colours.size() > static_cast<std::size_t>(SavedFavouriteCount))
        throw RuntimeError(ErrorKind::InvalidArgument, "more colours than favourites");
    QList<SettingText> texts;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        texts.append(
            {FavouritesSection, FavouriteKey(static_cast<int>(i)), DecimalText(colours[i])});
    }
    store.WriteSettings(ProgramTitle(), texts);
}

} // namespace lumivik

#pragma once

#include <array>
#include <span>

#include <QString>

#include "colour/packed_colour.h"
#include "colour/palette_colour.h"
#include "settings/settings_store.h"

namespace lumivik {

// The fifteen favourites as stored, for a reader outside the window: a missing key or one that
// holds no plain colour reads as its default, as the window would load it. Writes nothing.
std::array<PackedColour, 15> ReadStoredFavourites(SettingsStore& store);

// Their names, empty for a favourite without one (a missing key or an empty text).
std::array<QString, 15> ReadStoredFavouriteNames(SettingsStore& store);

// The favourites with their names, the name UTF-8 and empty for none.
std::array<PaletteColour, 15> ReadNamedFavourites(SettingsStore& store);

// Stores colours with their names as favourites 1 to n (n at most 15) in one write, touching no
// other key: the store refuses it whole (SettingsStoreError) or takes it whole. A colour without
// a name clears the name its favourite had; where there was none, no name key is written, so a
// file without names stays without them.
void WriteStoredFavourites(SettingsStore& store, std::span<const PaletteColour> favourites);

} // namespace lumivik

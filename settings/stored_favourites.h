#pragma once

#include <array>
#include <span>

#include "colour/packed_colour.h"
#include "settings/settings_store.h"

namespace lumivik {

// The fifteen favourites as stored, for a reader outside the window: a missing key or one that
// holds no plain colour reads as its default, as the window would load it. Writes nothing.
std::array<PackedColour, 15> ReadStoredFavourites(SettingsStore& store);

// Stores colours as favourites 1 to n (n at most 15) in one write, touching no other key: the
// store refuses it whole (SettingsStoreError) or takes it whole.
void WriteStoredFavourites(SettingsStore& store, std::span<const PackedColour> colours);

} // namespace lumivik

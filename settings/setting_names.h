#pragma once

#include <QString>

namespace lumivik {

// The sections and keys of the settings store, as the file has always named them.
inline const QString FavouritesSection = QStringLiteral("ColorFavorites");
inline const QString OptionsSection = QStringLiteral("ColorSettings");
inline const QString DigitCountKey = QStringLiteral("Number of Characters");

// Favourite i (0 to 14) is under its index in decimal.
inline QString FavouriteKey(int index) {
    return QString::number(index);
}

} // namespace lumivik

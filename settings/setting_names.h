#pragma once

#include <QString>

namespace lumivik {

// The sections and keys of the settings store, as the file has always named them.
inline const QString FavouritesSection = QStringLiteral("ColorFavorites");
// A favourite's name, under the favourite's own key; a missing key or an empty text is no name.
inline const QString FavouriteNamesSection = QStringLiteral("ColorFavoriteNames");
inline const QString OptionsSection = QStringLiteral("ColorSettings");
inline const QString CurrentColourKey = QStringLiteral("Current Color");
inline const QString AutoCopyKey = QStringLiteral("AutoCopy");
inline const QString DigitCountKey = QStringLiteral("Number of Characters");
// The four options of the copied code, each stored as "True" or "False".
inline const QString DecimalKey = QStringLiteral("Decimal");
inline const QString HexadecimalKey = QStringLiteral("Hexadecimal");
inline const QString HtmlKey = QStringLiteral("Html");
inline const QString VBKey = QStringLiteral("VB");

// Favourite i (0 to 14) is under its index in decimal.
inline QString FavouriteKey(int index) {
    return QString::number(index);
}

} // namespace lumivik

#include "window/designed_fonts.h"

#include <cmath>

#include <QFontDatabase>
#include <QFontInfo>

namespace lumivik {

namespace {

int PixelSize(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

} // namespace

// The window's default font is the classic interface font where it is installed, else
// Liberation Sans, which has Arial's widths: the codes then fit their fields as designed.
// Pixel-aligned advances keep the widest Long code within its field.
QFont DesignedFonts::Font(const FontSpec& designed) {
    if (!designed.family) {
        QFont font(InstalledFamily(
            {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")}));
        font.setPixelSize(PixelSize(8.25));
        // Set, not left unset: a control would inherit the bold of its frame's caption.
        font.setBold(false);
        font.setHintingPreference(QFont::PreferFullHinting);
        return font;
    }
    QFont font(InstalledFamily({QString::fromUtf8(designed.family)}));
    font.setPixelSize(PixelSize(designed.points));
    font.setBold(designed.bold);
    return font;
}

// A system that has a family uses it. The list of families is read as it stands: asking
// whether a family exists by its name would already resolve it.
QString DesignedFonts::InstalledFamily(const QStringList& families) {
    const auto known = installed_.constFind(families);
    if (known != installed_.cend())
        return *known;
    const QStringList all = QFontDatabase::families();
    QString family;
    for (const QString& wanted : families) {
        if (all.contains(wanted, Qt::CaseInsensitive)) {
            family = wanted;
            break;
        }
    }
    if (family.isEmpty()) {
        QFont standIn;
        standIn.setFamilies(families);
        family = QFontInfo(standIn).family();
    }
    installed_.insert(families, family);
    return family;
}

} // namespace lumivik

#include "window/designed_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <cmath>

namespace lumivik {

namespace {

// The window's default font, for the controls that the design gives none.
constexpr FontSpec DefaultFont{"Microsoft Sans Serif", 8.25};

} // namespace

QFont DesignedFonts::Font(const FontSpec& designed) {
    const FontSpec& used = designed.family ? designed : DefaultFont;
    QFont font(InstalledFamily(QString::fromUtf8(used.family)));
    font.setPixelSize(static_cast<int>(std::lround(used.points * 96.0 / 72.0)));
    font.setBold(used.bold);
    return font;
}

// A system that has the family uses it. The list is read as it stands: asking whether a family
// exists by name would already resolve it.
QString DesignedFonts::InstalledFamily(const QString& designed) {
    const auto known = installed_.constFind(designed);
    if (known != installed_.cend())
        return *known;
    const QString family = QFontDatabase::families().contains(designed, Qt::CaseInsensitive)
                               ? designed
                               : QFontInfo(QFont(designed)).family();
    installed_.insert(designed, family);
    return family;
}

} // namespace lumivik

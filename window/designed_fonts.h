#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include "window/design_table.h"

namespace lumivik {

// The fonts of the design, sized in pixels as at 96 dots per inch so that text fits the fixed
// layout on any screen. A designed family that is not installed is looked up once: Qt would
// otherwise ask fontconfig for a stand-in anew for every size and weight of it, and naming the
// installed family that stands in draws the same glyphs.
class DesignedFonts {
public:
    QFont Font(const FontSpec& designed);

private:
    // The first of the families that is installed, or the one Qt puts in place of the first.
    QString InstalledFamily(const QStringList& families);

    QHash<QStringList, QString> installed_;
};

} // namespace lumivik

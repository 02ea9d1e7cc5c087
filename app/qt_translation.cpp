#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace lumivik {

void InstallQtTranslation() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Where Qt has no catalogues beside it (a Windows program of one file) the program carries
    // the catalogue in its resources.
    if (translator->load(QStringLiteral("qt_sv"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        translator->load(QStringLiteral("qt_sv"), QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace lumivik

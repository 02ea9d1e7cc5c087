// Qt's own texts in the window are Swedish, whatever the locale.
#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "app/qt_translation.h"

using namespace lumivik;

// Installs the translation and then reads the texts of a line edit's standard context menu. The
// order matters, as the menu's texts are translated when it is created. The locale is left alone,
// so Swedish has to come from the installation itself.
class TestQtTranslation : public QObject {
    Q_OBJECT

private slots:
    void textFieldContextMenuIsSwedish() {
        InstallQtTranslation();
        QLineEdit edit(QStringLiteral("#FF9933"));
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            // Drops the mnemonic mark and the shortcut after the tab: "&Kopiera\tCtrl+C" becomes
            // "Kopiera".
            if (!action->isSeparator())
                texts << action->text().remove(u'&').section(u'\t', 0, 0);
        }
        QCOMPARE(texts, QStringList({QStringLiteral("Ångra"), QStringLiteral("Gör om"),
                                     QStringLiteral("Klipp ut"), QStringLiteral("Kopiera"),
                                     QStringLiteral("Klistra in"), QStringLiteral("Ta bort"),
                                     QStringLiteral("Markera alla")}));
    }
};

QTEST_MAIN(TestQtTranslation)
#include "tst_qt_translation.moc"

// The window's icon: the same design as the desktop icon, and the installed theme icon when
// there is one.
#include "window/application_id.h"
#include "window/window_icon.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lumivik;

class TestWindowIcon : public QObject {
    Q_OBJECT

    // A hicolor theme of its own, holding the application's icon at 48 px.
    static void InstallThemeIcon(const QString& root) {
        QVERIFY(QDir(root).mkpath(QStringLiteral("hicolor/48x48/apps")));
        QFile index(root + QStringLiteral("/hicolor/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                    "[48x48/apps]\nSize=48\nType=Fixed\n");
        index.close();
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(root + QStringLiteral("/hicolor/48x48/apps/") + ApplicationId() +
                           QStringLiteral(".png")));
    }

private slots:
    void drawnIconIsTheDesktopIcon() {
        QImage rendered(QStringLiteral(LUMIVIK_ICON_32));
        QVERIFY2(!rendered.isNull(), LUMIVIK_ICON_32);
        const QImage drawn = DrawnIcon().convertToFormat(QImage::Format_ARGB32);
        rendered = rendered.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.size(), rendered.size());
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != rendered.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2: drawn %3, desktop icon %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(drawn.pixel(x, y), 8, 16)
                                         .arg(rendered.pixel(x, y), 8, 16)));
    }

    void windowIconComesFromTheThemeWhenInstalled_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::newRow("installed: the theme's icon") << true << QList<QSize>{QSize(48, 48)};
        QTest::newRow("not installed: the drawn icon") << false << QList<QSize>{QSize(32, 32)};
    }
    void windowIconComesFromTheThemeWhenInstalled() {
        QFETCH(bool, installed);
        QFETCH(QList<QSize>, sizes);
        QTemporaryDir themes;
        if (installed)
            InstallThemeIcon(themes.path());
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        QCOMPARE(WindowIcon().availableSizes(), sizes);
    }
};

QTEST_MAIN(TestWindowIcon)
#include "tst_window_icon.moc"

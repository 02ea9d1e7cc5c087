// The window's icon: the desktop icon built into the program, whatever the icon theme holds.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include "app/application_id.h"
#include "window/window_icon.h"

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
    // As start-up names the program.
    void initTestCase() { QGuiApplication::setDesktopFileName(ApplicationId()); }

    // Each size, so that one missing from the program or differing from the installed icon shows.
    void builtInIconIsTheDesktopIcon_data() {
        QTest::addColumn<int>("side");
        for (const int side : {16, 24, 32, 48, 64, 128})
            QTest::addRow("%d px", side) << side;
    }
    void builtInIconIsTheDesktopIcon() {
        QFETCH(int, side);
        const QString path = QStringLiteral(LUMIVIK_ICONS "/%1x%1/").arg(side) + ApplicationId() +
                             QStringLiteral(".png");
        // A pixmap holds premultiplied pixels; compared unpremultiplied, faint ones would differ
        // by their rounding.
        const QImage rendered = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(!rendered.isNull(), qPrintable(path));
        const QImage built = WindowIcon()
                                 .pixmap(QSize(side, side))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(built.size(), rendered.size());
        for (int y = 0; y < built.height(); ++y)
            for (int x = 0; x < built.width(); ++x)
                if (built.pixel(x, y) != rendered.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2: built in %3, desktop icon %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(built.pixel(x, y), 8, 16)
                                         .arg(rendered.pixel(x, y), 8, 16)));
    }

    // An icon of the application in the theme must not take the place of the built-in one.
    void windowIconIsTheBuiltInOneWhateverTheTheme_data() {
        QTest::addColumn<bool>("inTheme");
        QTest::newRow("the theme holds the application's icon") << true;
        QTest::newRow("the theme holds none") << false;
    }
    void windowIconIsTheBuiltInOneWhateverTheTheme() {
        QFETCH(bool, inTheme);
        QTemporaryDir themes;
        if (inTheme)
            InstallThemeIcon(themes.path());
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        const QList<QSize> sizes{QSize(16, 16), QSize(24, 24), QSize(32, 32),
                                 QSize(48, 48), QSize(64, 64), QSize(128, 128)};
        QCOMPARE(WindowIcon().availableSizes(), sizes);
    }
};

QTEST_MAIN(TestWindowIcon)
#include "tst_window_icon.moc"

// The watch on a settings file: it tells of a write in place, of a file replaced by a rename (as
// every save replaces it), and of a file made in a folder that was not there when it began.
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/qt_file_watcher.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

void Write(const QString& fileName, const QByteArray& content) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// Writes beside the file and renames over it.
void Replace(const QString& fileName, const QByteArray& content) {
    QSaveFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    QVERIFY(file.commit());
}

} // namespace

class TestQtFileWatcher : public QObject {
    Q_OBJECT

private slots:
    void toldOfEveryKindOfChange() {
        QTemporaryDir home;
        const QString folder = home.path() + u"/config/Lumivik"_s;
        const QString fileName = folder + u"/Lumivik.ini"_s;
        QtFileWatcher watcher;
        int changes = 0;
        watcher.Watch(fileName, [&changes] { ++changes; });
        QTest::qWait(50);
        QCOMPARE(changes, 0);

        const auto expectChange = [&](const char* what) {
            QTRY_VERIFY2_WITH_TIMEOUT(changes > 0, what, 1000);
            // Let the rest of one change's notices arrive before the next.
            QTest::qWait(50);
            changes = 0;
        };
        QVERIFY(QDir().mkpath(folder));
        expectChange("the folder made");
        Write(fileName, "[ColorFavorites]\n0=1\n");
        expectChange("the file made");
        Replace(fileName, "[ColorFavorites]\n0=2\n");
        expectChange("the file replaced");
        Replace(fileName, "[ColorFavorites]\n0=3\n");
        expectChange("the file replaced again");
        Write(fileName, "[ColorFavorites]\n0=4\n");
        expectChange("the file written in place");
        QVERIFY(QFile::remove(fileName));
        expectChange("the file removed");
    }

    // A later watch replaces the earlier one, file and handler.
    void aNewWatchReplacesTheOld() {
        QTemporaryDir first;
        QTemporaryDir second;
        QtFileWatcher watcher;
        QStringList told;
        watcher.Watch(first.filePath(u"a.ini"_s), [&told] { told << u"first"_s; });
        watcher.Watch(second.filePath(u"b.ini"_s), [&told] { told << u"second"_s; });
        Write(first.filePath(u"a.ini"_s), "x");
        QTest::qWait(100);
        QCOMPARE(told, QStringList());
        Write(second.filePath(u"b.ini"_s), "x");
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 1000);
        QCOMPARE(told.constFirst(), u"second"_s);
    }
};

QTEST_GUILESS_MAIN(TestQtFileWatcher)
#include "tst_qt_file_watcher.moc"

// The file primitives of a safe save, under Wine: the settings folder is QSettings' own, a file
// another program holds open is asked for again and then refused, and a replacement that goes
// through is a new file under the name.
#include <thread>

#include <windows.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/file_system.h"

using namespace lumivik;
using namespace lumivik::file_system;
using namespace Qt::StringLiterals;

namespace {

// Replaces whatever the file held. A QVERIFY that fails here marks the test as failed but returns
// only from this helper.
void Write(const QString& fileName, const QByteArray& content) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as empty, so checks for absence use QFile::exists instead.
QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Open as an editor may keep it: reading and writing shared, its deletion not.
HANDLE HoldOpen(const QString& fileName) {
    // Replacing the file needs the right to delete it, which this handle withholds until the
    // caller closes it.
    return CreateFileW(QDir::toNativeSeparators(fileName).toStdWString().c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

class TestWin32FileSystem : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with a folder of its own holding "old" and "new"; assigning the pointer
    // removes the folder of the test before.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        target_ = folder_->filePath(u"Lumivik.ini"_s);
        replacement_ = folder_->filePath(u".Lumivik.ini.new"_s);
        Write(target_, "old");
        Write(replacement_, "new");
    }

    void theSettingsFolderIsQSettingsOwn() {
        const QSettings settings(QSettings::IniFormat, QSettings::UserScope, u"Lumivik"_s,
                                 u"Lumivik"_s);
        // QSettings names the file by organisation and then application, hence Lumivik twice after
        // the folder.
        QCOMPARE(UserSettingsFolder() + u"/Lumivik/Lumivik.ini"_s, settings.fileName());
        QVERIFY(settings.fileName().endsWith(u"/AppData/Roaming/Lumivik/Lumivik.ini"_s));
    }

    void aReplacementIsANewFileUnderTheName() {
        // Taken before the replacement: writing the new bytes into the old file would give the
        // right content too, and only the identity tells the two apart.
        const FileIdentity before = IdentityOf(target_);
        QVERIFY(before.exists);
        QCOMPARE(Replace(replacement_, target_), QString());
        QCOMPARE(ReadAll(target_), QByteArray("new"));
        QVERIFY(!QFile::exists(replacement_));
        QVERIFY(IdentityOf(target_) != before);
    }

    void aFileHeldOpenIsAskedForAgainThenRefused() {
        const HANDLE held = HoldOpen(target_);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        QElapsedTimer clock;
        clock.start();
        const QString why = Replace(replacement_, target_);
        const qint64 waited = clock.elapsed();
        // Closed before the checks, as a failing one returns at once and would leave the file held
        // open.
        CloseHandle(held);
        QVERIFY2(why.startsWith(u"another program has it open"_s), qPrintable(why));
        // The lower bound shows that Replace kept trying before it gave up, the upper one that it
        // does not try for long.
        QVERIFY2(waited >= 300 && waited < 2000, qPrintable(QString::number(waited)));
        // A refusal must leave both files as they were, so neither the old settings nor the new
        // ones are lost.
        QCOMPARE(ReadAll(target_), QByteArray("old"));
        QCOMPARE(ReadAll(replacement_), QByteArray("new"));
    }

    void aFileLetGoMeanwhileIsReplaced() {
        const HANDLE held = HoldOpen(target_);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        // Lets go after 100 ms, well within the 300 ms that the test above expects Replace to hold
        // out.
        std::thread letGo([held] {
            Sleep(100);
            CloseHandle(held);
        });
        const QString why = Replace(replacement_, target_);
        // Joined before the comparisons: one that fails returns early, and destroying a thread not
        // yet joined ends the whole program.
        letGo.join();
        QCOMPARE(why, QString());
        QCOMPARE(ReadAll(target_), QByteArray("new"));
    }

    void examiningTellsWhatIsUnderTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("a small file")
            << u"Lumivik.ini"_s << int(ExaminedFile::Regular) << QByteArray("old");
        QTest::newRow("nothing") << u"none.ini"_s << int(ExaminedFile::Missing) << QByteArray();
        QTest::newRow("nothing in a missing folder")
            << u"none/none.ini"_s << int(ExaminedFile::Missing) << QByteArray();
        // The dot resolves to the temporary folder itself.
        QTest::newRow("a folder") << u"."_s << int(ExaminedFile::NotRegular) << QByteArray();
        QTest::newRow("too large") << u"large.ini"_s << int(ExaminedFile::TooLarge) << QByteArray();
    }
    void examiningTellsWhatIsUnderTheName() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QByteArray, content);
        // One byte over the limit of 100 passed to Examine, which must then report the size and
        // hand back no content.
        Write(folder_->filePath(u"large.ini"_s), QByteArray(101, 'x'));
        // Held open by another, it is read all the same.
        const HANDLE held = HoldOpen(target_);
        const ExaminedFile file = Examine(folder_->filePath(name), 100);
        CloseHandle(held);
        QCOMPARE(int(file.kind), kind);
        QCOMPARE(file.content, content);
    }

    void aReadOnlyFileIsNotWritable() {
        QCOMPARE(NotWritable(target_), QString());
        QVERIFY(QFile::setPermissions(target_, QFile::ReadOwner));
        QCOMPARE(NotWritable(target_), u"the file is read-only"_s);
        // Windows does not delete a read-only file, so the right to write is given back before the
        // folder is removed.
        QVERIFY(QFile::setPermissions(target_, QFile::ReadOwner | QFile::WriteOwner));
    }

    void aNewFileIsNeverAnOldOne() {
        const QString name = folder_->filePath(u"fresh.ini"_s);
        QCOMPARE(WriteNewFile(name, "bytes", std::nullopt), QString());
        QCOMPARE(ReadAll(name), QByteArray("bytes"));
        // The second call has to give a reason and leave the first bytes in place, not overwrite
        // them.
        QVERIFY(!WriteNewFile(name, "again", std::nullopt).isEmpty());
        QCOMPARE(ReadAll(name), QByteArray("bytes"));
    }

    void theRoomOfTheDisk() {
        QCOMPARE(MissingRoom(folder_->path(), 4096), QString());
        // 2 to the 60th bytes, an exbibyte, is more than the test disk can be expected to have
        // free.
        QVERIFY(!MissingRoom(folder_->path(), qint64{1} << 60).isEmpty());
        QVERIFY(BlockSize(folder_->path()) >= 512);
    }

    // A lock file left by a copy that has ended names a process that is gone.
    void aProcessThatEndedIsGone() {
        QVERIFY(!ProcessEnded(GetCurrentProcessId()));
        // The id 0 counts as ended.
        QVERIFY(ProcessEnded(0));
        QProcess child;
        child.start(u"cmd.exe"_s, {u"/c"_s, u"exit"_s});
        QVERIFY(child.waitForStarted());
        // Read while the child is still known to QProcess, which reports 0 once the process has
        // finished.
        const qint64 id = child.processId();
        QVERIFY(child.waitForFinished());
        QVERIFY(ProcessEnded(id));
    }

    void aSecondNameIsTheSameFile() {
        const QString second = folder_->filePath(u"Lumivik.ini.bak"_s);
        QCOMPARE(AddName(target_, second), QString());
        QCOMPARE(ReadAll(second), QByteArray("old"));
        // The same content could come from a copy; the same inode shows that both names lead to
        // one file.
        QCOMPARE(IdentityOf(second).inode, IdentityOf(target_).inode);
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString target_;
    QString replacement_;
};

QTEST_GUILESS_MAIN(TestWin32FileSystem)
#include "tst_win32_file_system.moc"

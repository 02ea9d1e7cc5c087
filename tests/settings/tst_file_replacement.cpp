// The replacement of a small file on its own: what examining finds under a name, a scratch
// file that is put in place or left no trace of, the old permissions, a kept copy, and the
// room check.
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "settings/file_replacement.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

// Opening with WriteOnly empties an existing file first, and the destructor closes it, so the
// content is on the file system when this returns. Empty content makes an empty file. QVERIFY
// returns only from this helper: a failed open marks the test as failed, but the caller runs on.
void Write(const QString& fileName, const QByteArray& content) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as empty, just like one that is empty, so only a comparison
// with non-empty content proves that the file is there.
QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mask drops the file type bits: a regular file with st_mode 0100640 gives 0640. stat follows
// links, and a failure gives 0.
mode_t ModeOf(const QString& fileName) {
    struct stat info {};
    return ::stat(QFile::encodeName(fileName).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

// Each test works on a.ini in a folder of its own. The calls that return a QString give an empty
// one for success and the reason otherwise, hence the comparisons with QString().
class TestFileReplacement : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. Assigning the new folder
    // destroys the former QTemporaryDir, which deletes its files, so nothing carries over. Only
    // the path of a.ini is set here; the file does not exist yet.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        file_ = folder_->filePath(u"a.ini"_s);
    }

    void examiningTellsWhatIsUnderTheName_data() {
        QTest::addColumn<QString>("made");
        QTest::addColumn<int>("kind");
        QTest::newRow("nothing") << u"nothing"_s << int(ExaminedFile::Missing);
        QTest::newRow("a small file") << u"small"_s << int(ExaminedFile::Regular);
        QTest::newRow("an empty file") << u"empty"_s << int(ExaminedFile::Regular);
        // The test writes 101 bytes and examines with a limit of 100.
        QTest::newRow("one byte too many") << u"large"_s << int(ExaminedFile::TooLarge);
        QTest::newRow("a folder") << u"folder"_s << int(ExaminedFile::NotRegular);
        // Opening a FIFO for reading normally blocks until a writer comes, and there is none here,
        // so an Examine that opened it that way would hang.
        QTest::newRow("a FIFO, not opened") << u"fifo"_s << int(ExaminedFile::NotRegular);
        QTest::newRow("a link to a small file") << u"link"_s << int(ExaminedFile::Regular);
        // A regular file stands where the path needs a folder. The system reports that differently
        // from a name that does not exist, and the result must be Unreadable, not Missing.
        QTest::newRow("below a file") << u"below a file"_s << int(ExaminedFile::Unreadable);
    }
    void examiningTellsWhatIsUnderTheName() {
        QFETCH(QString, made);
        QFETCH(int, kind);
        QString name = file_;
        const QByteArray encoded = QFile::encodeName(file_);
        if (made == u"small"_s)
            Write(file_, "[a]\nb=1\n");
        else if (made == u"empty"_s)
            Write(file_, {});
        else if (made == u"large"_s)
            Write(file_, QByteArray(101, 'x'));
        else if (made == u"folder"_s)
            QVERIFY(QDir().mkdir(file_));
        else if (made == u"fifo"_s)
            QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        else if (made == u"link"_s) {
            Write(file_ + u".target"_s, "[a]\nb=1\n");
            QVERIFY(QFile::link(file_ + u".target"_s, file_));
        } else if (made == u"below a file"_s) {
            Write(file_, "x");
            name = file_ + u"/b.ini"_s;
        }
        const ExaminedFile examined = FileReplacement::Examine(name, 100);
        QCOMPARE(int(examined.kind), kind);
        // ReadAll follows a link as well, so the link's row compares with the content of its
        // target.
        if (kind == ExaminedFile::Regular)
            QCOMPARE(examined.content, ReadAll(name));
        else
            QVERIFY(examined.content.isEmpty());
        // A reason is expected for NotRegular and Unreadable alone. For TooLarge the right side is
        // true, so why must be empty, although the content was not delivered.
        QCOMPARE(examined.why.isEmpty(),
                 kind != ExaminedFile::NotRegular && kind != ExaminedFile::Unreadable);
    }

    // Each link is "name>what it holds", made in order in the test's folder.
    void theTargetIsWhatTheLinksName_data() {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("target"); // in the test's folder
        QTest::newRow("no link") << QStringList() << u"a.ini"_s;
        QTest::newRow("a link to a file that is not there yet")
            << QStringList{u"a.ini>@/b.ini"_s} << u"b.ini"_s;
        QTest::newRow("a relative link") << QStringList{u"a.ini>b.ini"_s} << u"b.ini"_s;
        // The expected path keeps the ".." as written: the link's text is joined to the folder,
        // not tidied up.
        QTest::newRow("a relative link into another folder")
            << QStringList{u"a.ini>../x/dots/b.ini"_s} << u"../x/dots/b.ini"_s;
        // a.ini leads to c.ini, and that to sub/b.ini by an absolute path. The folder sub is never
        // made, so the target must be found without existing.
        QTest::newRow("a chain, its last link dangling")
            << QStringList{u"a.ini>c.ini"_s, u"c.ini>@/sub/b.ini"_s} << u"sub/b.ini"_s;
        QTest::newRow("a loop stays the name itself")
            << QStringList{u"a.ini>c.ini"_s, u"c.ini>a.ini"_s} << u"a.ini"_s;
    }
    void theTargetIsWhatTheLinksName() {
        QFETCH(QStringList, links);
        QFETCH(QString, target);
        for (const QString& link : links) {
            // The part after the first ">" becomes the link's text, with "@" replaced by the test
            // folder's path; the part before it is the link's name.
            QString linked = link.section(u'>', 1);
            linked.replace(u"@"_s, folder_->path());
            QCOMPARE(
                ::symlink(
                    QFile::encodeName(linked).constData(),
                    QFile::encodeName(folder_->filePath(link.section(u'>', 0, 0))).constData()),
                0);
        }
        QCOMPARE(FileReplacement::TargetOf(file_), folder_->path() + u'/' + target);
    }

    void aCommittedScratchFileTakesThePlaceWithTheOldPermissions() {
        Write(file_, "old");
        QVERIFY(
            QFile::setPermissions(file_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // Taken while the old file is still in place, to show after the commit that another file
        // bears the name, not the old one with new content.
        const FileIdentity before = FileReplacement::IdentityOf(file_);
        FileReplacement replacement(file_);
        // RemoveLeftovers goes by this same prefix. The scratch file shares the folder, and so the
        // file system, which a rename over the old file requires.
        QVERIFY(QFileInfo(replacement.ScratchName()).fileName().startsWith(u".a.ini."_s));
        QCOMPARE(QFileInfo(replacement.ScratchName()).absolutePath(), folder_->path());
        QCOMPARE(replacement.WriteScratch("new", ModeOf(file_)), QString());
        // Until Commit, readers of the name must still get the old content.
        QCOMPARE(ReadAll(file_), QByteArray("old"));
        QCOMPARE(replacement.Commit(), QString());
        QCOMPARE(ReadAll(file_), QByteArray("new"));
        // 0640 is what the owner's read and write and the group's read set above add up to.
        QCOMPARE(ModeOf(file_), mode_t(0640));
        QVERIFY(FileReplacement::IdentityOf(file_) != before);
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"a.ini"_s});
    }

    void anUncommittedScratchFileLeavesNoTrace() {
        Write(file_, "old");
        {
            // The inner block ends the replacement's life without a Commit, so its destructor has
            // cleaned up before the checks below.
            FileReplacement replacement(file_);
            QCOMPARE(replacement.WriteScratch("new", std::nullopt), QString());
            // A lock file beside the scratch file has to go with it.
            Write(replacement.ScratchName() + u".lock"_s, {});
        }
        QCOMPARE(ReadAll(file_), QByteArray("old"));
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"a.ini"_s});
    }

    void aScratchFileThatCannotBeMadeSaysWhy() {
        FileReplacement replacement(folder_->filePath(u"missing/a.ini"_s));
        // The folder "missing" does not exist, so no scratch file can be created. Commit must then
        // report a failure too, as it has nothing to put in place.
        QVERIFY(!replacement.WriteScratch("new", std::nullopt).isEmpty());
        QVERIFY(!replacement.Commit().isEmpty());
    }

    // Only the hidden files named after this one are leftovers of its replacements.
    void leftoversAreTheHiddenFilesNamedAfterTheFile() {
        Write(file_, "kept");
        for (const QString& name : {u".a.ini.1-1.new"_s, u".a.ini.2-1.new.lock"_s})
            Write(folder_->filePath(name), {});
        // The near misses: another file's scratch name, a name that is not hidden, and ".a.inix",
        // which lacks the dot after ".a.ini".
        for (const QString& name : {u".b.ini.1-1.new"_s, u"a.ini.bak"_s, u".a.inix"_s})
            Write(folder_->filePath(name), {});
        FileReplacement::RemoveLeftovers(file_);
        QDir folder(folder_->path());
        // The expected list relies on this order, in which names starting with a dot come before
        // "a.ini".
        folder.setSorting(QDir::Name);
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden),
                 QStringList({u".a.inix"_s, u".b.ini.1-1.new"_s, u"a.ini"_s, u"a.ini.bak"_s}));
    }

    void aKeptCopyStaysWhenTheFileIsReplaced() {
        Write(file_, "old");
        // A copy from an earlier time is already there, and KeepCopy has to replace it.
        Write(file_ + u".bak"_s, "older");
        FileReplacement replacement(file_);
        QCOMPARE(replacement.WriteScratch("new", std::nullopt), QString());
        // The copy is taken before Commit, while the name still holds "old"; afterwards it would
        // hold "new".
        QCOMPARE(replacement.KeepCopy(file_ + u".bak"_s), QString());
        QCOMPARE(replacement.Commit(), QString());
        QCOMPARE(ReadAll(file_), QByteArray("new"));
        QCOMPARE(ReadAll(file_ + u".bak"_s), QByteArray("old"));
    }

    void theRoomCheckRefusesWhatTheDiskCannotHold() {
        QCOMPARE(FileReplacement::MissingRoom(folder_->path(), 4096), QString());
        // 2 to the power of 60 bytes is more than a million terabytes. The qint64 is needed
        // because shifting a plain int that far is undefined.
        QVERIFY(!FileReplacement::MissingRoom(folder_->path(), qint64{1} << 60).isEmpty());
        // Even one byte is refused when the folder is not there to be asked.
        QVERIFY(!FileReplacement::MissingRoom(folder_->filePath(u"missing"_s), 1).isEmpty());
        // The check must not leave a trial file behind.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString file_;
};

// Starts a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestFileReplacement)
#include "tst_file_replacement.moc"

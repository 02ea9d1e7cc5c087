// The real store: the INI file in the user's configuration folder, its exact texts, hand-edited
// and damaged files, refused writes, a save cut off by a kill, and two copies saving in turn.
#include "numbered_controls.h"
#include "settings/ini_file_store.h"
#include "settings/ini_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

// Runs the INI store on real files below a temporary XDG_CONFIG_HOME, partly in this process and
// partly in child programs that can be killed, restricted or kept waiting. init() points the
// variable at a fresh folder and Child() hands the same folder on, so parent and children work on
// one file. Saves are judged by reading that file back: Parsed() gives its values, IsWellFormed()
// checks its layout and Rounds() tells which save wrote each number. Loads are recorded by
// LoadedControls and compared with a load from an empty folder.
const QString App = u"Lumivik"_s;

// Records what loading hands to the controls, to compare with a first run.
struct LoadedControls : test::NumberedControls {
    LoadedControls() : NumberedControls(0) {}
    // Entries stand in the order of the calls, so comparing two logs also compares the number and
    // order of the calls.
    QStringList log;
    void SetFavourite(int index, PackedColour colour) override {
        log << u"favourite %1=%2"_s.arg(index).arg(colour);
    }
    void MakeCurrent(PackedColour colour) override { log << u"current=%1"_s.arg(colour); }
    void SetAutoCopy(int value) override { log << u"autocopy=%1"_s.arg(value); }
    void SetOption(CodeOption option, bool selected) override {
        // A bool is formatted as 1 or 0, giving texts such as "option 3=1", which the damaged-file
        // rows spell out.
        log << u"option %1=%2"_s.arg(static_cast<int>(option)).arg(selected);
    }
    void SetDigitCount(const QString& text) override { log << u"digits="_s + text; }
};

QString Joined(const QList<int>& numbers) {
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(u' ');
}

} // namespace

class TestIniFileStore : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> config_;
    // Worked out at each call, because init() replaces config_ before every test.
    QString Folder() const { return config_->path() + u"/Lumivik"_s; }
    QString File() const { return Folder() + u"/Lumivik.ini"_s; }

    void Seed(const QByteArray& content) {
        // QFile does not create missing folders, so the path has to be there before the file is
        // opened.
        QVERIFY(QDir().mkpath(Folder()));
        QFile file(File());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray Content() const {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file read afresh, past any cache of this process.
    IniValues Parsed() const { return ParseIni(Content()); }
    // Whole: laid out exactly as the writer lays out what it holds, nothing cut off or garbled.
    bool IsWellFormed() const {
        const QByteArray content = Content();
        // Content() is empty for a missing file too, so a file that was never written does not
        // count as well-formed.
        return !content.isEmpty() && FormatIni(ParseIni(content)) == content;
    }
    // The round that wrote each of the saved values, in saving order (booleans left out).
    QList<int> Rounds() const {
        const IniValues values = Parsed();
        QList<int> rounds;
        // Favourite i is saved as 100 * round + i: 307 at i = 7 gives (307 - 7) / 100 = 3. A
        // missing value reads as 0, and -i / 100 is cut to 0 for i up to 14, so a file without
        // saved values gives round 0.
        for (int i = 0; i < 15; ++i)
            rounds << (values.value(u"ColorFavorites/%1"_s.arg(i)).toInt() - i) / 100;
        rounds << values.value(u"ColorSettings/Current Color"_s).toInt();
        rounds << values.value(u"ColorSettings/Number of Characters"_s).toInt();
        return rounds;
    }

    QProcess* Child(const QStringList& arguments) {
        // The test object owns the child, so callers need not delete it; a finished child stays
        // until the test object is destroyed.
        auto* child = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, config_->path());
        child->setProcessEnvironment(environment);
        child->setProgram(QStringLiteral(SETTINGS_CHILD));
        child->setArguments(arguments);
        return child;
    }
    // Runs a child to its end; its exit code.
    int RunChild(const QStringList& arguments) {
        QProcess* child = Child(arguments);
        child->start();
        // The exit code means something after a normal exit alone. A child that does not start,
        // runs past 30 seconds or crashes gives -1, which no caller takes for success.
        if (!child->waitForFinished(30000) || child->exitStatus() != QProcess::NormalExit)
            return -1;
        return child->exitCode();
    }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(App); }

    void init() {
        config_ = std::make_unique<QTemporaryDir>();
        QVERIFY(config_->isValid());
        // Stores made in this process find their folder through this variable, which keeps the
        // tests away from the user's own settings.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
    }

    void theFileIsTheApplicationsIniInTheUsersFolder() {
        IniFileStore store(u"Lumivik"_s);
        QCOMPARE(store.FileName(App), File());
        store.WriteSetting(App, u"ColorSettings"_s, u"Current Color"_s, u"65280"_s);
        store.WriteSetting(App, u"ColorFavorites"_s, u"0"_s, u"8388608"_s);
        // ColorSettings was written first but comes second, as sections are laid out by name. The
        // blank in the key appears as %20.
        QCOMPARE(Content(), QByteArray("[ColorFavorites]\n0=8388608\n\n"
                                       "[ColorSettings]\nCurrent%20Color=65280\n"));
    }

    void theFirstCloseWritesTheTwentyTwoTexts() {
        IniFileStore store(u"Lumivik"_s);
        SaveSettings(store, test::NumberedControls(3));
        IniValues expected;
        for (int i = 0; i < 15; ++i)
            expected.insert(u"ColorFavorites/%1"_s.arg(i), QString::number(300 + i));
        expected.insert(u"ColorSettings/Current Color"_s, u"3"_s);
        expected.insert(u"ColorSettings/AutoCopy"_s, u"1"_s);
        expected.insert(u"ColorSettings/Decimal"_s, u"False"_s);
        expected.insert(u"ColorSettings/Hexadecimal"_s, u"False"_s);
        expected.insert(u"ColorSettings/Html"_s, u"False"_s);
        expected.insert(u"ColorSettings/VB"_s, u"True"_s);
        expected.insert(u"ColorSettings/Number of Characters"_s, u"3"_s);
        // The whole map is compared, 15 favourites and 7 settings, so an extra key fails the test
        // just as a missing one does.
        QCOMPARE(Parsed(), expected);
        QVERIFY(IsWellFormed());
    }

    void textsComeBackAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("signed decimal") << u"-2147483643"_s;
        // This must come back as an empty text, not as the default "6" that the test passes.
        QTest::newRow("empty is not missing") << u""_s;
        QTest::newRow("Boolean") << u"True"_s;
        QTest::newRow("Swedish letters") << u"Slumpa färg"_s;
        QTest::newRow("a comma") << u"a, b"_s;
        QTest::newRow("a leading @") << u"@Invalid()"_s;
        // Blanks typed around a value by hand are dropped on reading, so the writer has to protect
        // those that belong to the text.
        QTest::newRow("blanks at the ends") << u"  8 \t"_s;
        QTest::newRow("quotes") << u"\"8\""_s;
        QTest::newRow("one quote") << u"\""_s;
        QTest::newRow("backslashes") << u"a\\n\\"_s;
        // Written as it stands, this text would end its line and add a VB key of its own, which
        // the comparison of the whole parsed file would show.
        QTest::newRow("line breaks") << u"1\n[ColorSettings]\r\nVB=True"_s;
        QTest::newRow("equals signs and brackets") << u"=[x]=;#"_s;
    }
    void textsComeBackAsWritten() {
        QFETCH(QString, text);
        IniFileStore store(u"Lumivik"_s);
        store.WriteSetting(App, u"ColorSettings"_s, u"Number of Characters"_s, text);
        const QString read =
            store.ReadSetting(App, u"ColorSettings"_s, u"Number of Characters"_s, u"6"_s);
        QCOMPARE(read, text);
        // A null QString compares equal to an empty one, so the comparison above cannot tell them
        // apart.
        QVERIFY(!read.isNull());
        QCOMPARE(Parsed(), IniValues({{u"ColorSettings/Number of Characters"_s, text}}));
    }

    void whatIsNotStoredReadsAsTheDefault() {
        IniFileStore store(u"Lumivik"_s);
        // At this point no file exists at all; the later reads meet a file that holds AutoCopy
        // alone.
        QCOMPARE(store.ReadSetting(App, u"ColorSettings"_s, u"AutoCopy"_s, u"1"_s), u"1"_s);
        store.WriteSetting(App, u"ColorSettings"_s, u"AutoCopy"_s, u"0"_s);
        QCOMPARE(store.ReadSetting(App, u"ColorSettings"_s, u"VB"_s, u"False"_s), u"False"_s);
        // The same key in another section, and in the next line under another application, must
        // not find the stored "0".
        QCOMPARE(store.ReadSetting(App, u"ColorFavorites"_s, u"AutoCopy"_s, u"x"_s), u"x"_s);
        QCOMPARE(store.ReadSetting(u"Other"_s, u"ColorSettings"_s, u"AutoCopy"_s, u"1"_s), u"1"_s);
        QCOMPARE(store.ReadSetting(App, u"ColorSettings"_s, u"AutoCopy"_s, u"1"_s), u"0"_s);
    }

    // What a person editing the file would type, read as the text meant.
    void handEditedLines_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::newRow("blanks around the equals sign")
            << QByteArray("[ColorSettings]\nVB = True \n") << u"True"_s;
        QTest::newRow("Windows line ends")
            << QByteArray("[ColorSettings]\r\nVB=False\r\n") << u"False"_s;
        // A comma does not split the value, unlike in QSettings, where this line would read as a
        // list.
        QTest::newRow("a list is one text")
            << QByteArray("[ColorSettings]\nVB=True, False\n") << u"True, False"_s;
        QTest::newRow("a serialised variant is one text")
            << QByteArray("[ColorSettings]\nVB=@Variant(x)\n") << u"@Variant(x)"_s;
        QTest::newRow("comments and blank lines")
            << QByteArray("; saved\n\n[ColorSettings]\n# x\nVB=True\n") << u"True"_s;
        // A section that appears twice counts as one, and the later line replaces the earlier
        // value.
        QTest::newRow("the last of two wins")
            << QByteArray("[ColorSettings]\nVB=True\n[ColorSettings]\nVB=False\n") << u"False"_s;
        // "default" is the text that the test passes as the default: VB in another section is not
        // found.
        QTest::newRow("in another section") << QByteArray("[Other]\nVB=True\n") << u"default"_s;
        QTest::newRow("no line end at the end")
            << QByteArray("[ColorSettings]\nVB=True") << u"True"_s;
    }
    void handEditedLines() {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        Seed(content);
        IniFileStore store(u"Lumivik"_s);
        QCOMPARE(store.ReadSetting(App, u"ColorSettings"_s, u"VB"_s, u"default"_s), text);
    }

    // The writer puts %20 for a blank in a key, but a person may type the blank itself; both have
    // to name the same key.
    void aKeyWithABlankCanBeTypedEitherWay() {
        Seed("[ColorSettings]\nNumber of Characters=8\nCurrent%20Color=255\n");
        IniFileStore store(u"Lumivik"_s);
        QCOMPARE(store.ReadSetting(App, u"ColorSettings"_s, u"Number of Characters"_s, u"6"_s),
                 u"8"_s);
        QCOMPARE(store.ReadSetting(App, u"ColorSettings"_s, u"Current Color"_s, u"0"_s), u"255"_s);
    }

    // Loading goes through such a file quickly, with defaults for everything it cannot use, and
    // the next save leaves a well-formed file that holds the saved values.
    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("unloadable");
        QTest::addColumn<QStringList>("loaded"); // what differs from a first run
        QByteArray random(3 << 20, '\0');
        // The fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator generator(20240611);
        for (char& c : random)
            c = static_cast<char>(generator.generate());
        QByteArray lines;
        // Every line opens a different section from the one before, and the 97 names come round
        // again and again, so the reader has to go back to known sections thousands of times.
        for (int i = 0; i < 30000; ++i)
            lines += "[Section" + QByteArray::number(i % 97) + "]\nkey" + QByteArray::number(i) +
                     "=" + QByteArray(100, 'x') + "\n";
        QTest::newRow("text garbage") << QByteArray("[ColorSett\n=\n==]]\n\\\\\\\n[\n%%%=\x7f\n")
                                      << QStringList() << QStringList();
        // The header without its bracket does not lead to favourites, so 3=255 is neither loaded
        // nor reported. The later header still counts despite the byte after it, so 4 is found and
        // refused, as is AutoCopy. VB=True is the one value that loads.
        QTest::newRow("garbage around our values")
            << QByteArray("\x01\x02[[[\n[ColorSettings]\nAutoCopy=banana\nVB=True\n"
                          "[ColorFavorites\n3=255\n[ColorFavorites]\x01\n4=\xff\xfe\n")
            << QStringList{u"4"_s, u"AutoCopy"_s} << QStringList{u"option 3=1"_s};
        QTest::newRow("zero bytes") << QByteArray(1 << 20, '\0') << QStringList() << QStringList();
        QTest::newRow("3 MB of random bytes") << random << QStringList() << QStringList();
        QTest::newRow("3 MB of well-formed lines") << lines << QStringList() << QStringList();
        // The value is all digits but far too long for a colour, so it is reported and the default
        // is used.
        QTest::newRow("one value of 4 MB")
            << "[ColorSettings]\nCurrent%20Color=" + QByteArray(4 << 20, '7') + "\n"
            << QStringList{u"Current Color"_s} << QStringList();
    }
    void damagedFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, unloadable);
        QFETCH(QStringList, loaded);
        Seed(content);
        IniFileStore store(u"Lumivik"_s);
        LoadedControls controls;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(LoadSettings(store, controls), unloadable);
        QVERIFY2(timer.elapsed() < 5000, QByteArray::number(timer.elapsed()));
        QStringList expected = FirstRunLoad();
        for (const QString& entry : loaded) {
            // The equals sign belongs to the prefix: without it "favourite 1" would also match
            // "favourite 10=...". For "option 3=1" the prefix is "option 3=", and the first-run
            // line that starts so is replaced.
            const QString what = entry.section(u'=', 0, 0) + u'=';
            for (QString& line : expected) {
                if (line.startsWith(what))
                    line = entry;
            }
        }
        QCOMPARE(controls.log, expected);

        timer.restart();
        SaveSettings(store, test::NumberedControls(5));
        QVERIFY2(timer.elapsed() < 20000, QByteArray::number(timer.elapsed()));
        QVERIFY(IsWellFormed());
        // 17 numbers: 15 favourites, the current colour and the digit count, all from round 5.
        QCOMPARE(Rounds(), QList<int>(17, 5));
    }

    // The store refuses: the save stops with an error and the old file stays as it was.
    void aRefusedSaveLeavesTheOldFile_data() {
        QTest::addColumn<QStringList>("how");
        // Permission bits do not hold root back, so the child gets --as-nobody for the folder's
        // mode to count even when the tests run as root.
        QTest::newRow("read-only folder") << QStringList{u"--as-nobody"_s};
        QTest::newRow("full disk") << QStringList{u"--file-size-limit"_s, u"200"_s};
    }
    void aRefusedSaveLeavesTheOldFile() {
        QFETCH(QStringList, how);
        QCOMPARE(RunChild({u"save"_s, u"1"_s}), 0);
        const QByteArray old = Content();
        // The full-disk row limits the child to a file size of 200. Were the old file no larger,
        // the new one might fit and the save would not be refused.
        QVERIFY(old.size() > 200);
        // Others may enter the folders and read the file but not write in the folder.
        QFile::setPermissions(config_->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ReadOther |
                                                   QFile::ExeOther);
        QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                            QFile::ExeOther);
        // RunChild() returns the exit code alone; here the child's error text is needed as well.
        QProcess* child = Child(QStringList{u"save"_s, u"2"_s} + how);
        child->start();
        QVERIFY(child->waitForFinished(30000));
        const QByteArray errors = child->readAllStandardError();
        // Write permission comes back before the checks that follow: a failing check leaves the
        // test at once, and the temporary folder could then not be emptied.
        QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(child->exitCode(), 1);
        QVERIFY2(errors.contains("could not be written"), errors);
        QCOMPARE(Content(), old);
    }

    // A save killed at any moment leaves a well-formed file with every value whole: the values
    // that this save reached, and the rest as the previous save left them. The large padding
    // values make writing take most of a save's time, so most kills land in the middle of one.
    void aKilledSaveLeavesAWellFormedFile() {
        constexpr int PaddingKeys = 8;
        const QByteArray paddingValue(512 * 1024, 'p');
        QByteArray padding = "[Padding]\n";
        for (int i = 0; i < PaddingKeys; ++i)
            padding += "p" + QByteArray::number(i) + "=" + paddingValue + "\n";
        Seed(padding);
        // The seed makes the delays repeat from run to run, though where in a save a kill lands
        // still depends on the machine.
        QRandomGenerator generator(7);
        for (int attempt = 1; attempt <= 12; ++attempt) {
            const QList<int> before = Rounds();
            // Attempt 2 starts at 2000, so its rounds stay apart from those of attempt 1 unless
            // that child got through 1000 saves.
            const int firstRound = 1000 * attempt;
            QProcess* child = Child({u"saves"_s, QString::number(firstRound)});
            child->start();
            // The delay is counted from the child's first output, so that starting the program
            // does not use it up.
            QVERIFY(child->waitForReadyRead(30000));
            QTest::qWait(static_cast<int>(generator.bounded(1, 150)));
            child->kill();
            QVERIFY(child->waitForFinished());

            QVERIFY(IsWellFormed());
            const IniValues values = Parsed();
            for (int i = 0; i < PaddingKeys; ++i)
                QCOMPARE(values.value(u"Padding/p%1"_s.arg(i)), QString::fromLatin1(paddingValue));
            const QList<int> after = Rounds();
            // The kill came before any of these numbers changed, so there is no partly done save
            // to examine.
            if (after == before)
                continue;
            const QString shown = u"before: "_s + Joined(before) + u", after: "_s + Joined(after);
            // The first favourite is the first value of a save, so it carries the newest round
            // that reached the file.
            const int last = after.front();
            QVERIFY2(last >= firstRound, qPrintable(shown));
            qsizetype reached = 0;
            // Counts the leading values that the newest save reached. As values are saved in
            // order, those after them must all be older.
            while (reached < after.size() && after[reached] == last)
                ++reached;
            for (qsizetype i = reached; i < after.size(); ++i) {
                // In the child's first save the rest dates from before this attempt and may itself
                // be mixed, so it is compared value by value. Later the rest comes from the round
                // before: after 2002, 2002 the remaining values must be 2001.
                const int previous = last == firstRound ? before[i] : last - 1;
                QVERIFY2(after[i] == previous, qPrintable(shown));
            }
        }
    }

    // Each copy reads at start and writes all its values at close: the last closed decides.
    void ofTwoCopiesTheOneClosedLastDecides_data() {
        QTest::addColumn<bool>("firstClosesLast");
        QTest::newRow("the first started closes last") << true;
        QTest::newRow("the second started closes last") << false;
    }
    void ofTwoCopiesTheOneClosedLastDecides() {
        QFETCH(bool, firstClosesLast);
        QCOMPARE(RunChild({u"save"_s, u"1"_s}), 0);
        QProcess* first = Child({u"wait-save"_s, u"2"_s});
        QProcess* second = Child({u"wait-save"_s, u"3"_s});
        // Both copies have to report "loaded" before either is told to close, so the second cannot
        // start from what the first saved.
        for (QProcess* copy : {first, second}) {
            copy->start();
            QVERIFY(copy->waitForReadyRead(30000));
            QCOMPARE(copy->readLine().trimmed(), QByteArray("loaded"));
        }
        QProcess* closedFirst = firstClosesLast ? second : first;
        QProcess* closedLast = firstClosesLast ? first : second;
        for (QProcess* copy : {closedFirst, closedLast}) {
            copy->write("close\n");
            copy->closeWriteChannel();
            // Waiting for one copy to end before the next is told to close fixes the order of the
            // two saves.
            QVERIFY(copy->waitForFinished(30000));
            QCOMPARE(copy->exitCode(), 0);
        }
        QVERIFY(IsWellFormed());
        QCOMPARE(Rounds(), QList<int>(17, firstClosesLast ? 2 : 3));
        // Rounds() leaves this value out. Round 2 saves it as 0 and round 3 as 1, so it too shows
        // whose save came last.
        QCOMPARE(Parsed().value(u"ColorSettings/AutoCopy"_s), firstClosesLast ? u"0"_s : u"1"_s);
    }

private:
    QStringList FirstRunLoad() {
        QTemporaryDir empty;
        // The variable has to be put back before returning: damagedFiles() calls this between
        // loading and saving with its own store, and that save belongs in the test's folder.
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(empty.path()));
        IniFileStore store(u"Lumivik"_s);
        LoadedControls controls;
        LoadSettings(store, controls);
        qputenv("XDG_CONFIG_HOME", before);
        return controls.log;
    }
};

QTEST_GUILESS_MAIN(TestIniFileStore)
#include "tst_ini_file_store.moc"

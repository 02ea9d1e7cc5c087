// The real store: the INI file in the user's configuration folder, its exact texts, hand-edited
// and damaged files, refused writes, a full disk, a save cut off by a kill, and two copies saving
// in turn.
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "numbered_controls.h"
#include "settings/qsettings_store.h"

using namespace lumivik;
using namespace Qt::StringLiterals;

namespace {

const QString App = u"Lumivik"_s;
using Values = QMap<QString, QString>;

// Records what loading hands to the controls, to compare with a first run.
struct LoadedControls : test::NumberedControls {
    LoadedControls() : NumberedControls(0) {}
    QStringList log;
    void SetFavourite(int index, PackedColour colour) override {
        log << u"favourite %1=%2"_s.arg(index).arg(colour);
    }
    void MakeCurrent(PackedColour colour) override { log << u"current=%1"_s.arg(colour); }
    void SetAutoCopy(int value) override { log << u"autocopy=%1"_s.arg(value); }
    void SetOption(CodeOption option, bool selected) override {
        log << u"option %1=%2"_s.arg(static_cast<int>(option)).arg(selected);
    }
    void SetDigitCount(const QString& text) override { log << u"digits="_s + text; }
};

// Controls that hold what loading gives them, as a window does, and take changes by key.
struct HeldControls : SavedControls {
    std::array<PackedColour, SavedFavouriteCount> favourites{};
    std::array<QString, SavedFavouriteCount> names{};
    PackedColour current = 0;
    int autoCopy = 0;
    std::array<bool, 4> options{};
    QString digits;

    PackedColour Favourite(int index) const override { return favourites.at(std::size_t(index)); }
    void SetFavourite(int index, PackedColour colour) override {
        favourites.at(std::size_t(index)) = colour;
    }
    QString FavouriteName(int index) const override { return names.at(std::size_t(index)); }
    void SetFavouriteName(int index, const QString& name) override {
        names.at(std::size_t(index)) = name;
    }
    PackedColour CurrentColour() const override { return current; }
    void MakeCurrent(PackedColour colour) override { current = colour; }
    int AutoCopy() const override { return autoCopy; }
    void SetAutoCopy(int value) override { autoCopy = value; }
    bool Option(CodeOption option) const override { return options.at(std::size_t(option)); }
    void SetOption(CodeOption option, bool selected) override {
        if (selected)
            options.fill(false);
        options.at(std::size_t(option)) = selected;
    }
    QString DigitCount() const override { return digits; }
    void SetDigitCount(const QString& text) override { digits = text; }

    // "favourite 3=7003", "current=65280", "autocopy=0", "option 3", "digits=8"; ";" between.
    void Change(const QString& changes) {
        for (const QString& change : changes.split(u';', Qt::SkipEmptyParts)) {
            const QString what = change.section(u'=', 0, 0);
            const int value = change.section(u'=', 1).toInt();
            if (what.startsWith(u"favourite "_s))
                SetFavourite(what.mid(10).toInt(), value);
            else if (what == u"current"_s)
                current = value;
            else if (what == u"autocopy"_s)
                autoCopy = value;
            else if (what.startsWith(u"option "_s))
                SetOption(static_cast<CodeOption>(what.mid(7).toInt()), true);
            else if (what == u"digits"_s)
                digits = change.section(u'=', 1);
            else
                QFAIL(qPrintable(u"unknown change "_s + change));
        }
    }
};

// The file's values as a save of these controls writes them.
Values TextsOf(const SavedControls& controls) {
    struct Recorder : SettingsStore {
        Values values;
        QString ReadSetting(const QString&, const QString&, const QString&,
                            const QString& defaultText) override {
            return defaultText;
        }
        void WriteSettings(const QString&, const QList<SettingText>& texts) override {
            for (const SettingText& entry : texts)
                values.insert(entry.section + u'/' + entry.key, entry.text);
        }
        void KeepUnusable(const QString&) override {}
        QStringList TakeNotes() override { return {}; }
        QString SettingsFile(const QString&) const override { return {}; }
        QList<SettingChange> TakeOthersChanges(const QString&, const QStringList&) override {
            return {};
        }
    } recorder;
    SaveSettings(recorder, controls);
    return recorder.values;
}

QString Joined(const QList<int>& numbers) {
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(u' ');
}

// Changes as "section/key: before>after", in order of keys.
QStringList Told(const QList<SettingChange>& changes) {
    QStringList told;
    for (const SettingChange& change : changes)
        told << change.section + u'/' + change.key + u": "_s + change.before + u'>' + change.after;
    told.sort();
    return told;
}

QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A tmpfs mounted for one test and unmounted when it ends, however it ends.
struct SmallDisk {
    QByteArray where;
    bool mounted = false;
    ~SmallDisk() {
        if (mounted && ::umount(where.constData()) != 0)
            ::umount2(where.constData(), MNT_DETACH);
    }
};

qint64 FreeBytes(const QString& path) {
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}

} // namespace

class TestQSettingsStore : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> config_;
    QString home_; // XDG_CONFIG_HOME of this test and of its children
    QString Folder() const { return home_ + u"/Lumivik"_s; }
    QString File() const { return Folder() + u"/Lumivik.ini"_s; }

    void Seed(const QByteArray& content) {
        QVERIFY(QDir().mkpath(Folder()));
        QFile file(File());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    QByteArray Content() const { return ReadAll(File()); }
    // The file as QSettings reads it, from a copy: QSettings keeps what it read of a file for
    // as long as its size and time stay the same, and a child may save within one millisecond.
    Values Parsed() const {
        QTemporaryDir scratch;
        const QString copy = scratch.path() + u"/copy.ini"_s;
        if (!QFile::copy(File(), copy))
            return {};
        QSettings file(copy, QSettings::IniFormat);
        Values values;
        for (const QString& key : file.allKeys())
            values.insert(key, file.value(key).toString());
        return values;
    }
    // Whole: QSettings reads it without a format error and, saving it again, writes the very
    // same bytes, so nothing is cut off or garbled.
    bool IsWellFormed() const {
        const QByteArray content = Content();
        QTemporaryDir scratch;
        const QString copy = scratch.path() + u"/copy.ini"_s;
        QFile file(copy);
        if (content.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(content) != content.size())
            return false;
        file.close();
        QSettings settings(copy, QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        if (keys.isEmpty() || settings.status() != QSettings::NoError)
            return false;
        settings.setValue(keys.front(), settings.value(keys.front()));
        settings.sync();
        return settings.status() == QSettings::NoError && ReadAll(copy) == content;
    }
    // The round that wrote each of the saved values, in saving order (booleans left out).
    QList<int> Rounds() const {
        const Values values = Parsed();
        QList<int> rounds;
        for (int i = 0; i < 15; ++i)
            rounds << (values.value(u"ColorFavorites/%1"_s.arg(i)).toInt() - i) / 100;
        rounds << values.value(u"ColorSettings/Current Color"_s).toInt();
        rounds << values.value(u"ColorSettings/Number of Characters"_s).toInt();
        return rounds;
    }

    QProcess* Child(const QStringList& arguments) {
        auto* child = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, home_);
        child->setProcessEnvironment(environment);
        child->setProgram(QStringLiteral(SETTINGS_CHILD));
        child->setArguments(arguments);
        return child;
    }
    // A running copy that has loaded the settings and saves the given value when told "close";
    // none if it did not load.
    QProcess* LoadedCopy(const QString& value) {
        QProcess* copy = Child({u"wait-save"_s, value});
        copy->start();
        if (!copy->waitForReadyRead(30000) || copy->readLine().trimmed() != QByteArray("loaded"))
            return nullptr;
        return copy;
    }
    // Runs a child to its end; its exit code.
    int RunChild(QProcess* child) {
        child->start();
        if (!child->waitForFinished(30000) || child->exitStatus() != QProcess::NormalExit)
            return -1;
        return child->exitCode();
    }
    int RunChild(const QStringList& arguments) { return RunChild(Child(arguments)); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(App); }

    void init() {
        config_ = std::make_unique<QTemporaryDir>();
        QVERIFY(config_->isValid());
        home_ = config_->path();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_));
    }

    // A separate program, so that QSettings finds the folder as at any start.
    void theFileIsTheApplicationsIniInTheUsersFolder_data() {
        QTest::addColumn<bool>("xdgConfigHome");
        QTest::addColumn<QString>("file"); // under the test's folder
        QTest::newRow("XDG_CONFIG_HOME") << true << u"Lumivik/Lumivik.ini"_s;
        QTest::newRow("~/.config by default") << false << u"home/.config/Lumivik/Lumivik.ini"_s;
    }
    void theFileIsTheApplicationsIniInTheUsersFolder() {
        QFETCH(bool, xdgConfigHome);
        QFETCH(QString, file);
        QProcess* child = Child({u"save"_s, u"1"_s});
        QProcessEnvironment environment = child->processEnvironment();
        if (!xdgConfigHome) {
            environment.remove(u"XDG_CONFIG_HOME"_s);
            environment.insert(u"HOME"_s, home_ + u"/home"_s);
        }
        child->setProcessEnvironment(environment);
        QCOMPARE(RunChild(child), 0);
        QStringList files;
        QDirIterator it(home_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(home_).relativeFilePath(it.next());
        QCOMPARE(files, QStringList{file});
        QVERIFY(ReadAll(home_ + u'/' + file).contains("[ColorFavorites]\n0=100\n"));
    }

    void eachApplicationHasItsOwnFile() {
        QSettingsStore store;
        store.WriteSettings(u"Other"_s, {{u"ColorSettings"_s, u"Current Color"_s, u"65280"_s}});
        store.WriteSettings(u"Other"_s, {{u"ColorFavorites"_s, u"0"_s, u"8388608"_s}});
        QVERIFY(!QFile::exists(File()));
        QCOMPARE(ReadAll(Folder() + u"/Other.ini"_s),
                 QByteArray("[ColorFavorites]\n0=8388608\n\n"
                            "[ColorSettings]\nCurrent%20Color=65280\n"));
    }

    // What the e2e scenarios and a person reading the file see: percent-encoded blanks in keys,
    // both sections, plain values, keys in QSettings' order.
    void theFirstCloseWritesTheTwentyTwoTexts() {
        QSettingsStore store;
        SaveSettings(store, test::NumberedControls(3));
        QCOMPARE(Content(), QByteArray("[ColorFavorites]\n"
                                       "0=300\n1=301\n10=310\n11=311\n12=312\n13=313\n14=314\n"
                                       "2=302\n3=303\n4=304\n5=305\n6=306\n7=307\n8=308\n9=309\n"
                                       "\n"
                                       "[ColorSettings]\n"
                                       "AutoCopy=1\n"
                                       "Current%20Color=3\n"
                                       "Decimal=False\n"
                                       "Hexadecimal=False\n"
                                       "Html=False\n"
                                       "Number%20of%20Characters=3\n"
                                       "VB=True\n"));
    }

    // A hand-added comment, which a rewrite by QSettings would drop, survives a close that
    // changed nothing; a close that changed something saves it.
    void aCloseThatChangesNothingRewritesNothing() {
        QSettingsStore store;
        SaveSettings(store, test::NumberedControls(3));
        Seed("; kept by hand\n" + Content());
        const QByteArray edited = Content();
        SaveSettings(store, test::NumberedControls(3));
        QCOMPARE(Content(), edited);
        SaveSettings(store, test::NumberedControls(4));
        QVERIFY(IsWellFormed());
        QCOMPARE(Rounds(), QList<int>(17, 4));
    }

    void textsComeBackAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("signed decimal") << u"-2147483643"_s;
        QTest::newRow("empty is not missing") << u""_s;
        QTest::newRow("Boolean") << u"True"_s;
        QTest::newRow("Swedish letters") << u"Slumpa färg"_s;
        QTest::newRow("a comma") << u"a, b"_s;
        QTest::newRow("a leading @") << u"@Invalid()"_s;
        QTest::newRow("a variant's form") << u"@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)"_s;
        QTest::newRow("blanks at the ends") << u"  8 \t"_s;
        QTest::newRow("quotes") << u"\"8\""_s;
        QTest::newRow("one quote") << u"\""_s;
        QTest::newRow("backslashes") << u"a\\n\\"_s;
        QTest::newRow("line breaks") << u"1\n[ColorSettings]\r\nVB=True"_s;
        QTest::newRow("equals signs and brackets") << u"=[x]=;#"_s;
        QTest::newRow("control characters") << QChar(1) + u"a"_s + QChar(0) + u"b"_s + QChar(0x1f);
    }
    void textsComeBackAsWritten() {
        QFETCH(QString, text);
        QSettingsStore store;
        store.WriteSettings(App, {{u"ColorSettings"_s, u"Number of Characters"_s, text}});
        const QString read =
            store.ReadSetting(App, u"ColorSettings"_s, u"Number of Characters"_s, u"6"_s);
        QCOMPARE(read, text);
        QVERIFY(!read.isNull());
        QCOMPARE(Parsed(), Values({{u"ColorSettings/Number of Characters"_s, text}}));
        QVERIFY(IsWellFormed());
    }

    void whatIsNotStoredReadsAsTheDefault() {
        // The organisation's file is no fallback: only the application's own file counts.
        QVERIFY(QDir().mkpath(home_));
        QFile organisation(home_ + u"/Lumivik.ini"_s);
        QVERIFY(organisation.open(QIODevice::WriteOnly));
        organisation.write("[ColorSettings]\nVB=True\n");
        organisation.close();

        QSettingsStore store;
        QCOMPARE(store.ReadSetting(App, u"ColorSettings"_s, u"AutoCopy"_s, u"1"_s), u"1"_s);
        store.WriteSettings(App, {{u"ColorSettings"_s, u"AutoCopy"_s, u"0"_s}});
        QCOMPARE(store.ReadSetting(App, u"ColorSettings"_s, u"VB"_s, u"False"_s), u"False"_s);
        QCOMPARE(store.ReadSetting(App, u"ColorFavorites"_s, u"AutoCopy"_s, u"x"_s), u"x"_s);
        QCOMPARE(store.ReadSetting(u"Other"_s, u"ColorSettings"_s, u"AutoCopy"_s, u"1"_s), u"1"_s);
        QCOMPARE(store.ReadSetting(App, u"ColorSettings"_s, u"AutoCopy"_s, u"1"_s), u"0"_s);
    }

    // What a person editing the file would type, as QSettings reads it. A value that QSettings
    // takes for a list or a type of its own is no text: ReadSetting refuses it and loading uses
    // the default.
    void handEditedLines_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text"); // null: no text
        QTest::addColumn<bool>("loads");
        const QString noText;
        QTest::newRow("blanks around the equals sign")
            << QByteArray("[ColorSettings]\nVB = True \n") << u"True"_s << true;
        QTest::newRow("Windows line ends")
            << QByteArray("[ColorSettings]\r\nVB=False\r\n") << u"False"_s << true;
        QTest::newRow("quotes") << QByteArray("[ColorSettings]\nVB=\"True\"\n") << u"True"_s
                                << true;
        QTest::newRow("a list is no text")
            << QByteArray("[ColorSettings]\nVB=True, False\n") << noText << false;
        QTest::newRow("a quoted list is one text")
            << QByteArray("[ColorSettings]\nVB=\"True, False\"\n") << u"True, False"_s << false;
        QTest::newRow("a damaged variant is no text")
            << QByteArray("[ColorSettings]\nVB=@Variant(x)\n") << noText << false;
        QTest::newRow("a rectangle is no text")
            << QByteArray("[ColorSettings]\nVB=@Rect(1 2 3 4)\n") << noText << false;
        QTest::newRow("a byte array is its text")
            << QByteArray("[ColorSettings]\nVB=@ByteArray(True)\n") << u"True"_s << true;
        QTest::newRow("comments and blank lines")
            << QByteArray("; saved\n\n[ColorSettings]\n; x\nVB=True\n") << u"True"_s << true;
        QTest::newRow("a # line is passed over")
            << QByteArray("[ColorSettings]\n# x\nVB=True\n") << u"True"_s << true;
        QTest::newRow("the last of two wins")
            << QByteArray("[ColorSettings]\nVB=True\n[ColorSettings]\nVB=False\n") << u"False"_s
            << true;
        QTest::newRow("in another section")
            << QByteArray("[Other]\nVB=True\n") << u"default"_s << true;
        QTest::newRow("no line end at the end")
            << QByteArray("[ColorSettings]\nVB=True") << u"True"_s << true;
    }
    void handEditedLines() {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(bool, loads);
        Seed(content);
        QSettingsStore store;
        if (text.isNull()) {
            QVERIFY_THROWS_EXCEPTION(SettingsStoreError, store.ReadSetting(App, u"ColorSettings"_s,
                                                                           u"VB"_s, u"default"_s));
        } else {
            QCOMPARE(store.ReadSetting(App, u"ColorSettings"_s, u"VB"_s, u"default"_s), text);
        }
        LoadedControls controls;
        const QStringList unloadable = LoadSettings(store, controls);
        QCOMPARE(unloadable, loads ? QStringList() : QStringList{u"VB"_s});
        QVERIFY(controls.log.contains(u"option 3=%1"_s.arg(loads && text == u"True"_s)));
    }

    void aKeyWithABlankCanBeTypedEitherWay() {
        Seed("[ColorSettings]\nNumber of Characters=8\nCurrent%20Color=255\n");
        QSettingsStore store;
        QCOMPARE(store.ReadSetting(App, u"ColorSettings"_s, u"Number of Characters"_s, u"6"_s),
                 u"8"_s);
        QCOMPARE(store.ReadSetting(App, u"ColorSettings"_s, u"Current Color"_s, u"0"_s), u"255"_s);
    }

    // Loading goes through such a file in reasonable time, with defaults for everything it
    // cannot use, and the next save leaves a well-formed file that holds the saved values. A
    // file that held something unusable is kept once, byte for byte, beside the new one.
    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("unloadable");
        QTest::addColumn<QStringList>("loaded"); // what differs from a first run
        QTest::addColumn<bool>("kept");
        QByteArray random(1000 * 1000, '\0');
        QRandomGenerator generator(20240611);
        for (char& c : random)
            c = static_cast<char>(generator.generate());
        QByteArray lines;
        for (int i = 0; i < 8000; ++i)
            lines += "[Section" + QByteArray::number(i % 97) + "]\nkey" + QByteArray::number(i) +
                     "=" + QByteArray(100, 'x') + "\n";
        QTest::newRow("text garbage") << QByteArray("[ColorSett\n=\n==]]\n\\\\\\\n[\n%%%=\x7f\n")
                                      << QStringList() << QStringList() << true;
        // QSettings takes a section line without its "]" for the section all the same.
        QTest::newRow("garbage around our values")
            << QByteArray("\x01\x02[[[\n[ColorSettings]\nAutoCopy=banana\nVB=True\n"
                          "[ColorFavorites\n3=255\n[ColorFavorites]\x01\n4=\xff\xfe\n")
            << QStringList{u"4"_s, u"AutoCopy"_s}
            << QStringList{u"favourite 3=255"_s, u"option 3=1"_s} << true;
        QTest::newRow("1 MiB of zero bytes")
            << QByteArray(1 << 20, '\0') << QStringList() << QStringList() << true;
        QTest::newRow("1 MB of random bytes") << random << QStringList() << QStringList() << true;
        QTest::newRow("900 kB of well-formed lines")
            << lines << QStringList() << QStringList() << false;
        QTest::newRow("one value of 900 kB")
            << "[ColorSettings]\nCurrent%20Color=" + QByteArray(900 * 1000, '7') + "\n"
            << QStringList{u"Current Color"_s} << QStringList() << true;
        QTest::newRow("a value that loads")
            << QByteArray("[ColorSettings]\nVB=True\n") << QStringList()
            << QStringList{u"option 3=1"_s} << false;
    }
    void damagedFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, unloadable);
        QFETCH(QStringList, loaded);
        QFETCH(bool, kept);
        Seed(content);
        QSettingsStore store;
        LoadedControls controls;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(LoadSettings(store, controls), unloadable);
        QVERIFY2(timer.elapsed() < 5000, QByteArray::number(timer.elapsed()).constData());
        QStringList expected = FirstRunLoad();
        for (const QString& entry : loaded) {
            const QString what = entry.section(u'=', 0, 0) + u'=';
            for (QString& line : expected) {
                if (line.startsWith(what))
                    line = entry;
            }
        }
        QCOMPARE(controls.log, expected);
        QCOMPARE(store.TakeNotes(), QStringList());

        timer.restart();
        SaveSettings(store, test::NumberedControls(5));
        QVERIFY2(timer.elapsed() < 10000, QByteArray::number(timer.elapsed()).constData());
        QVERIFY(IsWellFormed());
        QCOMPARE(Rounds(), QList<int>(17, 5));
        const QStringList notes = store.TakeNotes();
        if (kept) {
            QCOMPARE(ReadAll(File() + u".bak"_s), content);
            QCOMPARE(notes.size(), 1);
            QVERIFY2(notes.front().contains(u"Lumivik.ini.bak"_s), qPrintable(notes.front()));
        } else {
            QVERIFY(!QFile::exists(File() + u".bak"_s));
            QCOMPARE(notes, QStringList());
        }
        // Once: the file written now is one this program can read.
        const QByteArray saved = Content();
        SaveSettings(store, test::NumberedControls(6));
        QCOMPARE(Rounds(), QList<int>(17, 6));
        QCOMPARE(store.TakeNotes(), QStringList());
        if (kept)
            QCOMPARE(ReadAll(File() + u".bak"_s), content);
    }

    // The store refuses: the save stops with an error and the old file stays as it was. Others
    // may enter the folders and read the file; a read-only file is refused even where its
    // folder would take a new one. A line QSettings cannot read, in a section nothing has read
    // before, makes QSettings' status say FormatError instead of AccessError for that write.
    void aRefusedSaveLeavesTheOldFile_data() {
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<QByteArray>("extraLine"); // added to [ColorSettings] by hand
        QTest::addColumn<QStringList>("command");
        const QStringList save{u"save"_s, u"2"_s};
        QTest::newRow("read-only folder") << false << QByteArray() << save;
        QTest::newRow("read-only file") << true << QByteArray() << save;
        QTest::newRow("one write to a read-only file with a line QSettings cannot read")
            << true << QByteArray("# edited by hand\n")
            << QStringList{u"write"_s, u"ColorSettings"_s, u"VB"_s, u"True"_s};
    }
    void aRefusedSaveLeavesTheOldFile() {
        QFETCH(bool, folderWritable);
        QFETCH(QByteArray, extraLine);
        QFETCH(QStringList, command);
        QCOMPARE(RunChild({u"save"_s, u"1"_s}), 0);
        Seed(Content().replace("[ColorSettings]\n", QByteArray("[ColorSettings]\n" + extraLine)));
        const QByteArray old = Content();
        QVERIFY(old.contains("VB=False\n"));
        const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        const auto writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        QVERIFY(QFile::setPermissions(home_, readable | enterable | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(
            Folder(), readable | enterable | (folderWritable ? writable : QFile::Permissions())));
        QVERIFY(QFile::setPermissions(File(), readable));
        QProcess* child = Child(command + QStringList{u"--as-nobody"_s});
        const int exitCode = RunChild(child);
        const QByteArray errors = child->readAllStandardError();
        QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(exitCode, 1);
        QVERIFY2(errors.contains("could not be written"), errors.constData());
        QCOMPARE(Content(), old);
    }

    // A real full disk: a tiny tmpfs, filled up to the given room. Where the new file does not
    // fit, the save is refused and the old file stays byte for byte; QSettings by itself would
    // put a cut-off or empty file in place there. Where it fits, the save goes through.
    void aFullDiskRefusesTheSave_data() {
        QTest::addColumn<bool>("firstRun"); // no old file
        QTest::addColumn<int>("padding");   // bytes of an extra value in the old file
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no room at all") << false << 0 << qint64(0) << true;
        QTest::newRow("room for the lock file only") << false << 0 << qint64(4096) << true;
        QTest::newRow("room for part of a large file") << false << 20000 << qint64(8192) << true;
        QTest::newRow("room enough") << false << 20000 << qint64(512 * 1024) << false;
        // What the write needs is the new file and a little more, not a multiple of it.
        QTest::newRow("a first run with 64 KiB free") << true << 0 << qint64(64 * 1024) << false;
        QTest::newRow("a small file with 64 KiB free") << false << 0 << qint64(64 * 1024) << false;
    }
    void aFullDiskRefusesTheSave() {
        QFETCH(bool, firstRun);
        QFETCH(int, padding);
        QFETCH(qint64, room);
        QFETCH(bool, refused);
        SmallDisk disk;
        disk.where = QFile::encodeName(home_ + u"/disk"_s);
        QVERIFY(QDir().mkpath(home_ + u"/disk"_s));
        // A mount namespace of this process's own keeps the tmpfs away from the rest of the
        // system even if the test dies before unmounting.
        if (::unshare(CLONE_NEWNS) == 0)
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        if (::mount("tmpfs", disk.where.constData(), "tmpfs", 0, "size=1m,mode=0755") != 0)
            QSKIP(qPrintable(u"a full disk needs a tmpfs, and mounting one was refused (%1); run "
                             "as root where mounts are allowed"_s.arg(
                                 QString::fromLocal8Bit(std::strerror(errno)))));
        disk.mounted = true;
        home_ += u"/disk"_s;

        if (padding > 0)
            Seed("[Padding]\np=" + QByteArray(padding, 'p') + "\n");
        QVERIFY(QDir().mkpath(Folder()));
        if (!firstRun)
            QCOMPARE(RunChild({u"save"_s, u"1"_s}), 0);
        const QByteArray old = Content();
        QFile filler(home_ + u"/filler"_s);
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const qint64 fill = FreeBytes(home_) - room;
        QVERIFY(fill >= 0);
        QCOMPARE(filler.write(QByteArray(fill, 'f')), fill);
        QVERIFY(filler.flush());
        filler.close();
        QCOMPARE(FreeBytes(home_), room);

        QProcess* child = Child({u"save"_s, u"2"_s});
        const int exitCode = RunChild(child);
        const QByteArray errors = child->readAllStandardError();
        if (refused) {
            QCOMPARE(exitCode, 1);
            QVERIFY2(errors.contains("could not be written"), errors.constData());
            QCOMPARE(Content(), old);
        } else {
            QVERIFY2(exitCode == 0, errors.constData());
            QVERIFY(IsWellFormed());
            QCOMPARE(Rounds(), QList<int>(17, 2));
        }
        // Neither a temporary file nor the lock is left to take up room.
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden),
                 refused && firstRun ? QStringList() : QStringList{u"Lumivik.ini"_s});
    }

    // A save killed at any moment leaves the old file or the new one, whole: every value of the
    // same save, and the rest of the file as it was. The padding values make writing take most
    // of a save's time, so most kills land in the middle of one.
    void aKilledSaveLeavesTheOldFileOrTheNew() {
        constexpr int PaddingKeys = 8;
        const QByteArray paddingValue(100 * 1024, 'p');
        QByteArray padding = "[Padding]\n";
        for (int i = 0; i < PaddingKeys; ++i)
            padding += "p" + QByteArray::number(i) + "=" + paddingValue + "\n";
        Seed(padding);
        QRandomGenerator generator(7);
        for (int attempt = 1; attempt <= 12; ++attempt) {
            const QList<int> before = Rounds();
            const int firstRound = 1000 * attempt;
            QProcess* child = Child({u"saves"_s, QString::number(firstRound)});
            child->start();
            QVERIFY(child->waitForReadyRead(30000));
            QTest::qWait(static_cast<int>(generator.bounded(1, 150)));
            child->kill();
            QVERIFY(child->waitForFinished());

            QVERIFY(IsWellFormed());
            const Values values = Parsed();
            for (int i = 0; i < PaddingKeys; ++i)
                QCOMPARE(values.value(u"Padding/p%1"_s.arg(i)), QString::fromLatin1(paddingValue));
            const QList<int> after = Rounds();
            const QString shown = u"before: "_s + Joined(before) + u", after: "_s + Joined(after);
            QVERIFY2(after == before || (after.front() >= firstRound &&
                                         after == QList<int>(after.size(), after.front())),
                     qPrintable(shown));
        }
    }

    // Two copies closing at the same moment: the file is whole and holds all the values of one
    // of them, and neither reports a failure. The padding makes each save long enough for the
    // two to overlap.
    void twoCopiesClosingAtOnceLeaveOneCopysValues() {
        const QByteArray padding = "[Padding]\np=" + QByteArray(900 * 1024, 'p') + "\n";
        for (int attempt = 0; attempt < 15; ++attempt) {
            Seed(padding);
            QCOMPARE(RunChild({u"save"_s, u"1"_s}), 0);
            QProcess* first = LoadedCopy(u"2"_s);
            QProcess* second = LoadedCopy(u"3"_s);
            QVERIFY(first && second);
            // QProcess sends what is written only from its event loop or a wait.
            for (QProcess* copy : {first, second})
                copy->write("close\n");
            for (QProcess* copy : {first, second})
                QVERIFY(copy->waitForBytesWritten(30000));
            for (QProcess* copy : {first, second}) {
                QVERIFY(copy->waitForFinished(30000));
                const QByteArray errors = copy->readAllStandardError();
                QVERIFY2(copy->exitCode() == 0 && errors.isEmpty(), errors.constData());
            }
            QVERIFY(IsWellFormed());
            const QList<int> rounds = Rounds();
            QVERIFY2(rounds == QList<int>(17, 2) || rounds == QList<int>(17, 3),
                     qPrintable(Joined(rounds)));
            QCOMPARE(Parsed().value(u"Padding/p"_s).size(), 900 * 1024);
            delete first;
            delete second;
        }
    }

    // A lock file that names no live process, as a copy killed while saving leaves it, holds
    // nothing up: the save goes through at once and leaves no lock behind.
    // A copy killed while it removed such a lock leaves its removal lock (<file>.lock.rmlock)
    // beside it as well, empty when the kill came before it held a process id.
    void aStaleLockHoldsNothingUp_data() {
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<std::optional<QByteArray>>("removalLock");
        const QByteArray deadHere =
            "4999999\nlumivik\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        QTest::newRow("empty, killed before it held a process id")
            << QByteArray() << std::optional<QByteArray>();
        QTest::newRow("a process id that is not running")
            << QByteArray("2147483646\nlumivik\n\n") << std::optional<QByteArray>();
        QTest::newRow("no process id") << QByteArray("lumivik\n") << std::optional<QByteArray>();
        QTest::newRow("a process of this host that is gone, an empty removal lock")
            << deadHere << std::optional<QByteArray>(QByteArray());
        QTest::newRow("a process of this host that is gone, a removal lock of one gone too")
            << deadHere << std::optional<QByteArray>(deadHere);
        QTest::newRow("empty, an empty removal lock")
            << QByteArray() << std::optional<QByteArray>(QByteArray());
    }
    void aStaleLockHoldsNothingUp() {
        QFETCH(QByteArray, lock);
        QFETCH(std::optional<QByteArray>, removalLock);
        QCOMPARE(RunChild({u"save"_s, u"1"_s}), 0);
        QFile lockFile(File() + u".lock"_s);
        QVERIFY(lockFile.open(QIODevice::WriteOnly));
        QCOMPARE(lockFile.write(lock), lock.size());
        lockFile.close();
        if (removalLock) {
            QFile removal(File() + u".lock.rmlock"_s);
            QVERIFY(removal.open(QIODevice::WriteOnly));
            QCOMPARE(removal.write(*removalLock), removalLock->size());
        }
        QElapsedTimer timer;
        timer.start();
        QProcess* child = Child({u"save"_s, u"2"_s});
        const int exitCode = RunChild(child);
        QVERIFY2(exitCode == 0, child->readAllStandardError().constData());
        QVERIFY2(timer.elapsed() < 3000, QByteArray::number(timer.elapsed()).constData());
        QCOMPARE(Rounds(), QList<int>(17, 2));
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"Lumivik.ini"_s});
    }

    // A live copy holding the lock is waited for about a second; then the save is reported as
    // not done, in one line, and the file stays as it was.
    void aLockHeldByALiveCopyIsWaitedForBriefly() {
        QCOMPARE(RunChild({u"save"_s, u"1"_s}), 0);
        const QByteArray old = Content();
        QLockFile held(File() + u".lock"_s);
        QVERIFY(held.tryLock(0));
        QElapsedTimer timer;
        timer.start();
        QProcess* child = Child({u"save"_s, u"2"_s});
        const int exitCode = RunChild(child);
        const QByteArray errors = child->readAllStandardError();
        QVERIFY2(timer.elapsed() < 4000, QByteArray::number(timer.elapsed()).constData());
        QCOMPARE(exitCode, 1);
        QCOMPARE(errors.count('\n'), 1);
        QVERIFY2(errors.contains("could not be written") &&
                     errors.contains(QByteArray::number(QCoreApplication::applicationPid())),
                 errors.constData());
        QCOMPARE(Content(), old);
    }

    // A removal lock that a live copy holds is that copy's to finish with, even beside a lock
    // of a process that is gone: the save waits as for a held lock and leaves both alone.
    void aRemovalLockOfALiveCopyIsLeftToIt() {
        QCOMPARE(RunChild({u"save"_s, u"1"_s}), 0);
        const QByteArray old = Content();
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        // Qt takes a process of another name for one that has ended and reused its id.
        const QByteArray removalLock =
            QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + "\n" + host +
            "\n";
        for (const auto& [name, content] :
             {std::pair{u".lock"_s, QByteArray("4999999\nlumivik\n" + host + "\n")},
              std::pair{u".lock.rmlock"_s, removalLock}}) {
            QFile file(File() + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        QProcess* child = Child({u"save"_s, u"2"_s});
        QCOMPARE(RunChild(child), 1);
        QCOMPARE(Content(), old);
        QCOMPARE(ReadAll(File() + u".lock.rmlock"_s), removalLock);
    }

    // A settings file kept as a link, as dotfile managers keep it, stays one: a save writes the
    // file it names, also one that is not there yet, and refuses where its folder is missing.
    void aLinkAsTheSettingsFileStaysALink_data() {
        QTest::addColumn<QString>("linked"); // "@" the configuration folder
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("saved");
        QTest::newRow("to a file") << u"@/dots/Lumivik.ini"_s << true << true;
        QTest::newRow("to a file not there yet") << u"@/dots/Lumivik.ini"_s << false << true;
        QTest::newRow("relative, to a file not there yet")
            << u"../dots/Lumivik.ini"_s << false << true;
        QTest::newRow("to a file in a folder that is not there")
            << u"@/gone/Lumivik.ini"_s << false << false;
    }
    void aLinkAsTheSettingsFileStaysALink() {
        QFETCH(QString, linked);
        QFETCH(bool, existing);
        QFETCH(bool, saved);
        QVERIFY(QDir().mkpath(Folder()));
        QVERIFY(QDir().mkpath(home_ + u"/dots"_s));
        const QString target = home_ + u"/dots/Lumivik.ini"_s;
        if (existing) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("[Other]\nkept=1\n") > 0);
        }
        const QByteArray link = QFile::encodeName(QString(linked).replace(u"@"_s, home_));
        QCOMPARE(::symlink(link.constData(), QFile::encodeName(File()).constData()), 0);
        QProcess* child = Child({u"save"_s, u"1"_s});
        const int exitCode = RunChild(child);
        const QByteArray errors = child->readAllStandardError();
        QByteArray now(4096, '\0');
        const ssize_t length =
            ::readlink(QFile::encodeName(File()).constData(), now.data(), size_t(now.size()));
        QVERIFY2(length > 0, "the link is gone");
        QCOMPARE(now.left(length), link);
        if (saved) {
            QVERIFY2(exitCode == 0, errors.constData());
            QCOMPARE(Rounds(), QList<int>(17, 1));
            QCOMPARE(Parsed().value(u"Other/kept"_s), existing ? u"1"_s : QString());
        } else {
            QCOMPARE(exitCode, 1);
            const QByteArray why =
                "the folder " + QFile::encodeName(home_) + "/gone does not exist";
            QVERIFY2(errors.contains(why), errors.constData());
            QVERIFY(!QFileInfo::exists(home_ + u"/gone"_s));
        }
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{u"Lumivik.ini"_s});
    }

    // A file above 1 MiB is no file this program wrote: nothing of it is loaded, one note says
    // why, and the close neither parses it nor keeps any of it but the copy beside it.
    void aFileAboveOneMebibyteIsNotLoaded() {
        const QByteArray content =
            "[ColorSettings]\nAutoCopy=0\nVB=True\n[Padding]\np=" + QByteArray(8 << 20, 'p') + "\n";
        Seed(content);
        QSettingsStore store;
        LoadedControls controls;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(LoadSettings(store, controls), QStringList());
        QCOMPARE(controls.log, FirstRunLoad());
        const QStringList notes = store.TakeNotes();
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes.front().contains(u"larger than 1 MiB"_s), qPrintable(notes.front()));
        SaveSettings(store, test::NumberedControls(2));
        QVERIFY2(timer.elapsed() < 2000, QByteArray::number(timer.elapsed()).constData());
        QCOMPARE(Rounds(), QList<int>(17, 2));
        QCOMPARE(Parsed().size(), 22);
        QCOMPARE(ReadAll(File() + u".bak"_s), content);
        QCOMPARE(store.TakeNotes().size(), 1);
    }

    // What is not a regular file is never opened: a FIFO would hang the program in open() for
    // ever. Every key takes its default, one note says so, and the close writes nothing there.
    // A file or folder that cannot be read is said once too.
    void aSettingsPathThatCannotBeReadGivesTheDefaults_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("said");
        QTest::addColumn<bool>("saved");
        QTest::newRow("a FIFO") << u"fifo"_s << QByteArray("not a regular file") << false;
        QTest::newRow("a folder") << u"folder"_s << QByteArray("it is a folder") << false;
        QTest::newRow("another user's file")
            << u"private"_s << QByteArray("could not be read") << true;
    }
    void aSettingsPathThatCannotBeReadGivesTheDefaults() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, said);
        QFETCH(bool, saved);
        QVERIFY(QDir().mkpath(Folder()));
        QStringList asNobody;
        if (kind == u"fifo"_s) {
            QCOMPARE(::mkfifo(QFile::encodeName(File()).constData(), 0600), 0);
        } else if (kind == u"folder"_s) {
            QVERIFY(QDir().mkpath(File()));
        } else {
            if (::geteuid() != 0)
                QSKIP("another user's file needs root to make");
            Seed("[ColorSettings]\nAutoCopy=0\n");
            QVERIFY(QFile::setPermissions(File(), QFile::ReadOwner | QFile::WriteOwner));
            const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                  QFile::ExeOther;
            QVERIFY(QFile::setPermissions(home_, everyone));
            QVERIFY(QFile::setPermissions(Folder(), everyone | QFile::WriteOther));
            asNobody << u"--as-nobody"_s;
        }
        QProcess* child = Child(QStringList{u"wait-save"_s, u"2"_s} + asNobody);
        child->start();
        QVERIFY2(child->waitForReadyRead(5000), "loading hangs");
        QCOMPARE(child->readLine().trimmed(), QByteArray("loaded"));
        const QByteArray loadErrors = child->readAllStandardError();
        QCOMPARE(loadErrors.count('\n'), 1);
        QVERIFY2(loadErrors.contains(said) && loadErrors.contains("defaults"),
                 loadErrors.constData());
        child->write("close\n");
        child->closeWriteChannel();
        QVERIFY(child->waitForFinished(10000));
        const QByteArray saveErrors = child->readAllStandardError();
        if (saved) {
            // Nothing to replace it with can be read: the save is refused.
            QCOMPARE(child->exitCode(), 1);
            QVERIFY2(saveErrors.contains("could not be written"), saveErrors.constData());
            QCOMPARE(Content(), QByteArray("[ColorSettings]\nAutoCopy=0\n"));
        } else {
            QCOMPARE(child->exitCode(), 0);
            QCOMPARE(saveErrors, QByteArray());
            const QFileInfo path(File());
            QVERIFY(kind == u"fifo"_s ? !path.isFile() && path.exists() : path.isDir());
        }
    }

    // Each copy reads at start and writes what it changed at close: of values both changed the
    // last closed decides; automatic copying, which only the first changed, keeps its change.
    void ofTwoCopiesTheOneClosedLastDecides_data() {
        QTest::addColumn<bool>("firstClosesLast");
        QTest::newRow("the first started closes last") << true;
        QTest::newRow("the second started closes last") << false;
    }
    void ofTwoCopiesTheOneClosedLastDecides() {
        QFETCH(bool, firstClosesLast);
        QCOMPARE(RunChild({u"save"_s, u"1"_s}), 0);
        QProcess* first = LoadedCopy(u"2"_s);
        QProcess* second = LoadedCopy(u"3"_s);
        QVERIFY(first && second);
        QProcess* closedFirst = firstClosesLast ? second : first;
        QProcess* closedLast = firstClosesLast ? first : second;
        for (QProcess* copy : {closedFirst, closedLast}) {
            copy->write("close\n");
            copy->closeWriteChannel();
            QVERIFY(copy->waitForFinished(30000));
            QCOMPARE(copy->exitCode(), 0);
        }
        QVERIFY(IsWellFormed());
        QCOMPARE(Rounds(), QList<int>(17, firstClosesLast ? 2 : 3));
        QCOMPARE(Parsed().value(u"ColorSettings/AutoCopy"_s), u"0"_s);
    }

    // Two windows open on one file each save only what they changed, merged into the file as
    // it is when they close; a third writer changes the file while both are open.
    void eachWindowSavesOnlyWhatItChanged_data() {
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<QString>("changedInA");
        QTest::addColumn<QString>("changedInB");
        QTest::addColumn<QString>("thirdWriter"); // key=text, written while both are open
        QTest::addColumn<bool>("aClosesFirst");
        QTest::addColumn<QString>("expected"); // key=text; every other key as it started
        QTest::newRow("different favourites keep both, B's colour too")
            << false << u"favourite 3=7003"_s << u"favourite 7=7007;current=65280"_s << u""_s
            << true
            << u"ColorFavorites/3=7003;ColorFavorites/7=7007;ColorSettings/Current Color=65280"_s;
        QTest::newRow("so they do on a first run")
            << true << u"favourite 3=7003"_s << u"favourite 7=7007;current=65280"_s << u""_s << true
            << u"ColorFavorites/3=7003;ColorFavorites/7=7007;ColorSettings/Current Color=65280"_s;
        QTest::newRow("the same favourite: the later close wins, A last")
            << false << u"favourite 3=7003;favourite 4=7004"_s << u"favourite 3=8003;digits=8"_s
            << u""_s << false
            << u"ColorFavorites/3=7003;ColorFavorites/4=7004;ColorSettings/Number of Characters=8"_s;
        QTest::newRow("the same favourite: the later close wins, B last")
            << false << u"favourite 3=7003;favourite 4=7004"_s << u"favourite 3=8003;digits=8"_s
            << u""_s << true
            << u"ColorFavorites/3=8003;ColorFavorites/4=7004;ColorSettings/Number of Characters=8"_s;
        QTest::newRow("an option chosen in one, automatic copying in the other")
            << false << u"option 3"_s << u"autocopy=0"_s << u""_s << true
            << u"ColorSettings/Hexadecimal=False;ColorSettings/VB=True;ColorSettings/AutoCopy=0"_s;
        QTest::newRow("a third writer's value stays")
            << false << u"favourite 3=7003"_s << u"current=65280"_s << u"ColorSettings/AutoCopy=0"_s
            << true
            << u"ColorFavorites/3=7003;ColorSettings/Current Color=65280;ColorSettings/AutoCopy=0"_s;
        QTest::newRow("a third writer's value gives way to a change made in a window")
            << false << u"favourite 3=7003"_s << u"current=65280"_s
            << u"ColorSettings/Current Color=42"_s << true
            << u"ColorFavorites/3=7003;ColorSettings/Current Color=65280"_s;
        QTest::newRow("a change undone is no change")
            << false << u"favourite 3=7003;favourite 3=103"_s << u""_s << u"ColorFavorites/3=42"_s
            << true << u"ColorFavorites/3=42"_s;
    }
    void eachWindowSavesOnlyWhatItChanged() {
        QFETCH(bool, firstRun);
        QFETCH(QString, changedInA);
        QFETCH(QString, changedInB);
        QFETCH(QString, thirdWriter);
        QFETCH(bool, aClosesFirst);
        QFETCH(QString, expected);
        if (!firstRun) {
            QSettingsStore first;
            SaveSettings(first, test::NumberedControls(1));
        }
        QSettingsStore a;
        QSettingsStore b;
        HeldControls inA;
        HeldControls inB;
        QVERIFY(LoadSettings(a, inA).isEmpty());
        QVERIFY(LoadSettings(b, inB).isEmpty());
        Values values = TextsOf(inA);
        inA.Change(changedInA);
        inB.Change(changedInB);
        if (!thirdWriter.isEmpty()) {
            QSettings third(File(), QSettings::IniFormat);
            third.setValue(thirdWriter.section(u'=', 0, 0), thirdWriter.section(u'=', 1));
        }
        SaveSettings(aClosesFirst ? a : b, aClosesFirst ? inA : inB);
        SaveSettings(aClosesFirst ? b : a, aClosesFirst ? inB : inA);
        for (const QString& entry : expected.split(u';'))
            values.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        QVERIFY(IsWellFormed());
        QCOMPARE(Parsed(), values);
    }

    // What another copy saved while this one was open comes out once, key by key, with what
    // this copy held; the next change is measured from it. Other sections are not told.
    void anotherCopysTextsAreTakenOnce() {
        {
            QSettingsStore first;
            SaveSettings(first, test::NumberedControls(1));
        }
        QSettingsStore a;
        HeldControls inA;
        QVERIFY(LoadSettings(a, inA).isEmpty());
        QCOMPARE(a.SettingsFile(App), File());
        const QStringList sections{u"ColorFavorites"_s, u"ColorFavoriteNames"_s};
        QCOMPARE(Told(a.TakeOthersChanges(App, sections)), QStringList());
        QSettingsStore b;
        b.WriteSettings(App, {{u"ColorFavorites"_s, u"1"_s, u"201"_s},
                              {u"ColorFavoriteNames"_s, u"1"_s, u"Ink"_s},
                              {u"ColorSettings"_s, u"AutoCopy"_s, u"0"_s}});
        QCOMPARE(Told(a.TakeOthersChanges(App, sections)),
                 QStringList({u"ColorFavoriteNames/1: >Ink"_s, u"ColorFavorites/1: 101>201"_s}));
        QCOMPARE(Told(a.TakeOthersChanges(App, sections)), QStringList());
        b.WriteSettings(App, {{u"ColorFavorites"_s, u"1"_s, u"301"_s}});
        QCOMPARE(Told(a.TakeOthersChanges(App, sections)),
                 QStringList{u"ColorFavorites/1: 201>301"_s});
    }

    // A window that took an import saves only its own change, over the file as the import left
    // it: the favourite it changed itself stays its own.
    void aWindowThatTookAnImportSavesOnlyItsOwnChange() {
        {
            QSettingsStore first;
            SaveSettings(first, test::NumberedControls(1));
        }
        QSettingsStore window;
        HeldControls controls;
        QVERIFY(LoadSettings(window, controls).isEmpty());
        controls.Change(u"favourite 3=7003"_s);
        Values expected = Parsed();
        QSettingsStore import;
        QList<SettingText> palette;
        for (int i = 0; i < 5; ++i) {
            palette.append({u"ColorFavorites"_s, QString::number(i), QString::number(i + 1)});
            expected.insert(u"ColorFavorites/%1"_s.arg(i), QString::number(i + 1));
        }
        palette.append({u"ColorFavoriteNames"_s, u"2"_s, u"Ink"_s});
        expected.insert(u"ColorFavoriteNames/2"_s, u"Ink"_s);
        import.WriteSettings(App, palette);
        QCOMPARE(TakeOthersFavourites(window, controls), QList<int>({0, 1, 2, 4}));
        QCOMPARE(controls.favourites[3], 7003);
        QCOMPARE(controls.names[2], u"Ink"_s);
        SaveSettings(window, controls);
        expected.insert(u"ColorFavorites/3"_s, u"7003"_s);
        QCOMPARE(Parsed(), expected);
    }

    // Nothing is told where the file cannot be read now, or could not be at loading.
    void othersChangesNeedAReadableFile_data() {
        QTest::addColumn<QByteArray>("atLoad"); // "" for the first run's missing file
        QTest::addColumn<QString>("now");       // what lies at the file's place then
        QTest::newRow("the file removed") << QByteArray("[ColorFavorites]\n1=5\n") << u"none"_s;
        QTest::newRow("a folder in its place")
            << QByteArray("[ColorFavorites]\n1=5\n") << u"folder"_s;
        QTest::newRow("bytes that are no UTF-8")
            << QByteArray("[ColorFavorites]\n1=5\n") << u"latin1"_s;
        QTest::newRow("larger than 1 MiB") << QByteArray("[ColorFavorites]\n1=5\n") << u"large"_s;
        QTest::newRow("a file too large at loading")
            << QByteArray("[ColorFavorites]\n1=5\n;") + QByteArray(1 << 20, 'x') << u"good"_s;
    }
    void othersChangesNeedAReadableFile() {
        QFETCH(QByteArray, atLoad);
        QFETCH(QString, now);
        Seed(atLoad);
        QSettingsStore store;
        HeldControls controls;
        LoadSettings(store, controls);
        QVERIFY(QFile::remove(File()));
        if (now == u"folder"_s)
            QVERIFY(QDir().mkdir(File()));
        else if (now == u"latin1"_s)
            Seed("[ColorFavorites]\n1=7\n[ColorFavoriteNames]\n1=Bl\xe5\n");
        else if (now == u"large"_s)
            Seed("[ColorFavorites]\n1=7\n;" + QByteArray(1 << 20, 'x'));
        else if (now == u"good"_s)
            Seed("[ColorFavorites]\n1=7\n");
        QCOMPARE(Told(store.TakeOthersChanges(App, {u"ColorFavorites"_s, u"ColorFavoriteNames"_s})),
                 QStringList());
    }

    // A window that saved goes on measuring its changes from what it saved.
    void aSecondSaveMergesFromTheFirst() {
        QSettingsStore a;
        QSettingsStore b;
        HeldControls inA;
        HeldControls inB;
        LoadSettings(a, inA);
        LoadSettings(b, inB);
        inA.Change(u"favourite 3=7003"_s);
        SaveSettings(a, inA);
        inB.Change(u"favourite 7=7007"_s);
        SaveSettings(b, inB);
        inA.Change(u"current=5"_s);
        SaveSettings(a, inA);
        const Values values = Parsed();
        QCOMPARE(values.value(u"ColorFavorites/3"_s), u"7003"_s);
        QCOMPARE(values.value(u"ColorFavorites/7"_s), u"7007"_s);
        QCOMPARE(values.value(u"ColorSettings/Current Color"_s), u"5"_s);
        QCOMPARE(values.size(), 22);
    }

private:
    QStringList FirstRunLoad() {
        QTemporaryDir empty;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(empty.path()));
        QSettingsStore store;
        LoadedControls controls;
        LoadSettings(store, controls);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_));
        return controls.log;
    }
};

QTEST_GUILESS_MAIN(TestQSettingsStore)
#include "tst_qsettings_store.moc"

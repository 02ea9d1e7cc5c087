// The program's command line, run as a user runs it: questions are answered without a display,
// unknown options are refused before any window opens, and without options the window opens.
// The colour commands print codes and favourites and take a palette in, writing only that.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Ran {
    // Stays -1 when the program timed out or crashed. The tests expect 0 to 3, so such a run fails
    // the status check and cannot pass for an answer.
    int status = -1;
    QString output;
    QString errors;
};

// A file that cannot be opened gives a text of its own, so that a missing settings file differs
// from an empty one and a failed comparison shows which it was.
QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return "(no file)";
    return file.readAll();
}

// Replaces the whole file but makes no folder: a test that writes Lumivik.ini before the program
// has run must create the Lumivik folder first. The file is closed when the function returns, so
// the program started next reads all of it. A failed check here marks the test as failed but
// leaves only this helper; the calling test goes on.
void Write(const QString& fileName, const QByteArray& content) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

// Each test starts the built program as a process of its own and judges it by exit status,
// standard output, standard error and the settings file it leaves. Start launches it and returns
// while it runs; Run also waits and collects, without a display. A function ending in _data fills
// the table for the test of the same name, which then runs once per row. Tests that look at stored
// settings use a temporary folder of their own; the others share the member folder.
class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir config;

    // The program's environment: on the offscreen platform, or with no display at all.
    QProcessEnvironment Environment(bool display) const {
        // The tester's own session must not show through: the three display variables go first,
        // and only the offscreen platform is put back when a display is wanted. XDG_CONFIG_HOME
        // always points into a temporary folder, so the settings of whoever runs the tests are
        // neither read nor written.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (display)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        return environment;
    }

    void Start(QProcess& program, const QStringList& arguments, bool display,
               const QString& configHome = {}) const {
        // Without a configHome the shared folder from Environment stays in force; a given one
        // replaces it. LUMIVIK_PROGRAM must be defined as a string literal by the build, the path
        // of the program under test.
        QProcessEnvironment environment = Environment(display);
        if (!configHome.isEmpty())
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LUMIVIK_PROGRAM), arguments);
        QVERIFY(program.waitForStarted());
    }

private slots:
    // The output column is a pattern searched for in standard output, the errors column a text
    // that standard error must contain. A row with no error text therefore leaves standard error
    // unchecked.
    void answersOrRefuses_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("status");
        QTest::addColumn<QRegularExpression>("output");
        QTest::addColumn<QString>("errors");
        const QRegularExpression version(QStringLiteral("^lumivik 1\\.0\\.0\n$"));
        const QRegularExpression nothing(QStringLiteral("^$"));
        // Escaped, because a help line such as --platform <platformName[:options]> has brackets
        // that a pattern would read as a set of characters. It is not anchored either: the line
        // may stand anywhere in the help.
        const auto listing = [](const char* text) {
            return QRegularExpression(QRegularExpression::escape(QString::fromUtf8(text)));
        };
        const QString tryHelp = QStringLiteral("Try 'lumivik --help' for more information.");
        QTest::newRow("--version without a display")
            << QStringList{QStringLiteral("--version")} << false << 0 << version << QString();
        QTest::newRow("-v on a display")
            << QStringList{QStringLiteral("-v")} << true << 0 << version << QString();
        // The program's own parser must not meet -style and its value: were they still in the
        // list, the row would end in status 2 like --bogus. The version is asked for as well so
        // that the run ends by itself.
        QTest::newRow("a Qt option is Qt's, not refused")
            << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"),
                           QStringLiteral("--version")}
            << false << 0 << version << QString();
        QTest::newRow("--help lists the program's options")
            << QStringList{QStringLiteral("--help")} << false << 0 << listing("-v, --version")
            << QString();
        QTest::newRow("--help-all adds Qt's options")
            << QStringList{QStringLiteral("--help-all")} << false << 0
            << listing("--platform <platformName[:options]>") << QString();
        QTest::newRow("an unknown option without a display")
            << QStringList{QStringLiteral("--bogus")} << false << 2 << nothing
            << QStringLiteral("lumivik: Unknown option 'bogus'.\n") + tryHelp;
        // The same refusal where a window could open. A program that opened one first would keep
        // running and fail the wait for its end, which the row without a display cannot show.
        QTest::newRow("an unknown option on a display opens no window")
            << QStringList{QStringLiteral("--bogus")} << true << 2 << nothing
            << QStringLiteral("lumivik: Unknown option 'bogus'.\n") + tryHelp;
        QTest::newRow("a value for --version")
            << QStringList{QStringLiteral("--version=2")} << true << 2 << nothing
            << QStringLiteral("Unexpected value after '--version'.");
        QTest::newRow("an argument")
            << QStringList{QStringLiteral("colours.txt")} << true << 2 << nothing
            << QStringLiteral("lumivik: unexpected argument \"colours.txt\".\n") + tryHelp;
        QTest::newRow("no options without a display")
            << QStringList{} << false << 2 << nothing
            << QStringLiteral("lumivik: no display found");
        QTest::newRow("--pick without a display")
            << QStringList{QStringLiteral("--pick")} << false << 2 << nothing
            << QStringLiteral("lumivik: no display found");
        // The offscreen platform gives a display but nothing to pick from, so this gets past the
        // "no display found" of the row before and meets the next refusal.
        QTest::newRow("--pick where the screen cannot be picked from")
            << QStringList{QStringLiteral("--pick")} << true << 2 << nothing
            << QStringLiteral("lumivik: no colour picked: this desktop lets no program pick");
        QTest::newRow("--pick with an unknown format")
            << QStringList{QStringLiteral("--pick"), QStringLiteral("--format"),
                           QStringLiteral("css")}
            << true << 2 << nothing << QStringLiteral("lumivik: unknown format \"css\"");
        QTest::newRow("--no-copy without --pick")
            << QStringList{QStringLiteral("--no-copy")} << true << 2 << nothing
            << QStringLiteral("lumivik: --no-copy goes with --pick.");
        QTest::newRow("--pick with --codes")
            << QStringList{QStringLiteral("--pick"), QStringLiteral("--codes"), QStringLiteral("0")}
            << true << 2 << nothing << QStringLiteral("one at a time");
    }
    void answersOrRefuses() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, status);
        QFETCH(QRegularExpression, output);
        QFETCH(QString, errors);
        QProcess program;
        Start(program, arguments, display);
        // A window opened by mistake shows up here, since it keeps the program running past the 30
        // seconds. When the check fails the test returns, and QProcess ends the program as it is
        // destroyed.
        QVERIFY2(program.waitForFinished(30000), "the program did not end");
        const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString complained = QString::fromLocal8Bit(program.readAllStandardError());
        // Comes before the exit code, which means something only after a normal end; a crash is
        // then reported as a crash and not as a wrong number.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        QVERIFY2(output.match(printed).hasMatch(), qPrintable(printed));
        QVERIFY2(complained.contains(errors), qPrintable(complained));
    }

    // The program run to its end without a display, its settings in a folder of the caller's.
    Ran Run(const QStringList& arguments, const QString& configHome) const {
        // It stands among the private slots, but Qt Test runs only slots without parameters, so
        // this is a helper and no test of its own.
        QProcess program;
        Start(program, arguments, false, configHome);
        Ran ran;
        // On a timeout the untouched Ran goes back, with status -1 and both texts empty; the
        // program is killed when the QProcess goes out of scope.
        if (!program.waitForFinished(30000))
            return ran;
        ran.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        ran.output = QString::fromUtf8(program.readAllStandardOutput());
        ran.errors = QString::fromUtf8(program.readAllStandardError());
        return ran;
    }

    // Standard output must equal the output column to the last character, while standard error
    // need only contain the errors column. The statuses expected here: 0 for an answer, 1 for a
    // contrast below AA for normal text, 2 for a request that is refused, 3 for a readable colour
    // that has no code of the kind asked for.
    void printsCodes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        const auto codes = [](const QString& colour) { return QStringList{u"--codes"_s, colour}; };
        const auto format = [](const QString& colour, const QString& name) {
            return QStringList{u"--codes"_s, colour, u"--format"_s, name};
        };
        const QString forms = u"give #RGB, #RRGGBB, #RRGGBBFF or RRGGBB, a CSS name"_s;
        // Red is the low byte of the packed value, so #FF0000 packs to 255: the Long code pads
        // that to six digits, &000255, and the hexadecimal forms end in FF instead of starting
        // with it.
        QTest::newRow("every code of #RRGGBB")
            << codes(u"#ff0000"_s) << 0
            << u"Hex: #FF0000\nHtml: #FF0000\nLong: &000255\nVisual Basic: &H000000FF&\n"
               "QuickBASIC: 12\nrgb: rgb(255, 0, 0)\ndec: 255,0,0\nhsl: hsl(0, 100%, 50%)\n"
               "oklch: oklch(62.8% 0.2577 29.23)\nname: red\nCOLORREF: 0x000000FF\n"
               "Win32: RGB(255, 0, 0)\nDelphi: $000000FF\n.NET: Color.FromArgb(255, 0, 0)\n"_s
            << QString();
        // Bytes chosen to tell the two orders apart: 86, 52, 18 are 56, 34, 12 in hexadecimal, so
        // the web form reads #563412 and the packed value &H00123456&. In decimal that is 18 *
        // 65536 + 52 * 256 + 86 = 1193046, seven digits: the digit count of six pads a Long code
        // but never cuts it.
        QTest::newRow("no QuickBASIC or name line for a colour without them")
            << codes(u"rgb(86, 52, 18)"_s) << 0
            << u"Hex: #563412\nHtml: #563412\nLong: &1193046\nVisual Basic: &H00123456&\n"
               "rgb: rgb(86, 52, 18)\ndec: 86,52,18\nhsl: hsl(30, 65%, 20.4%)\n"
               "oklch: oklch(36% 0.068 62)\nCOLORREF: 0x00123456\nWin32: RGB(86, 52, 18)\n"
               "Delphi: $00123456\n.NET: Color.FromArgb(86, 52, 18)\n"_s
            << QString();
        // The literal has blue in its high byte: FF0000 there is blue 255, green 0, red 0, hence
        // #0000FF and not red.
        QTest::newRow("hex of a VB literal")
            << format(u"&H00FF0000&"_s, u"hex"_s) << 0 << u"#0000FF\n"_s << QString();
        // The code has four digits going in and six coming out: the number is read as 255 whatever
        // its zeros, then padded afresh.
        QTest::newRow("long of a Long code")
            << format(u"&0255"_s, u"long"_s) << 0 << u"&000255\n"_s << QString();
        QTest::newRow("vb of #RGB")
            << format(u"#F00"_s, u"vb"_s) << 0 << u"&H000000FF&\n"_s << QString();
        // 8421504 is 128 * 65536 + 128 * 256 + 128, the grey with 128 in each channel, which is
        // QuickBASIC colour 8.
        QTest::newRow("qb of a packed value")
            << format(u"8421504"_s, u"qb"_s) << 0 << u"8\n"_s << QString();
        // One step away from pure red, which does have a number (12) and a name: only an exact
        // match counts, never the nearest. Standard output stays empty, so a script reading it
        // gets no false code, and status 3 tells this from an input that cannot be read.
        QTest::newRow("qb where there is none: nothing, status 3")
            << format(u"#FE0000"_s, u"qb"_s) << 3 << QString()
            << u"lumivik: #FE0000 has no QuickBASIC number (qb)\n"_s;
        // The format name is in capitals here and in the dec row below, which holds its case to be
        // of no matter; the message still gives it in small letters.
        QTest::newRow("name where there is none: nothing, status 3")
            << format(u"#FE0000"_s, u"NAME"_s) << 3 << QString()
            << u"lumivik: #FE0000 has no CSS name (name)\n"_s;
        QTest::newRow("name") << format(u"#FFA500"_s, u"name"_s) << 0 << u"orange\n"_s << QString();
        // Orange is #FFA500, so the hue is 60 * 165 / 255 = 38.82 degrees, printed with one
        // decimal, while the whole percentages go without one.
        QTest::newRow("hsl") << format(u"orange"_s, u"hsl"_s) << 0 << u"hsl(38.8, 100%, 50%)\n"_s
                             << QString();
        QTest::newRow("oklch") << format(u"red"_s, u"oklch"_s) << 0
                               << u"oklch(62.8% 0.2577 29.23)\n"_s << QString();
        QTest::newRow("colorref") << format(u"255,128,0"_s, u"colorref"_s) << 0 << u"0x000080FF\n"_s
                                  << QString();
        QTest::newRow("win32") << format(u"#FF8000"_s, u"win32"_s) << 0 << u"RGB(255, 128, 0)\n"_s
                               << QString();
        QTest::newRow("delphi") << format(u"#FF8000"_s, u"delphi"_s) << 0 << u"$000080FF\n"_s
                                << QString();
        QTest::newRow("dotnet") << format(u"#FF8000"_s, u"dotnet"_s) << 0
                                << u"Color.FromArgb(255, 128, 0)\n"_s << QString();
        // The window background is white on the offscreen platform: the converter's literal
        // all the same.
        QTest::newRow("vb of a typed white is the converter's literal")
            << format(u"#FFFFFF"_s, u"vb"_s) << 0 << u"&H00FFFFFF&\n"_s << QString();
        // A lightness of 25% at full saturation puts green at half of 255, and 127.5 must round up
        // to 128 (80 in hexadecimal). Rounding down would give #007F00.
        QTest::newRow("modern CSS in")
            << format(u"hsl(120deg 100% 25%)"_s, u"hex"_s) << 0 << u"#008000\n"_s << QString();
        QTest::newRow("a byte-order mark as its own argument")
            << format(u"\uFEFF#FFF"_s, u"hex"_s) << 0 << u"#FFFFFF\n"_s << QString();
        QTest::newRow("a byte-order mark after --codes=")
            << QStringList{u"--codes=\uFEFF#FFF"_s, u"--format"_s, u"hex"_s} << 0 << u"#FFFFFF\n"_s
            << QString();
        // Eight digits are read as a colour with alpha, and the message says what is wrong with
        // it; of the eight-digit forms the help text offers only the one ending in FF.
        QTest::newRow("a translucent colour")
            << codes(u"#FF000080"_s) << 2 << QString() << u"lumivik: \"#FF000080\" is not opaque"_s;
        // The message quotes the first 60 characters, then an ellipsis and the full length, so
        // that a file's worth of text pasted by mistake does not flood the terminal.
        QTest::newRow("a long input is cut in the message")
            << codes(QString(100000, u'x')) << 2 << QString()
            << u"lumivik: \""_s + QString(60, u'x') + u"…\" (100000 characters) is no colour"_s;
        QTest::newRow("rgb") << format(u"00FF80"_s, u"rgb"_s) << 0 << u"rgb(0, 255, 128)\n"_s
                             << QString();
        QTest::newRow("dec") << format(u"00FF80"_s, u"DEC"_s) << 0 << u"0,255,128\n"_s << QString();
        QTest::newRow("a word is no colour") << codes(u"reddish"_s) << 2 << QString()
                                             << u"lumivik: \"reddish\" is no colour: "_s + forms;
        // White is 16777215, the largest packed colour, so this is the first number out of range.
        QTest::newRow("a value above white") << codes(u"16777216"_s) << 2 << QString() << forms;
        QTest::newRow("an unknown format names the formats")
            << format(u"#FF0000"_s, u"css"_s) << 2 << QString()
            << u"lumivik: unknown format \"css\": use one of hex, html, long, vb, qb, rgb, dec, "
               "hsl, oklch, name, colorref, win32, delphi, dotnet."_s;
        QTest::newRow("--format alone") << QStringList{u"--format"_s, u"hex"_s} << 2 << QString()
                                        << u"--format goes with --pick or --codes."_s;
        QTest::newRow("--codes without a colour")
            << QStringList{u"--codes"_s} << 2 << QString() << u"Missing value after '--codes'."_s;
        QTest::newRow("two commands at once")
            << QStringList{u"--codes"_s, u"0"_s, u"--favourites"_s, u"gpl"_s} << 2 << QString()
            << u"one at a time"_s;
        QTest::newRow("an unknown palette format")
            << QStringList{u"--favourites"_s, u"gimp"_s} << 2 << QString()
            << u"lumivik: unknown palette format \"gimp\": use one of gpl, css, json."_s;
        // WCAG 2's contrast: the ratio cut to two decimals, four verdicts, the status from AA
        // normal.
        QTest::newRow("#777777 on white fails AA by a little")
            << QStringList{u"--contrast"_s, u"#777777"_s, u"white"_s} << 1
            << u"4.47:1\nAA normal text (4.5:1): fail\nAA large text (3:1): pass\n"
               "AAA normal text (7:1): fail\nAAA large text (4.5:1): fail\n"_s
            << QString();
        QTest::newRow("#767676 on white passes AA")
            << QStringList{u"--contrast"_s, u"#767676"_s, u"#FFF"_s} << 0
            << u"4.54:1\nAA normal text (4.5:1): pass\nAA large text (3:1): pass\n"
               "AAA normal text (7:1): fail\nAAA large text (4.5:1): pass\n"_s
            << QString();
        // The largest ratio there is: white over black is (1 + 0.05) / (0 + 0.05) = 21. The first
        // colour is attached to the option and the second stands alone, and the two must still be
        // taken as a pair.
        QTest::newRow("black on white, = spelling")
            << QStringList{u"--contrast=black"_s, u"rgb(255 255 255)"_s} << 0
            << u"21.00:1\nAA normal text (4.5:1): pass\nAA large text (3:1): pass\n"
               "AAA normal text (7:1): pass\nAAA large text (4.5:1): pass\n"_s
            << QString();
        // The name and the hexadecimal form are one colour, so the ratio is at its least, 1. That
        // is still an answer, with all four verdicts and status 1, not an error.
        QTest::newRow("the same colour twice")
            << QStringList{u"--contrast"_s, u"navy"_s, u"#000080"_s} << 1
            << u"1.00:1\nAA normal text (4.5:1): fail\nAA large text (3:1): fail\n"
               "AAA normal text (7:1): fail\nAAA large text (4.5:1): fail\n"_s
            << QString();
        QTest::newRow("a colour it cannot read")
            << QStringList{u"--contrast"_s, u"#000"_s, u"whit"_s} << 2 << QString()
            << u"lumivik: \"whit\" is no colour"_s;
        QTest::newRow("one colour only") << QStringList{u"--contrast"_s, u"#000"_s} << 2
                                         << QString() << u"lumivik: --contrast takes two colours"_s;
        QTest::newRow("three colours")
            << QStringList{u"--contrast"_s, u"#000"_s, u"#111"_s, u"#222"_s} << 2 << QString()
            << u"lumivik: --contrast takes two colours"_s;
    }

    void printsCodes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        // A new, empty folder for each row: no digit count saved elsewhere can change the Long
        // codes expected above, and the check at the end starts from nothing.
        const QTemporaryDir home;
        const Ran ran = Run(arguments, home.path());
        QCOMPARE(ran.status, status);
        QCOMPARE(ran.output, output);
        QVERIFY2(ran.errors.contains(errors), qPrintable(ran.errors));
        // Looks for the folder and not just the file in it: these commands must not even create
        // the place where settings go.
        QVERIFY2(!QFile::exists(home.path() + u"/Lumivik"_s), "the settings were written");
    }

    // The Long code takes the saved digit count, as the window shows it.
    void codesFollowTheSavedDigitCount() {
        const QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(u"Lumivik"_s));
        const QString settings = home.path() + u"/Lumivik/Lumivik.ini"_s;
        // The space in a key is written as %20 in the file, so the text has to be spelt this way
        // to be found under "Number of Characters".
        Write(settings, "[ColorSettings]\nNumber%20of%20Characters=9\n");
        const Ran ran = Run({u"--codes"_s, u"#FF0000"_s, u"--format"_s, u"long"_s}, home.path());
        // Nine digits in place of the usual six: 255 becomes 000000255.
        QCOMPARE(ran.output, u"&000000255\n"_s);
        // Reading the settings for a command must leave the file as it was, byte for byte.
        QCOMPARE(Contents(settings), QByteArray("[ColorSettings]\nNumber%20of%20Characters=9\n"));
    }

    void favouritesGoOutAndComeBack_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("GIMP palette") << u"gpl"_s;
        QTest::newRow("CSS") << u"css"_s;
        QTest::newRow("JSON") << u"json"_s;
    }
    void favouritesGoOutAndComeBack() {
        QFETCH(QString, format);
        const QTemporaryDir home;
        const QString settings = home.path() + u"/Lumivik/Lumivik.ini"_s;
        const QString palette = home.path() + u"/palette"_s;
        // Fifteen colours, all different, so that a lost, doubled or swapped favourite changes the
        // stored file. The Lumivik folder is not made beforehand: the import has to create it with
        // the file.
        Write(palette, "#010203\n#FF0000\n#00FF00\n#0000FF\n#FFFFFF\n#000000\n#123456\n"
                       "#654321\n#ABCDEF\n#FEDCBA\n#111111\n#222222\n#333333\n#444444\n"
                       "#555555\n");
        QCOMPARE(Run({u"--import-favourites"_s, palette}, home.path()).output,
                 u"15 colours taken as favourites 1 to 15\n"_s);
        const QByteArray before = Contents(settings);
        // The last line went to the last index: #555555 is 85 in each channel, 85 * 65793 =
        // 5592405, under key 14.
        QVERIFY(before.contains("14=5592405"));

        const Ran exported = Run({u"--favourites"_s, format}, home.path());
        QCOMPARE(exported.status, 0);
        // Exporting only reads. Without this check the comparison at the end could be made against
        // a file the export had already altered.
        QCOMPARE(Contents(settings), before);
        const QString file = home.path() + u"/favourites."_s + format;
        Write(file, exported.output.toUtf8());

        // Overwrites the first two favourites. Were the stored colours still in place, the import
        // below would pass even if it wrote nothing; the check that the file differs makes sure of
        // that.
        Write(palette, "#FFFFFF\n#FFFFFF\n");
        QCOMPARE(Run({u"--import-favourites"_s, palette}, home.path()).status, 0);
        QVERIFY(Contents(settings) != before);
        const Ran imported = Run({u"--import-favourites"_s, file}, home.path());
        QCOMPARE(imported.status, 0);
        QCOMPARE(imported.output, u"15 colours taken as favourites 1 to 15\n"_s);
        // Equal as a whole file, so the labels an export gives to favourites without a name
        // (Favourite 3 in a GIMP palette, for one) must not come back as stored names.
        QCOMPARE(Contents(settings), before);
    }

    // An import touches the favourites it takes and no other key; their names go beside them.
    void anImportWritesOnlyItsFavourites() {
        const QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(u"Lumivik"_s));
        const QString settings = home.path() + u"/Lumivik/Lumivik.ini"_s;
        // The third favourite and the current colour are there to be left alone: the palette below
        // has two colours, so only keys 0 and 1 may change.
        Write(settings, "[ColorFavorites]\n0=1\n1=2\n2=3\n\n[ColorSettings]\nCurrent%20Color=42\n");
        const QString palette = home.path() + u"/palette.gpl"_s;
        Write(palette, "GIMP Palette\nName: Two\n#\n255   0   0\tRed\n  0   0 255\tBlue\n");
        const Ran ran = Run({u"--import-favourites"_s, palette}, home.path());
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.output, u"2 colours taken as favourites 1 to 2\n"_s);
        // Red packs to 255 and blue to 255 * 65536 = 16711680. The section of names is new, since
        // both colours bring one, and has no entry for favourite 2, which the import did not take.
        QCOMPARE(Contents(settings), QByteArray("[ColorFavoriteNames]\n0=Red\n1=Blue\n\n"
                                                "[ColorFavorites]\n0=255\n1=16711680\n2=3\n\n"
                                                "[ColorSettings]\nCurrent%20Color=42\n"));
    }

    // Colours without names leave a file without names as it was, and clear names stored before.
    void unnamedColoursWriteNoNames() {
        const QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(u"Lumivik"_s));
        const QString settings = home.path() + u"/Lumivik/Lumivik.ini"_s;
        const QString palette = home.path() + u"/palette.txt"_s;
        // First case: no names stored and none brought, so the section of names must not appear at
        // all.
        Write(settings, "[ColorFavorites]\n0=1\n1=2\n2=3\n");
        Write(palette, "#FF0000\n#0000FF\n");
        QCOMPARE(Run({u"--import-favourites"_s, palette}, home.path()).status, 0);
        QCOMPARE(Contents(settings), QByteArray("[ColorFavorites]\n0=255\n1=16711680\n2=3\n"));
        // Second case, all three outcomes at once: favourite 0 has a name to lose, favourite 1 has
        // none, and favourite 2 has one but lies beyond the two colours taken.
        Write(settings, "[ColorFavoriteNames]\n0=Old\n2=Kept\n\n[ColorFavorites]\n0=1\n");
        QCOMPARE(Run({u"--import-favourites"_s, palette}, home.path()).status, 0);
        // The old name is blanked and its key stays, as HoldsFavouriteName found one there;
        // favourite 1 gets no name key, and Kept is untouched.
        QCOMPARE(Contents(settings), QByteArray("[ColorFavoriteNames]\n0=\n2=Kept\n\n"
                                                "[ColorFavorites]\n0=255\n1=16711680\n"));
    }

    // GIMP's names come back out of every format, and a GIMP palette written reads back named.
    void namesGoThroughAGimpRoundTrip() {
        const QTemporaryDir home;
        const QString palette = home.path() + u"/tango.gpl"_s;
        // Two colours with names and one without, to see both kinds through each format. The names
        // contain a space, which CSS cannot take as it stands.
        Write(palette, "GIMP Palette\nName: Tango Icons\nColumns: 3\n#\n252 233  79\tButter 1\n"
                       "237 212   0\tButter 2\n196 160   0\n");
        QCOMPARE(Run({u"--import-favourites"_s, palette}, home.path()).output,
                 u"3 colours taken as favourites 1 to 3\n"_s);
        const Ran gimp = Run({u"--favourites"_s, u"GPL"_s}, home.path());
        QCOMPARE(gimp.status, 0);
        // The colour without a name is given one from its position, counted from 1, because a line
        // of a GIMP palette carries a label.
        QVERIFY2(gimp.output.contains(u"252 233  79\tButter 1\n237 212   0\tButter 2\n"
                                      "196 160   0\tFavourite 3\n"_s),
                 qPrintable(gimp.output));
        // The space is escaped with a backslash, so Butter 1 stays one property name; 252, 233, 79
        // are FC, E9, 4F. The colour without a name gets a property name made from its position.
        QVERIFY(Run({u"--favourites"_s, u"css"_s}, home.path())
                    .output.contains(u"  --Butter\\ 1: #FCE94F;\n  --Butter\\ 2: #EDD400;\n"
                                     "  --lumivik-favourite-3: #C4A000;\n"_s));
        QVERIFY(Run({u"--favourites"_s, u"json"_s}, home.path())
                    .output.contains(u"{\"name\": \"Butter 1\", \"color\": \"#FCE94F\"}"_s));

        const QString exported = home.path() + u"/out.gpl"_s;
        Write(exported, gimp.output.toUtf8());
        // Clears colours and names, and the next check confirms that no Butter is left: what the
        // last comparison finds can then only come from the exported file.
        Write(palette, "#000000\n#000000\n#000000\n");
        QCOMPARE(Run({u"--import-favourites"_s, palette}, home.path()).status, 0);
        QVERIFY(!Run({u"--favourites"_s, u"gpl"_s}, home.path()).output.contains(u"Butter"_s));
        QCOMPARE(Run({u"--import-favourites"_s, exported}, home.path()).status, 0);
        QCOMPARE(Run({u"--favourites"_s, u"gpl"_s}, home.path()).output, gimp.output);
    }

    // A real stylesheet: its colour custom properties in file order, the rest skipped and counted.
    void importsAStylesheet() {
        const QTemporaryDir home;
        const QString css = home.path() + u"/site.css"_s;
        // Four of the seven declarations are opaque colours in custom properties: --a, --b, --c
        // and --d, the last inside a media query. The three skipped are color, which is no custom
        // property, --spacing, which is no colour, and --glass, which is not opaque.
        Write(css, "/* brand */ html { color: #333; }\n:root { --a: #112233; --b: #445566; }\n"
                   ":root {\n  --spacing: 4px;\n  --c: oklch(62.8% 0.2577 29.23); /* red */\n"
                   "  --glass: #FFFFFF80;\n}\n@media (prefers-color-scheme: dark) {\n"
                   "  :root { --d: hsl(120deg 100% 25%); }\n}\n");
        const Ran ran = Run({u"--import-favourites"_s, css}, home.path());
        QCOMPARE(ran.status, 0);
        QCOMPARE(ran.output, u"4 colours taken as favourites 1 to 4; 3 declarations skipped\n"_s);
        QVERIFY(Run({u"--favourites"_s, u"css"_s}, home.path())
                    .output.startsWith(u":root {\n  --a: #112233;\n  --b: #445566;\n"
                                       "  --c: #FF0000;\n  --d: #008000;\n"_s));
    }

    // Output that leads nowhere is one line and status 2: never a death by SIGPIPE, never a
    // success that printed nothing.
    void outputThatLeadsNowhere_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("whereTo"); // "full": /dev/full; "gone": a pipe no one reads
        // Every command that prints is tried against both destinations, since they fail
        // differently: /dev/full refuses each write with "no space left", while a pipe without a
        // reader raises SIGPIPE, which by default kills the writer without a word.
        for (const QString& whereTo : {u"full"_s, u"gone"_s}) {
            QTest::addRow("codes, %s", qPrintable(whereTo))
                << QStringList{u"--codes"_s, u"#FF8000"_s} << whereTo;
            QTest::addRow("one code, %s", qPrintable(whereTo))
                << QStringList{u"--codes"_s, u"#FF8000"_s, u"--format"_s, u"hex"_s} << whereTo;
            QTest::addRow("contrast, %s", qPrintable(whereTo))
                << QStringList{u"--contrast"_s, u"red"_s, u"white"_s} << whereTo;
            QTest::addRow("favourites, %s", qPrintable(whereTo))
                << QStringList{u"--favourites"_s, u"json"_s} << whereTo;
        }
    }
    void outputThatLeadsNowhere() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, whereTo);
        QProcess program;
        program.setProcessEnvironment(Environment(false));
        // In the shell line $0 is the program and $@ its arguments. The right side of the pipe,
        // true, ends at once, and the short sleep lets it do so before the program starts. exec
        // puts the program in the place of the subshell, so PIPESTATUS[0] is the program's own
        // status, which bash then returns as its own.
        if (whereTo == u"full"_s) {
            program.setStandardOutputFile(u"/dev/full"_s);
            program.start(QStringLiteral(LUMIVIK_PROGRAM), arguments);
        } else {
            // The reader has ended by the time the program writes.
            program.start(u"bash"_s, QStringList{u"-c"_s,
                                                 u"{ sleep 0.2; exec \"$0\" \"$@\"; } | true; "
                                                 u"exit ${PIPESTATUS[0]}"_s,
                                                 QStringLiteral(LUMIVIK_PROGRAM)} +
                                         arguments);
        }
        QVERIFY(program.waitForFinished(30000));
        // For the pipe this looks at bash, which ends normally even if the program was killed. A
        // death by SIGPIPE shows in the code instead, as 128 + 13 = 141, so both checks are
        // needed.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(errors.contains(u"could not be written to standard output"_s), qPrintable(errors));
    }

    void aBadPaletteChangesNothing_data() {
        QTest::addColumn<QByteArray>("content"); // "(fifo)", "(folder)", "(none)": no file
        QTest::addColumn<QString>("errors");
        // The bad line comes after two good ones: an import that stored colours as it read them
        // would have changed favourite 0 by then.
        QTest::newRow("a bad line") << QByteArray("#FF0000\n#00FF00\nteall\n")
                                    << u"palette, line 3: not an opaque colour"_s;
        // 300 is beyond the 255 a channel can hold. The line number counts from the top of the
        // file, header included, so that it matches what an editor shows.
        QTest::newRow("a bad GIMP line")
            << QByteArray("GIMP Palette\nName: x\n0 0 0\tBlack\n300 0 0\tRed\n")
            << u"palette, line 4: not three numbers"_s;
        QTest::newRow("broken JSON")
            << QByteArray("{\n\"favourites\": [\"#FF0000\"\n") << u"palette, line 3: "_s;
        QTest::newRow("no colours") << QByteArray("\n\n") << u"no colour in the file"_s;
        // One byte over the limit, 1048577, and all line ends: the message has to be about the
        // size and not the missing colours, so size is judged first.
        QTest::newRow("larger than 1 MiB")
            << QByteArray((1 << 20) + 1, '\n') << u"it is larger than 1 MiB"_s;
        // No one ever writes to this FIFO, so a program that simply opened it for reading would
        // hang; Run would then give -1 after 30 seconds where 2 is expected.
        QTest::newRow("a FIFO") << QByteArray("(fifo)") << u"it is not a regular file"_s;
        QTest::newRow("a folder") << QByteArray("(folder)") << u"it is a folder"_s;
        QTest::newRow("no file") << QByteArray("(none)") << u"No such file or directory"_s;
    }
    void aBadPaletteChangesNothing() {
        QFETCH(QByteArray, content);
        QFETCH(QString, errors);
        const QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(u"Lumivik"_s));
        const QString settings = home.path() + u"/Lumivik/Lumivik.ini"_s;
        const QByteArray stored = "[ColorFavorites]\n0=1\n";
        Write(settings, stored);
        const QString palette = home.path() + u"/palette"_s;
        // The three markers make the path a FIFO, a folder or nothing at all; any other content is
        // written as an ordinary file.
        if (content == "(fifo)")
            QCOMPARE(::mkfifo(QFile::encodeName(palette).constData(), 0600), 0);
        else if (content == "(folder)")
            QVERIFY(QDir(home.path()).mkdir(u"palette"_s));
        else if (content != "(none)")
            Write(palette, content);
        const Ran ran = Run({u"--import-favourites"_s, palette}, home.path());
        QCOMPARE(ran.status, 2);
        QCOMPARE(ran.output, QString());
        QVERIFY2(ran.errors.contains(errors), qPrintable(ran.errors));
        // Compared byte for byte: a refused import may not rewrite the file even with the same
        // values.
        QCOMPARE(Contents(settings), stored);
    }

    // The window keeps the program running until it is closed.
    void opensTheWindow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no options") << QStringList{};
        // Once Qt has taken its own options nothing is left, which must count as a start without
        // options and open the window.
        QTest::newRow("Qt's options only")
            << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion")};
    }
    void opensTheWindow() {
        QFETCH(QStringList, arguments);
        QProcess program;
        Start(program, arguments, true);
        // The other way round from the rest: the wait has to run out. Still running after a second
        // and a half means the window is open; a program that ended sooner fails with its status
        // and its messages.
        QVERIFY2(!program.waitForFinished(1500),
                 qPrintable(QStringLiteral("the program ended with status %1: %2")
                                .arg(program.exitCode())
                                .arg(QString::fromLocal8Bit(program.readAllStandardError()))));
        // No one closes the window, so the program is killed, and waited for so that the QProcess
        // is not destroyed while it still runs.
        program.kill();
        program.waitForFinished();
    }
};

// Without a GUI application of its own the test needs no display; the started programs get theirs
// from Environment.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"

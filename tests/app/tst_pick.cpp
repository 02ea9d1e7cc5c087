// The pick without the window, on the platform doubles: which code it gives for the options
// saved and the format asked, what its end gives as exit status, clipboard and keeper, and the
// screen's own pick driven by presses and keys on the window it grabs for.
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include "app/pick_command.h"
#include "app/pick_grab_window.h"
#include "platform/doubles/caught_reports.h"
#include "platform/doubles/fake_platform.h"

using namespace Qt::StringLiterals;
using namespace lumivik;

namespace {

// Calls RunPick on a fresh FakePlatform and checks what it leaves behind: exit status, copied
// texts, reports and grabs. RunPick waits in an event loop, so the answer or the input is queued
// with Soon before the call and arrives while the pick is waiting. With screenHidden set, the
// colour comes from the fake desktop picker's response; in screenPick it comes from the fake
// screen, through a PickGrabWindow that the queued work finds and drives. The caught reports are
// shared by the whole test class, so init clears them between runs.
constexpr PackedColour Blueish = 0x996633; // #336699
// The low byte is red and the high byte blue, so this is #FF0000, and Blueish reads 33, 66, 99
// from its low end.
constexpr PackedColour Red = 0x0000FF;

// An empty format leaves the command's format unset, which is how a pick without a format asked
// for reaches RunPick and falls back to the saved copy option.
Command PickCommand(const QString& format = {}, bool copy = true) {
    Command command{.kind = Command::Kind::Pick,
                    .argument = {},
                    .otherArgument = {},
                    .format = std::nullopt,
                    .palette = PaletteFormat::Gimp,
                    .copy = copy};
    if (!format.isEmpty())
        command.format = ReadCodeFormat(format.toStdString());
    return command;
}

// Runs the work once the pick's event loop runs.
void Soon(std::function<void()> work) {
    // A zero timer fires only once an event loop runs, so this has to be called before RunPick.
    // The work captures the test's locals by reference and must therefore run before the test
    // returns.
    QTimer::singleShot(0, std::move(work));
}

// RunPick hands out no pointer to its window, so the window is looked up by type among the
// application's top-level ones. Null means that there is none, which screenPick also uses to see
// that the window is gone afterwards.
PickGrabWindow* GrabWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* grabbed = dynamic_cast<PickGrabWindow*>(window))
            return grabbed;
    }
    return nullptr;
}

} // namespace

class TestPick : public QObject {
    Q_OBJECT

    CaughtReports reports;

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"Lumivik"_s); }
    // Qt Test calls this before each data row too, so a report from one row cannot slip into the
    // next row's comparison of the whole list.
    void init() {
        reports.lines.clear();
        reports.Listen();
    }

    void codeOfAPick_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("settings"); // Key=Value in ColorSettings
        QTest::addColumn<PackedColour>("colour");
        QTest::addColumn<int>("systemElement"); // whose current colour is the pick's; -1 none
        QTest::addColumn<QString>("code");
        QTest::newRow("no settings: the window's default, Hex")
            << QString() << QStringList() << Blueish << -1 << u"#336699"_s;
        // Long is the packed value in decimal: 0x99 * 65536 + 0x66 * 256 + 0x33 = 10053171, which
        // has eight digits and gets a leading zero to reach the saved nine.
        QTest::newRow("the saved copy option: Long, with the saved digit count")
            << QString()
            << QStringList{u"Decimal=True"_s, u"Hexadecimal=False"_s, u"Number of Characters=9"_s}
            << Blueish << -1 << u"&010053171"_s;
        // VB writes the packed value as it stands, blue first and padded to eight hex digits, so
        // the digits run 99, 66, 33 and not 33, 66, 99 as in Hex.
        QTest::newRow("the saved copy option: VB")
            << QString() << QStringList{u"VB=True"_s} << Blueish << -1 << u"&H00996633&"_s;
        QTest::newRow("no option chosen: Hex")
            << QString() << QStringList{u"Hexadecimal=False"_s} << Blueish << -1 << u"#336699"_s;
        QTest::newRow("the format asked wins over the saved option")
            << u"rgb"_s << QStringList{u"VB=True"_s} << Blueish << -1 << u"rgb(51, 102, 153)"_s;
        // The constant is the element's number with the top bit set: 5 gives 80000005, and 18 in
        // the row below gives 80000012, since 18 is 12 in hex.
        QTest::newRow("vb of a desktop element's colour: its constant")
            << u"vb"_s << QStringList() << Blueish << 5 << u"&H80000005&"_s;
        QTest::newRow("the saved VB option of a desktop element's colour")
            << QString() << QStringList{u"VB=True"_s} << Blueish << 18 << u"&H80000012&"_s;
        QTest::newRow("qb of a QuickBASIC colour")
            << u"qb"_s << QStringList() << Red << -1 << u"12"_s;
    }
    void codeOfAPick() {
        QFETCH(QString, format);
        QFETCH(QStringList, settings);
        QFETCH(PackedColour, colour);
        QFETCH(int, systemElement);
        QFETCH(QString, code);
        FakePlatform fake;
        // Sends the pick to the desktop picker instead of a grab window, so the response queued
        // below is what ends it.
        fake.screenHidden = true;
        // Splits at the first equals sign: "Number of Characters=9" stores 9 under the key "Number
        // of Characters".
        for (const QString& setting : settings)
            fake.settings.Store(u"ColorSettings"_s, setting.section(u'=', 0, 0),
                                setting.section(u'=', 1));
        // Gives the element the very colour that is picked, so that the pick can be matched to it.
        // The check keeps -1 out, which the cast would turn into a huge index.
        if (systemElement >= 0)
            fake.systemColours.colours[static_cast<std::size_t>(systemElement)] = colour;
        Soon([&] { fake.desktopPicker.Respond({.colour = colour, .failure = {}}); });
        QCOMPARE(RunPick(PickCommand(format), fake.Services()), 0);
        QCOMPARE(fake.clipboard.texts, QStringList{code});
        // A pick reads the saved options but must not write them. The list is expected to be empty
        // for rows with settings too, so the values stored above do not count as writes.
        QCOMPARE(fake.settings.Writes(), QStringList());
    }

    // A colour without a code in the format: nothing copied, status 3.
    void noCodeNothingCopied_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("qb without a QuickBASIC number") << u"qb"_s;
        QTest::newRow("name without a CSS name") << u"name"_s;
    }
    void noCodeNothingCopied() {
        QFETCH(QString, format);
        FakePlatform fake;
        fake.screenHidden = true;
        Soon([&] { fake.desktopPicker.Respond({.colour = Blueish, .failure = {}}); });
        // The pick itself succeeds here, so the status differs from the 2 of a failed pick and the
        // 1 of a cancelled one.
        QCOMPARE(RunPick(PickCommand(format), fake.Services()), 3);
        QCOMPARE(fake.clipboard.texts, QStringList());
    }

    void endOfADesktopPick_data() {
        QTest::addColumn<DesktopPick>("answer");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<QString>("report");
        QTest::newRow("picked") << DesktopPick{.colour = Blueish, .failure = {}} << true << 0
                                << QStringList{u"#336699"_s} << QString();
        QTest::newRow("picked with --no-copy") << DesktopPick{.colour = Blueish, .failure = {}}
                                               << false << 0 << QStringList() << QString();
        // The answer carries a failure text as well, but the cancelled flag decides: status 1 and
        // no report, where the same kind of answer without the flag gives 2 and a line.
        QTest::newRow("cancelled") << DesktopPick{.colour = std::nullopt,
                                                  .failure = u"the pick was cancelled"_s,
                                                  .cancelled = true}
                                   << true << 1 << QStringList() << QString();
        QTest::newRow("the portal failed")
            << DesktopPick{.colour = std::nullopt, .failure = u"the desktop ended the pick"_s}
            << true << 2 << QStringList() << u"no colour picked: the desktop ended the pick"_s;
    }
    void endOfADesktopPick() {
        QFETCH(DesktopPick, answer);
        QFETCH(bool, copy);
        QFETCH(int, status);
        QFETCH(QStringList, copied);
        QFETCH(QString, report);
        FakePlatform fake;
        fake.screenHidden = true;
        Soon([&] { fake.desktopPicker.Respond(answer); });
        QCOMPARE(RunPick(PickCommand({}, copy), fake.Services()), status);
        // One entry means that the desktop was asked exactly once, and the null that it was given
        // no parent window, as a pick from the command line has none.
        QCOMPARE(fake.desktopPicker.parents, std::vector<const QWindow*>{nullptr});
        QCOMPARE(fake.clipboard.texts, copied);
        // The keeper is asked right after the copy: no window closes to ask it.
        QCOMPARE(fake.clipboardKeeper.keeps, copied.isEmpty() ? 0 : 1);
        QCOMPARE(reports.lines, report.isEmpty() ? QStringList() : QStringList{report});
    }

    void screenPick_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("copied");
        QTest::newRow("a click takes the pixel") << u"left"_s << 0 << QStringList{u"#336699"_s};
        QTest::newRow("a middle click too") << u"middle"_s << 0 << QStringList{u"#336699"_s};
        QTest::newRow("Enter too") << u"Enter"_s << 0 << QStringList{u"#336699"_s};
        // The pointer starts at (40, 30) on Blueish. Right moves the pick one pixel to (41, 30),
        // which is Red, so Enter copies #FF0000.
        QTest::newRow("Right then Enter takes the next pixel")
            << u"Right Enter"_s << 0 << QStringList{u"#FF0000"_s};
        // Two steps are needed: if Ctrl+Enter were taken as a pick, the status would be 0 with a
        // code copied; since it is ignored, the pick is still waiting when Escape ends it with 1.
        QTest::newRow("Ctrl+Enter is not the pick's; Escape cancels")
            << u"Ctrl+Enter Escape"_s << 1 << QStringList();
        QTest::newRow("a right click cancels") << u"right"_s << 1 << QStringList();
    }
    void screenPick() {
        QFETCH(QString, input);
        QFETCH(int, status);
        QFETCH(QStringList, copied);
        FakePlatform fake;
        fake.screen.PointAt(40, 30, Blueish);
        fake.screen.pixels[{41, 30}] = Red;
        // Runs while the pick is waiting, so the grab and the screen's picking state can be
        // checked as held before the input ends it. The same two are checked as released after
        // RunPick returns.
        Soon([&] {
            PickGrabWindow* window = GrabWindow();
            QVERIFY(window);
            QVERIFY(fake.inputGrab.held);
            QVERIFY(fake.screen.picking);
            for (const QString& step : input.split(u' ')) {
                if (step == u"left")
                    QTest::mouseClick(window, Qt::LeftButton);
                else if (step == u"middle")
                    QTest::mouseClick(window, Qt::MiddleButton);
                else if (step == u"right")
                    QTest::mouseClick(window, Qt::RightButton);
                else if (step == u"Enter")
                    QTest::keyClick(window, Qt::Key_Return);
                else if (step == u"Ctrl+Enter")
                    QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
                else if (step == u"Escape")
                    QTest::keyClick(window, Qt::Key_Escape);
                else if (step == u"Right")
                    QTest::keyClick(window, Qt::Key_Right);
            }
        });
        QCOMPARE(RunPick(PickCommand(), fake.Services()), status);
        QCOMPARE(fake.clipboard.texts, copied);
        // Holds for picked and cancelled rows alike: either way of ending must let go of the
        // input, stop the picking, close what was opened on the screen and remove the window.
        QVERIFY(!fake.inputGrab.held);
        QVERIFY(!fake.screen.picking);
        QVERIFY(fake.screen.open.empty());
        QVERIFY(!GrabWindow());
    }

    // A grab that is refused ends the pick before it starts: status 2 and one line.
    void refusedGrab() {
        FakePlatform fake;
        // No work is queued in this test, because RunPick has to return by itself when the grab is
        // refused. The count of picks begun shows that the grab is tried before the screen is
        // touched.
        fake.inputGrab.refusal = u"another program holds the pointer"_s;
        QCOMPARE(RunPick(PickCommand(), fake.Services()), 2);
        QCOMPARE(reports.lines,
                 QStringList{u"no colour picked: another program holds the pointer"_s});
        QCOMPARE(fake.screen.picksBegun, 0);
        QCOMPARE(fake.clipboard.texts, QStringList());
    }
};

// The grab window and the lookup of top-level windows need a GUI application, so the guiless main
// would not do here.
QTEST_MAIN(TestPick)
#include "tst_pick.moc"

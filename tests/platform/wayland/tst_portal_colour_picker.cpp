// The pick through the desktop portal, against a stand-in portal on a private session bus: the
// version check, the request path subscribed before the call, the answers and their rounding.
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/wayland/portal_colour_picker.h"

using namespace lumivik;

// Lets the optional be stored in a QVariant for the table column and QFETCH.
Q_DECLARE_METATYPE(std::optional<PackedColour>)
Q_DECLARE_METATYPE(PortalWindows)

namespace {

constexpr int Patience = 20000; // ms; the machine may be busy
const QString PortalName = QStringLiteral("org.freedesktop.portal.Desktop");

bool PortalOnTheBus() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(PortalName);
}

// One stand-in portal on the session bus, ended with the object.
class StandInPortal {
public:
    StandInPortal(const QStringList& answers, int version, const QString& log, int replyAfter = 0) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(qEnvironmentVariable("STAND_IN_PORTAL"),
                       QStringList{QStringLiteral("--version"), QString::number(version),
                                   QStringLiteral("--log"), log, QStringLiteral("--reply-after"),
                                   QString::number(replyAfter), QStringLiteral("--log-answers")} +
                           answers);
    }
    // The bus lets the name go only once it has seen the connection close, which can be well
    // after the process ended on a busy machine: the next test must not meet it still owned.
    ~StandInPortal() {
        process_.kill();
        process_.waitForFinished(Patience);
        if (!QTest::qWaitFor([] { return !PortalOnTheBus(); }, Patience))
            qWarning("the stand-in portal's name is still on the bus");
    }
    bool WaitReady() {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(Patience))
                return false;
        }
        return process_.readLine().trimmed() == "ready";
    }

private:
    QProcess process_;
};

// Answers are counted rather than flagged, so that a second one for the same pick is noticed.
struct Outcome {
    int answers = 0;
    DesktopPick last;
};

} // namespace

class TestPortalColourPicker : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString LogPath() const { return dir_.filePath(QStringLiteral("calls.log")); }
    QStringList Logged() const {
        QFile log(LogPath());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    static bool IsNote(const QString& line) {
        return line.startsWith(u"close ") || line.startsWith(u"reply ") ||
               line.startsWith(u"respond ");
    }
    // The PickColor calls, as "parent_window handle_token".
    QStringList LoggedCalls() const {
        QStringList calls = Logged();
        calls.removeIf(IsNote);
        return calls;
    }
    // The tokens of the requests that the stand-in closed ("close"), of the calls it has replied
    // to ("reply") and of the requests it has sent a Response for ("respond").
    QStringList LoggedTokens(QStringView what) const {
        QStringList tokens;
        const QString prefix = what + u' ';
        for (const QString& line : Logged()) {
            if (line.startsWith(prefix))
                tokens << line.mid(prefix.size());
        }
        return tokens;
    }
    QStringList LoggedCloses() const { return LoggedTokens(u"close"); }

    // Everything the stand-in sent before now has reached the picker: its answer to a ping
    // comes after all it sent earlier, and then the events that carry them are delivered.
    static void Settle() {
        const QDBusMessage pong = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(PortalName, QStringLiteral("/"),
                                           QStringLiteral("org.freedesktop.DBus.Peer"),
                                           QStringLiteral("Ping")),
            QDBus::Block, Patience);
        QCOMPARE(pong.type(), QDBusMessage::ReplyMessage);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Runs one pick to its answer; checks that the answer never comes inside Pick.
    static void PickAndWait(PortalColourPicker& picker, Outcome& outcome) {
        // Set to true only once Pick has returned, so a callback run from inside Pick still finds
        // it false.
        bool returned = false;
        picker.Pick(nullptr, [&](const DesktopPick& pick) {
            // A failure here leaves only the callback, before the count goes up, so the wait below
            // fails too.
            QVERIFY2(returned, "the answer came inside Pick");
            ++outcome.answers;
            outcome.last = pick;
        });
        returned = true;
        QTRY_COMPARE_WITH_TIMEOUT(outcome.answers, 1, Patience);
    }

private slots:
    // Otherwise the calls logged by the row before would be counted again.
    void init() { QFile::remove(LogPath()); }

    void pick_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("version");
        QTest::addColumn<std::optional<PackedColour>>("colour");
        QTest::addColumn<QString>("failure");
        const auto none = std::optional<PackedColour>();
        // A row's value must have exactly the column's type, so a bare PackedColour would not do.
        const auto colour = [](PackedColour c) { return std::optional<PackedColour>(c); };
        // Each channel is multiplied by 255: 51, 102 and 153 are 0x33, 0x66 and 0x99, and with red
        // in the low byte they pack to 0x996633.
        QTest::newRow("0.2 0.4 0.6 is 51 102 153")
            << QStringList{u"colour:0.2,0.4,0.6"_qs} << 2 << colour(0x996633) << QString();
        QTest::newRow("0.0 is 0") << QStringList{u"colour:0.0,0.0,0.0"_qs} << 2 << colour(0)
                                  << QString();
        // 0.5 * 255 is 127.5, which has to become 128, or 0x80.
        QTest::newRow("0.5 rounds up to 128")
            << QStringList{u"colour:0.5,0.5,0.5"_qs} << 2 << colour(0x808080) << QString();
        // 0.99999 * 255 is about 254.997, which cutting off the fraction would turn into 254.
        QTest::newRow("0.99999 is 255, not 254")
            << QStringList{u"colour:0.99999,0.99999,1"_qs} << 2 << colour(0xFFFFFF) << QString();
        // Version 3 also shows that versions above 2 are accepted.
        QTest::newRow("1.0 is 255, red in the low byte")
            << QStringList{u"colour:1.0,0.0,0.0"_qs} << 3 << colour(0x0000FF) << QString();
        // -0.5 becomes 0 and 1.5 becomes 255, so only the middle byte, green, is set. Without the
        // clamp a channel could spill into its neighbours.
        QTest::newRow("channels outside 0 to 1 are clamped")
            << QStringList{u"colour:-0.5,1.5,0.0"_qs} << 2 << colour(0x00FF00) << QString();
        // Caught only if the picker listens on the request path before it makes the call.
        QTest::newRow("Response before the reply")
            << QStringList{u"early:0.2,0.4,0.6"_qs} << 2 << colour(0x996633) << QString();
        // The path worked out from the token is not the one in the reply, and the colour must
        // arrive all the same.
        QTest::newRow("reply names another request path")
            << QStringList{u"elsewhere:0.2,0.4,0.6"_qs} << 2 << colour(0x996633) << QString();
        QTest::newRow("cancelled by the user")
            << QStringList{u"cancel"_qs} << 2 << none << u"the pick was cancelled"_qs;
        QTest::newRow("ended otherwise")
            << QStringList{u"other"_qs} << 2 << none << u"the desktop ended the pick"_qs;
        QTest::newRow("answer without a colour")
            << QStringList{u"no-colour"_qs} << 2 << none
            << u"the desktop portal answered without a colour"_qs;
        QTest::newRow("error reply")
            << QStringList{u"error"_qs} << 2 << none
            << u"the desktop portal answered with an error: the picker could not be shown"_qs;
        QTest::newRow("version 1 has no PickColor")
            << QStringList{u"colour:0.2,0.4,0.6"_qs} << 1 << none
            << u"the desktop portal's screenshot service is version 1; picking a colour needs "
               "version 2"_qs;
    }

    void pick() {
        QFETCH(QStringList, answers);
        QFETCH(int, version);
        QFETCH(std::optional<PackedColour>, colour);
        QFETCH(QString, failure);
        StandInPortal portal(answers, version, LogPath());
        QVERIFY(portal.WaitReady());
        PortalColourPicker picker(QDBusConnection::sessionBus(), PortalWindows::Wayland);
        Outcome outcome;
        PickAndWait(picker, outcome);
        QCOMPARE(outcome.last.colour, colour);
        QCOMPARE(outcome.last.failure, failure);
        // Exactly one answer, also when a Response and a reply both arrive.
        Settle();
        QCOMPARE(outcome.answers, 1);
        // A version-1 portal is not asked to pick; the others get our token and no parent.
        const QStringList calls = LoggedCalls();
        QCOMPARE(calls.size(), version < 2 ? 0 : 1);
        if (!calls.isEmpty())
            QCOMPARE(calls.first(), u" lumivik1"_qs);
    }

    void noPortalOnTheBus() {
        QVERIFY(!PortalOnTheBus());
        PortalColourPicker picker(QDBusConnection::sessionBus(), PortalWindows::Wayland);
        Outcome outcome;
        PickAndWait(picker, outcome);
        QCOMPARE(outcome.last.colour, std::nullopt);
        QCOMPARE(outcome.last.failure, u"no desktop portal is running on the session bus"_qs);
    }

    void noSessionBus() {
        // Connecting to a socket that does not exist gives a connection that is not open. It is
        // registered under its name, which is why the test removes it at the end.
        PortalColourPicker picker(
            QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_qs, u"nowhere"_qs),
            PortalWindows::Wayland);
        Outcome outcome;
        PickAndWait(picker, outcome);
        QCOMPARE(outcome.last.colour, std::nullopt);
        QCOMPARE(outcome.last.failure, u"there is no session bus to reach the desktop portal"_qs);
        QDBusConnection::disconnectFromBus(u"nowhere"_qs);
    }

    // Each pick gets a token of its own; a second pick asked while the first is open replaces it.
    void secondPickReplacesTheOpenOne() {
        // The first pick is left open for good and the second gets blue, which packs to 0xFF0000.
        StandInPortal portal({u"silent"_qs, u"colour:0,0,1"_qs}, 2, LogPath());
        QVERIFY(portal.WaitReady());
        PortalColourPicker picker(QDBusConnection::sessionBus(), PortalWindows::Wayland);
        int firstAnswers = 0;
        picker.Pick(nullptr, [&](const DesktopPick&) { ++firstAnswers; });
        // The first call must have reached the portal before the second pick, or there would be no
        // open request to replace.
        QTRY_COMPARE_WITH_TIMEOUT(LoggedCalls().size(), 1, Patience);
        Outcome outcome;
        PickAndWait(picker, outcome);
        QCOMPARE(outcome.last.colour, std::optional<PackedColour>(0xFF0000));
        // The replaced pick is dropped without an answer, not even a failure; its request is
        // closed at the portal.
        QCOMPARE(firstAnswers, 0);
        QCOMPARE(LoggedCalls(), (QStringList{u" lumivik1"_qs, u" lumivik2"_qs}));
        QCOMPARE(LoggedCloses(), QStringList{u"lumivik1"_qs});
    }

    // A pick the portal never answers can be let go: its request is closed, whether its path
    // was known yet or not, and an answer sent for it afterwards is ignored; the next pick asks
    // anew.
    void anAbandonedPickClosesItsRequest_data() {
        QTest::addColumn<bool>("afterTheReply");
        QTest::newRow("after PickColor's reply") << true;
        QTest::newRow("before PickColor's reply") << false;
    }
    void anAbandonedPickClosesItsRequest() {
        QFETCH(bool, afterTheReply);
        // Each reply comes 400 ms after its call.
        StandInPortal portal({u"late:1,0,0:1500"_qs, u"colour:0,1,0"_qs}, 2, LogPath(), 400);
        QVERIFY(portal.WaitReady());
        PortalColourPicker picker(QDBusConnection::sessionBus(), PortalWindows::Wayland);
        int firstAnswers = 0;
        picker.Pick(nullptr, [&](const DesktopPick&) { ++firstAnswers; });
        QTRY_COMPARE_WITH_TIMEOUT(LoggedCalls().size(), 1, Patience);
        if (afterTheReply) {
            QTRY_COMPARE_WITH_TIMEOUT(LoggedTokens(u"reply"), QStringList{u"lumivik1"_qs},
                                      Patience);
            Settle();
        }
        picker.Abandon();
        if (!afterTheReply)
            QVERIFY(LoggedCloses().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(LoggedCloses(), QStringList{u"lumivik1"_qs}, Patience);
        Outcome outcome;
        PickAndWait(picker, outcome);
        QCOMPARE(outcome.last.colour, std::optional<PackedColour>(0x00FF00));
        // The late answer of the first request comes 1.5 s after its call.
        QTRY_VERIFY_WITH_TIMEOUT(LoggedTokens(u"respond").contains(u"lumivik1"_qs), Patience);
        Settle();
        QCOMPARE(firstAnswers, 0);
        QCOMPARE(outcome.answers, 1);
        QCOMPARE(LoggedCalls(), (QStringList{u" lumivik1"_qs, u" lumivik2"_qs}));
    }

    void portalEndingWhilePickerIsOpen() {
        // Held by pointer so that the portal can be ended in the middle of the test.
        auto portal = std::make_unique<StandInPortal>(QStringList{u"silent"_qs}, 2, LogPath());
        QVERIFY(portal->WaitReady());
        PortalColourPicker picker(QDBusConnection::sessionBus(), PortalWindows::Wayland);
        Outcome outcome;
        // PickAndWait does not fit here, as the portal has to end between the call and the answer.
        picker.Pick(nullptr, [&](const DesktopPick& pick) {
            ++outcome.answers;
            outcome.last = pick;
        });
        // Ending the portal before the call arrived would test a missing portal instead of one
        // that goes away with its picker open.
        QTRY_COMPARE_WITH_TIMEOUT(LoggedCalls().size(), 1, Patience);
        // The destructor kills the process, and the bus then reports that the portal's name has
        // lost its owner.
        portal.reset();
        QTRY_COMPARE_WITH_TIMEOUT(outcome.answers, 1, Patience);
        QCOMPARE(outcome.last.colour, std::nullopt);
        QCOMPARE(outcome.last.failure, u"the desktop portal ended while its picker was open"_qs);
    }

    void abandonedPickNeverAnswers() {
        StandInPortal portal({u"early:1,1,1"_qs}, 2, LogPath());
        QVERIFY(portal.WaitReady());
        PortalColourPicker picker(QDBusConnection::sessionBus(), PortalWindows::Wayland);
        int answers = 0;
        picker.Pick(nullptr, [&](const DesktopPick&) { ++answers; });
        picker.Abandon();
        // Twice: should the version's answer go on to ask for a pick, the second ping follows
        // that call, and the early Response to it comes before the ping's answer.
        Settle();
        Settle();
        QCOMPARE(answers, 0);
    }

    void parentWindow_data() {
        QTest::addColumn<PortalWindows>("windows");
        QTest::addColumn<quintptr>("windowId");
        QTest::addColumn<QString>("waylandHandle");
        QTest::addColumn<QString>("parent");
        // The id is written in lower case without 0x: 0x2a0000b becomes x11:2a0000b.
        QTest::newRow("X11: x11 and the id in hexadecimal")
            << PortalWindows::X11 << quintptr(0x2a0000b) << QString() << u"x11:2a0000b"_qs;
        // An id of 0 stands for no window and gives an empty parent rather than "x11:0".
        QTest::newRow("X11 window not created yet")
            << PortalWindows::X11 << quintptr(0) << QString() << QString();
        QTest::newRow("X11 has no use for a Wayland handle")
            << PortalWindows::X11 << quintptr(0) << u"0f3a-77"_qs << QString();
        // The window id 7 is ignored on Wayland, where only the exported handle can name the
        // window.
        QTest::newRow("Wayland: wayland and the exported handle")
            << PortalWindows::Wayland << quintptr(7) << u"0f3a-77"_qs << u"wayland:0f3a-77"_qs;
        QTest::newRow("Wayland without an exported handle")
            << PortalWindows::Wayland << quintptr(7) << QString() << QString();
    }

    // PortalParentWindow works on its arguments alone here, so no portal is started.
    void parentWindow() {
        QFETCH(PortalWindows, windows);
        QFETCH(quintptr, windowId);
        QFETCH(QString, waylandHandle);
        QFETCH(QString, parent);
        QCOMPARE(PortalParentWindow(windows, windowId, waylandHandle), parent);
    }
};

// No windows are shown, but D-Bus replies and the process still need the event loop of a core
// application.
QTEST_GUILESS_MAIN(TestPortalColourPicker)
#include "tst_portal_colour_picker.moc"

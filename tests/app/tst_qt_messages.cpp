// What reaches standard error besides our own lines: in the command line's modes Qt's messages
// stay out unless QT_LOGGING_RULES asks for them, while the window keeps them. Run on an X
// display that is not there, so that Qt has something to say before it gives up.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A display number far above those that servers take (from :0 up, and the scenarios' own
// private ones), so that nothing answers there.
QString MissingDisplay() {
    // The same text goes into DISPLAY and into the expected messages, so both change together.
    return u":4711"_s;
}

} // namespace

// Starts the real program once for each data row, in an environment where opening the display must
// fail, and splits its standard error into our last line and whatever Qt wrote before it. The
// temporary directory is shared by the rows as configuration and working directory.
class TestQtMessages : public QObject {
    Q_OBJECT

    QTemporaryDir config;

private slots:
    // "qt" marks a row where Qt's own lines come before ours.
    void onlyOurLineUnlessAskedFor_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("qt");
        QTest::addColumn<bool>("ours");
        QTest::newRow("--pick") << QStringList{u"--pick"_s} << QString() << false << true;
        QTest::newRow("--codes") << QStringList{u"--codes"_s, u"#123456"_s} << QString() << false
                                 << true;
        QTest::newRow("--favourites")
            << QStringList{u"--favourites"_s, u"gpl"_s} << QString() << false << true;
        QTest::newRow("--import-favourites")
            << QStringList{u"--import-favourites"_s, u"palette.gpl"_s} << QString() << false
            << true;
        // Even the version and the help end with the display error here, as the exit code and the
        // empty standard output are the same for all rows.
        QTest::newRow("--version") << QStringList{u"--version"_s} << QString() << false << true;
        QTest::newRow("--help") << QStringList{u"--help"_s} << QString() << false << true;
        QTest::newRow("an option one dash long")
            << QStringList{u"-pick"_s} << QString() << false << true;
        QTest::newRow("an option this program does not know")
            << QStringList{u"--pick-later"_s} << QString() << false << true;
        QTest::newRow("an argument that is no option")
            << QStringList{u"red"_s} << QString() << false << true;
        // Options meant for Qt stand before the command, with their values both apart and after an
        // equals sign. The command must still be found behind them, or Qt's messages would show as
        // they do for the window.
        QTest::newRow("a command after Qt's own options")
            << QStringList{u"-style"_s, u"Fusion"_s, u"--platformtheme=none"_s, u"--pick"_s}
            << QString() << false << true;
        QTest::newRow("rules that ask for Qt's")
            << QStringList{u"--pick"_s} << u"qt.qpa.*=true"_s << true << true;
        // Our line goes through Qt's logging as well, so a rule can turn it off. Standard error is
        // then empty, and the exit code 2 alone tells of the failure.
        QTest::newRow("rules that silence ours")
            << QStringList{u"--pick"_s} << u"lumivik=false"_s << false << false;
        // Setting the variable is not enough to bring Qt's messages back: these rules do not ask
        // for them, so they stay out.
        QTest::newRow("rules about something else")
            << QStringList{u"--pick"_s} << u"*.debug=false"_s << false << true;
        QTest::newRow("the window") << QStringList() << QString() << true << true;
        // These arguments are all Qt's own and name no command, so the program counts as the
        // window and keeps Qt's messages.
        QTest::newRow("the window after a session restart")
            << QStringList{u"-session"_s, u"1234"_s, u"-reverse"_s} << QString() << true << true;
    }
    void onlyOurLineUnlessAskedFor() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, rules);
        QFETCH(bool, qt);
        QFETCH(bool, ours);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Any of these inherited from the tester's session could choose another platform than X or
        // change which messages are logged.
        for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_LOGGING_RULES",
                                 "QT_LOGGING_CONF", "XDG_SESSION_TYPE"})
            environment.remove(QString::fromLatin1(name));
        const QString display = MissingDisplay();
        environment.insert(u"DISPLAY"_s, display);
        // Keeps the user's own configuration out of the run, including a logging rules file of
        // Qt's that may lie there.
        environment.insert(u"XDG_CONFIG_HOME"_s, config.path());
        // A null text leaves the variable unset, which is the ordinary case of a user who asked
        // for nothing.
        if (!rules.isNull())
            environment.insert(u"QT_LOGGING_RULES"_s, rules);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(config.path());
        program.start(QStringLiteral(LUMIVIK_PROGRAM), arguments);
        QVERIFY2(program.waitForFinished(30000), "the program did not end");
        // The exit code has a meaning only after a normal exit, so a crash is ruled out first.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        const QString ourLine = u"lumivik: cannot open the display "_s + display + u'\n';
        // Without our line the ending is an empty text, which fits anything; the comparison of
        // what comes before then covers the whole output.
        QVERIFY2(errors.endsWith(ours ? ourLine : QString()), qPrintable(errors));
        const QString before = ours ? errors.chopped(ourLine.size()) : errors;
        // Qt may write further lines, so its message is only searched for. In the quiet case the
        // rest must be empty, so that any stray line fails the row.
        if (qt)
            QVERIFY2(before.contains(u"qt.qpa.xcb: could not connect to display "_s + display),
                     qPrintable(errors));
        else
            QCOMPARE(before, QString());
    }
};

// The test needs no display itself, as only the program it starts tries to open one.
QTEST_GUILESS_MAIN(TestQtMessages)
#include "tst_qt_messages.moc"

// The program's command line, run as a user runs it: questions are answered without a display,
// unknown options are refused before any window opens, and without options the window opens.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir config;

    // The program's environment: on the offscreen platform, or with no display at all.
    QProcessEnvironment Environment(bool display) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (display)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        return environment;
    }

    void Start(QProcess& program, const QStringList& arguments, bool display) const {
        program.setProcessEnvironment(Environment(display));
        program.start(QStringLiteral(LUMIVIK_PROGRAM), arguments);
        QVERIFY(program.waitForStarted());
    }

private slots:
    void answersOrRefuses_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("status");
        QTest::addColumn<QRegularExpression>("output");
        QTest::addColumn<QString>("errors");
        const QRegularExpression version(QStringLiteral("^lumivik 1\\.0\\.0\n$"));
        const QRegularExpression nothing(QStringLiteral("^$"));
        const auto listing = [](const char* text) {
            return QRegularExpression(QRegularExpression::escape(QString::fromUtf8(text)));
        };
        const QString tryHelp = QStringLiteral("Try 'lumivik --help' for more information.");
        QTest::newRow("--version without a display")
            << QStringList{QStringLiteral("--version")} << false << 0 << version << QString();
        QTest::newRow("-v on a display")
            << QStringList{QStringLiteral("-v")} << true << 0 << version << QString();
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
        QTest::newRow("an unknown option on a display opens no window")
            << QStringList{QStringLiteral("--bogus")} << true << 2 << nothing
            << QStringLiteral("lumivik: Unknown option 'bogus'.\n") + tryHelp;
        QTest::newRow("a value for --version")
            << QStringList{QStringLiteral("--version=2")} << true << 2 << nothing
            << QStringLiteral("Unexpected value after '--version'.");
        QTest::newRow("an argument")
            << QStringList{QStringLiteral("colours.txt")} << true << 2 << nothing
            << QStringLiteral("lumivik: unexpected argument 'colours.txt'.\n") + tryHelp;
        QTest::newRow("no options without a display")
            << QStringList{} << false << 2 << nothing
            << QStringLiteral("lumivik: no display found");
    }
    void answersOrRefuses() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, status);
        QFETCH(QRegularExpression, output);
        QFETCH(QString, errors);
        QProcess program;
        Start(program, arguments, display);
        QVERIFY2(program.waitForFinished(30000), "the program did not end");
        const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString complained = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        QVERIFY2(output.match(printed).hasMatch(), qPrintable(printed));
        QVERIFY2(complained.contains(errors), qPrintable(complained));
    }

    // The window keeps the program running until it is closed.
    void opensTheWindow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no options") << QStringList{};
        QTest::newRow("Qt's options only")
            << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion")};
    }
    void opensTheWindow() {
        QFETCH(QStringList, arguments);
        QProcess program;
        Start(program, arguments, true);
        QVERIFY2(!program.waitForFinished(1500),
                 qPrintable(QStringLiteral("the program ended with status %1: %2")
                                .arg(program.exitCode())
                                .arg(QString::fromLocal8Bit(program.readAllStandardError()))));
        program.kill();
        program.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"

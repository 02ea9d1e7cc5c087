// The bounded read of the clipboard for a paste, on a real X server, against a stand-in owner
// that answers at once, in parts, or never.
#include <chrono>
#include <memory>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include "platform/x11/x11_clipboard_reader.h"

using namespace lumivik;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The stand-in owner, holding the clipboard until the object ends.
class Owner {
public:
    explicit Owner(const QStringList& arguments) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(CLIPBOARD_OWNER_STANDIN), arguments);
    }
    ~Owner() {
        process_.kill();
        process_.waitForFinished();
    }
    bool WaitReady() {
        return process_.waitForReadyRead(20000) && process_.readLine().trimmed() == "ready";
    }

private:
    QProcess process_;
};

} // namespace

class TestX11ClipboardReader : public QObject {
    Q_OBJECT

private slots:
    void init() { reader_ = std::make_unique<X11ClipboardReader>(400ms); }

    void answers_data() {
        QTest::addColumn<QStringList>("owner"); // empty: nobody holds the clipboard
        QTest::addColumn<int>("maxCharacters");
        QTest::addColumn<QString>("text"); // null: none
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("primary"); // the primary selection, not the clipboard
        QTest::newRow("a text at once")
            << QStringList{u"text"_s, u"#FF00aa"_s} << 100 << u"#FF00aa"_s << QString() << false;
        QTest::newRow("cut to the most asked for")
            << QStringList{u"text"_s, u"123456"_s} << 4 << u"1234"_s << QString() << false;
        QTest::newRow("UTF-8") << QStringList{u"text"_s, u"Fånga"_s} << 100 << u"Fånga"_s
                               << QString() << false;
        QTest::newRow("a mebibyte in parts, whole")
            << QStringList{u"incr"_s, QString::number(1 << 20)} << (2 << 20)
            << QString(1 << 20, u'7') << QString() << false;
        QTest::newRow("a mebibyte in parts, as much as asked for")
            << QStringList{u"incr"_s, QString::number(1 << 20)} << 32767 << QString(32767, u'7')
            << QString() << false;
        QTest::newRow("nobody holds the clipboard")
            << QStringList() << 100 << QString() << u"the clipboard holds no text"_s << false;
        QTest::newRow("an owner that never answers")
            << QStringList{u"silent"_s} << 100 << QString()
            << u"the program holding the text did not answer within a second"_s << false;
        QTest::newRow("the primary selection") << QStringList{u"text"_s, u"12"_s, u"--primary"_s}
                                               << 100 << u"12"_s << QString() << true;
        QTest::newRow("the primary selection held by a silent owner")
            << QStringList{u"silent"_s, u"--primary"_s} << 100 << QString()
            << u"the program holding the text did not answer within a second"_s << true;
    }
    void answers() {
        QFETCH(QStringList, owner);
        QFETCH(int, maxCharacters);
        QFETCH(QString, text);
        QFETCH(QString, failure);
        QFETCH(bool, primary);
        const PasteSource source = primary ? PasteSource::Selection : PasteSource::Clipboard;
        std::unique_ptr<Owner> holder;
        if (!owner.isEmpty()) {
            holder = std::make_unique<Owner>(owner);
            QVERIFY(holder->WaitReady());
        }
        QElapsedTimer clock;
        clock.start();
        const PastedText pasted = reader_->TextToPaste(maxCharacters, source);
        const qint64 took = clock.elapsed();
        QCOMPARE(pasted.text.value_or(QString()), text);
        QCOMPARE(pasted.text.has_value(), !text.isNull());
        QCOMPARE(pasted.failure, failure);
        // The patience is 400 ms here; nothing waits much longer, and a silent owner that long.
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
        if (!owner.isEmpty() && owner.front() == u"silent"_s)
            QVERIFY2(took >= 390, qPrintable(QString::number(took)));
    }

    // A late answer of an owner that was given up does not reach the next paste.
    void aLaterPasteGetsItsOwnAnswer() {
        {
            Owner silent({u"silent"_s});
            QVERIFY(silent.WaitReady());
            QVERIFY(!reader_->TextToPaste(100, PasteSource::Clipboard).text);
        }
        Owner owner({u"text"_s, u"42"_s});
        QVERIFY(owner.WaitReady());
        QCOMPARE(reader_->TextToPaste(100, PasteSource::Clipboard).text,
                 std::optional<QString>(u"42"_s));
    }

    // What the program itself holds comes from Qt at once, without a request to the server.
    void theProgramsOwnTextNeedsNoOwnerToAnswer() {
        QGuiApplication::clipboard()->setText(u"&H00FF00&"_s);
        QTRY_VERIFY(QGuiApplication::clipboard()->ownsClipboard());
        QCOMPARE(reader_->TextToPaste(100, PasteSource::Clipboard).text,
                 std::optional<QString>(u"&H00FF00&"_s));
    }

private:
    std::unique_ptr<X11ClipboardReader> reader_;
};

QTEST_MAIN(TestX11ClipboardReader)
#include "tst_x11_clipboard_reader.moc"

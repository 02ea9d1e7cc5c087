// Where the desktop takes the clipboard only from the window with the keyboard, a text written
// while the program has none waits for it, and is reported when the keyboard does not return.
#include "platform/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace lumivik;
using namespace std::chrono_literals;

class TestQtClipboard : public QObject {
    Q_OBJECT

    std::unique_ptr<QWindow> window_;

    static QString Content() { return QGuiApplication::clipboard()->text(); }
    void GiveTheKeyboardBack() {
        window_ = std::make_unique<QWindow>();
        window_->show();
        window_->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

private slots:
    void init() {
        QGuiApplication::clipboard()->setText(u"before"_qs);
        QCOMPARE(QGuiApplication::focusWindow(), nullptr);
    }
    void cleanup() { window_.reset(); }

    void anytimeWritesAtOnce() {
        QtClipboard clipboard(QtClipboard::Writes::Anytime);
        QVERIFY(clipboard.SetText(u"#336699"_qs));
        QCOMPARE(Content(), u"#336699"_qs);
    }

    void heldUntilAWindowHasTheKeyboard() {
        QtClipboard clipboard(QtClipboard::Writes::WithKeyboardFocus);
        QVERIFY(clipboard.SetText(u"#C80000"_qs));
        QVERIFY(clipboard.SetText(u"#336699"_qs));
        QCOMPARE(Content(), u"before"_qs);
        GiveTheKeyboardBack();
        QTRY_COMPARE(Content(), u"#336699"_qs);
        // With the keyboard, a write goes through at once.
        QVERIFY(clipboard.SetText(u"#000000"_qs));
        QCOMPARE(Content(), u"#000000"_qs);
    }

    void reportedWhenTheKeyboardDoesNotReturn() {
        QtClipboard clipboard(QtClipboard::Writes::WithKeyboardFocus, 50ms);
        QTest::ignoreMessage(QtWarningMsg,
                             "lumivik: the clipboard was not set: the desktop gives it only to the "
                             "window with the keyboard, and Lumivik did not get it back");
        QVERIFY(clipboard.SetText(u"#336699"_qs));
        QTest::qWait(200);
        GiveTheKeyboardBack();
        QTest::qWait(50);
        QCOMPARE(Content(), u"before"_qs);
    }
};

QTEST_MAIN(TestQtClipboard)
#include "tst_qt_clipboard.moc"

// Where a desktop takes the clipboard only from the window with the keyboard, a text written
// while the program has none is written again when it returns, and reported when it does not.
#include <memory>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "platform/doubles/caught_reports.h"
#include "platform/qt/qt_clipboard.h"

using namespace lumivik;
using namespace std::chrono_literals;

class TestQtClipboard : public QObject {
    Q_OBJECT

    std::unique_ptr<QWindow> window_;
    CaughtReports reports_;

    static QString Content() { return QGuiApplication::clipboard()->text(); }
    void GiveTheKeyboardBack() {
        window_ = std::make_unique<QWindow>();
        window_->show();
        window_->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

private slots:
    void init() {
        reports_.Listen();
        reports_.lines.clear();
        QGuiApplication::clipboard()->setText(u"before"_qs);
        QCOMPARE(QGuiApplication::focusWindow(), nullptr);
    }
    void cleanup() { window_.reset(); }

    void anytimeWritesAtOnce() {
        QtClipboard clipboard(QtClipboard::Writes::Anytime);
        QVERIFY(clipboard.SetText(u"#336699"_qs));
        QCOMPARE(Content(), u"#336699"_qs);
    }

    // The desktop here refuses the write without the keyboard (the test stands in for it by
    // keeping the old text); the latest text is written again when the keyboard is back.
    void writtenAgainWhenAWindowHasTheKeyboard() {
        QtClipboard clipboard(QtClipboard::Writes::WithKeyboardFocus);
        QVERIFY(clipboard.SetText(u"#C80000"_qs));
        QVERIFY(clipboard.SetText(u"#336699"_qs));
        QCOMPARE(Content(), u"#336699"_qs);
        QGuiApplication::clipboard()->setText(u"refused"_qs);
        GiveTheKeyboardBack();
        QTRY_COMPARE(Content(), u"#336699"_qs);
        // With the keyboard, a write is made once.
        QVERIFY(clipboard.SetText(u"#000000"_qs));
        QGuiApplication::clipboard()->setText(u"copied elsewhere"_qs);
        window_->hide();
        // A write again would come with the keyboard's return, which the window's activation
        // is: nothing later to wait for.
        GiveTheKeyboardBack();
        QCoreApplication::processEvents();
        QCOMPARE(Content(), u"copied elsewhere"_qs);
    }

    void reportedWhenTheKeyboardDoesNotReturn() {
        QtClipboard clipboard(QtClipboard::Writes::WithKeyboardFocus, 50ms);
        QVERIFY(clipboard.SetText(u"#336699"_qs));
        QGuiApplication::clipboard()->setText(u"refused"_qs);
        QTRY_COMPARE(reports_.lines,
                     QStringList{u"the clipboard may not hold the new code: it was written "
                                 "while Lumivik had no keyboard, which some desktops refuse, and "
                                 "the keyboard did not return"_qs});
        GiveTheKeyboardBack();
        QCoreApplication::processEvents();
        // Too late: a later copy made elsewhere is not overwritten.
        QCOMPARE(Content(), u"refused"_qs);
    }
};

QTEST_MAIN(TestQtClipboard)
#include "tst_qt_clipboard.moc"

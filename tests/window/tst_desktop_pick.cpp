// The screen pick where the screen is hidden from the program: "Fånga" opens the desktop's own
// picker, and its answer completes the pick as a captured press does.
#include <QGuiApplication>
#include <QWindow>

#include "toolkit/buttons.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "toolkit/timer.h"
#include "window_fixture.h"

using namespace lumivik;

namespace {

constexpr PackedColour Picked = 0x996633; // red 51, green 102, blue 153

} // namespace

class TestDesktopPick : public QObject {
    Q_OBJECT

    WindowFixture f;
    FakeDesktopColourPicker& picker() { return f.platform.desktopPicker; }
    Form& TheForm() { return f.window->AsForm(); }
    CheckBox* box() { return f.Get<CheckBox>("chkCapture"); }

    QList<QString> Decimals() {
        return {f.Get<TextField>("decRed")->Text(), f.Get<TextField>("decGreen")->Text(),
                f.Get<TextField>("decBlue")->Text()};
    }

    // No timer, no crosshair, no capture, no screen read: the desktop's picker owns the pointer.
    void VerifyNothingOfOurOwn() {
        QVERIFY(!f.Get<Timer>("Timer1")->Enabled());
        QVERIFY(!f.Get<Timer>("Timer1")->Running());
        QCOMPARE(TheForm().Pointer(), Form::MousePointer::Default);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(!TheForm().HasCapture());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QCOMPARE(f.platform.screen.getDCs, 0);
    }

private slots:
    void init() {
        f.platform = FakePlatform();
        f.platform.screenHidden = true;
        f.Reopen();
        f.Get<CheckBox>("chkAutoCopy")->SetValue(1);
        f.Get<OptionButton>("optHex")->SetValue(true);
    }
    void cleanup() {
        QVERIFY2(f.untrapped.isEmpty(), qPrintable(f.untrapped.join(QLatin1Char('\n'))));
        f.window.reset();
    }

    void checkingAsksTheDesktopOverTheWindow() {
        f.Get<Label>("lblColorBox")->SetBackColour(0x123456);
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        QVERIFY(picker().IsOpen());
        QCOMPARE(picker().parents, std::vector<const QWindow*>{TheForm().Window()->windowHandle()});
        QCOMPARE(box()->Value(), 1);
        QCOMPARE(f.Get<Label>("Label6")->Caption(), QString::fromUtf8("FÅNGA FÄRG"));
        // The live swatch cannot follow the pointer through the desktop's picker: the ticks
        // that would move it are stopped (VerifyNothingOfOurOwn), and nothing else is due.
        QCoreApplication::processEvents();
        QCOMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x123456);
        VerifyNothingOfOurOwn();
    }

    void answerIsThePick() {
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        picker().Respond({.colour = Picked, .failure = {}});
        QCOMPARE(Decimals(), (QList<QString>{u"51"_qs, u"102"_qs, u"153"_qs}));
        QCOMPARE(f.Get<ScrollBar>("sldRed")->Value(), 51);
        QCOMPARE(f.Get<ScrollBar>("sldBlue")->Value(), 153);
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), Picked);
        QCOMPARE(f.Get<Label>("lblColorBox")->BackColour(), Picked);
        QCOMPARE(f.Get<TextField>("txtHexValue")->Text(), u"#336699"_qs);
        QCOMPARE(f.platform.clipboard.Content(), u"#336699"_qs);
        QCOMPARE(box()->Value(), 0);
        VerifyNothingOfOurOwn();
        // The pick is over: a press on the window's background asks nothing more.
        QTest::mouseClick(TheForm().Window(), Qt::LeftButton, {}, QPoint(397, 100));
        QVERIFY(!picker().IsOpen());
        QCOMPARE(picker().parents.size(), std::size_t(1));
    }

    // Whatever the reason, nothing changes, the box is unchecked and one line says why.
    void failedPickChangesNothing_data() {
        QTest::addColumn<QString>("reason");
        QTest::newRow("cancelled") << u"the pick was cancelled"_qs;
        QTest::newRow("no portal") << u"no desktop portal is running on the session bus"_qs;
    }
    void failedPickChangesNothing() {
        QFETCH(QString, reason);
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        const qsizetype copies = f.platform.clipboard.texts.size();
        picker().Respond({.colour = std::nullopt, .failure = reason});
        QCOMPARE(f.untrapped, QStringList{u"no colour picked: "_qs + reason});
        f.untrapped.clear();
        QCOMPARE(Decimals(), (QList<QString>{u"0"_qs, u"0"_qs, u"0"_qs}));
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), 0);
        QCOMPARE(f.platform.clipboard.texts.size(), copies);
        QCOMPARE(box()->Value(), 0);
        VerifyNothingOfOurOwn();
        // A new check asks again.
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        QVERIFY(picker().IsOpen());
        QCOMPARE(picker().parents.size(), std::size_t(2));
    }

    // While the picker is open, presses on the window are the controls' own; unchecking lets
    // the pick go as a cancel, with one line, and checking again asks anew.
    void whileOpenTheWindowStaysItself() {
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        QTest::mouseClick(TheForm().Window(), Qt::LeftButton, {}, QPoint(397, 100));
        const qsizetype copies = f.platform.clipboard.texts.size();
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        QCOMPARE(box()->Value(), 0);
        QCOMPARE(picker().abandoned, 1);
        QVERIFY(!picker().IsOpen());
        QCOMPARE(f.untrapped,
                 QStringList{
                     u"no colour picked: the desktop's picker was given up before it answered"_qs});
        f.untrapped.clear();
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), 0);
        QCOMPARE(f.platform.clipboard.texts.size(), copies);
        VerifyNothingOfOurOwn();
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        QCOMPARE(box()->Value(), 1);
        QCOMPARE(picker().parents.size(), std::size_t(2));
        picker().Respond({.colour = Picked, .failure = {}});
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), Picked);
        QCOMPARE(box()->Value(), 0);
        QCOMPARE(picker().abandoned, 1);
        VerifyNothingOfOurOwn();
    }

    void closedWindowAbandonsTheOpenPick() {
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        f.window.reset();
        QCOMPARE(picker().abandoned, 1);
        QVERIFY(!picker().IsOpen());
    }
};

QTEST_MAIN(TestDesktopPick)
#include "tst_desktop_pick.moc"

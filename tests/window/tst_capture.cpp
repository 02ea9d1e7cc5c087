// The screen pick: arming, the live swatch, the captured press wherever it lands, the return to
// idle, and how a picked colour that a desktop element has is named in txtVbValue.
#include <QCursor>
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

// The three channels differ from each other and from the 0x0000FF that init puts under the
// pointer, so a swapped channel or a stale read cannot pass for this colour.
constexpr PackedColour Picked = 0x336699; // red 0x99, green 0x66, blue 0x33

// Holds the three decimal fields as text, not numbers, so a comparison covers exactly what the
// window shows. QCOMPARE needs the equality operator.
struct Decimals {
    QString red, green, blue;
    bool operator==(const Decimals&) const = default;
};

// Zero becomes "0", so Texts(0, 0, 0) stands for fields that show zeros, not for empty ones.
Decimals Texts(int red, int green, int blue) {
    return {QString::number(red), QString::number(green), QString::number(blue)};
}

// QCOMPARE finds this by argument-dependent lookup, so it has to stay in the namespace of
// Decimals. The caller frees the result with delete[], which is why it is a qstrdup copy.
char* toString(const Decimals& d) {
    return qstrdup(qPrintable(QStringLiteral("(%1, %2, %3)").arg(d.red, d.green, d.blue)));
}

} // namespace

class TestCapture : public QObject {
    Q_OBJECT

    WindowFixture f;
    // The fake belongs to the fixture's platform and not to the window, so a test can still ask it
    // after the window has been destroyed.
    FakeScreenReader& screen() { return f.platform.screen; }
    // Looked up on every call, so no pointer is kept across a test that reopens or closes the
    // window.
    Timer* timer() { return f.Get<Timer>("Timer1"); }
    Form& TheForm() { return f.window->AsForm(); }

    Decimals Shown() {
        return {f.Get<TextField>("decRed")->Text(), f.Get<TextField>("decGreen")->Text(),
                f.Get<TextField>("decBlue")->Text()};
    }

    // Call this only while idle: the same click on chkCapture while armed is the press that
    // completes the pick. A failed QVERIFY leaves just this helper, so the calling test carries on
    // after the failure is recorded.
    void Arm() {
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        QVERIFY(TheForm().HasCapture());
    }

    // Idle: box unchecked, no timer counting, default pointer, no capture, no grab, no pick held
    // open on the screen.
    void VerifyIdle() {
        QCOMPARE(f.Get<CheckBox>("chkCapture")->Value(), 0);
        QVERIFY(!screen().picking);
        // Enabled and Running are checked separately, so a timer that is switched off but still
        // counting, or the reverse, is noticed.
        QVERIFY(!timer()->Enabled());
        QVERIFY(!timer()->Running());
        QCOMPARE(TheForm().Pointer(), Form::MousePointer::Default);
        // The override cursor belongs to the whole application, not to the form, so it needs its
        // own check beside the form's Pointer.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(!TheForm().HasCapture());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    // The box's value is left out on purpose: unchecking from the keyboard leaves the pick armed,
    // and that test calls this with the box both at 0 and at 1.
    void VerifyArmed() {
        QVERIFY(screen().picking);
        QVERIFY(timer()->Enabled());
        QVERIFY(timer()->Running());
        // Ticks come 10 ms apart, so the 50 ms waits elsewhere in these tests span about five of
        // them.
        QCOMPARE(timer()->Interval(), 10);
        QCOMPARE(TheForm().Pointer(), Form::MousePointer::Crosshair);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        QVERIFY(TheForm().HasCapture());
        // The form's top-level widget holds the grab, not chkCapture, which is how a press over
        // any control reaches the form.
        QCOMPARE(QWidget::mouseGrabber(), TheForm().Window());
    }

    // Looks at both directions of the balance: something still open, and a release with nothing to
    // match it. One cannot cancel out the other.
    void VerifyAllReleased() {
        QVERIFY(screen().open.empty());
        QCOMPARE(screen().strayReleases, 0);
    }

    // Lets the timer tick until the fake screen has been read `reads` more times.
    void WaitForTicks(int reads) {
        // The target is relative, since earlier ticks have already counted. It is compared with >=
        // because several ticks can pass between two polls. Attempts that get no screen handle
        // count too, so this also works while screenReadable is false.
        const int target = screen().getDCs + reads;
        QTRY_VERIFY(screen().getDCs >= target);
    }

private slots:
    void initTestCase() { QuietOffscreenPickNotices(); }
    // Each test starts with a new window and pure red under the pointer at (40, 30). Most tests
    // wait for that red in lblColorBox as the sign that a tick has run.
    void init() {
        f.Open();
        screen().PointAt(40, 30, 0x0000FF);
    }
    // A test that expects an untrapped error must clear the list itself, or it fails here. The
    // cursor is checked after the window is gone, because an override left behind would carry over
    // into the next test.
    void cleanup() {
        QVERIFY2(f.untrapped.isEmpty(), qPrintable(f.untrapped.join(QLatin1Char('\n'))));
        f.window.reset();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // The screen is read only on the timer's ticks, which VerifyIdle finds stopped; what is due
    // at once still runs.
    void opensIdleWithoutReadingTheScreen() {
        VerifyIdle();
        QCoreApplication::processEvents();
        QCOMPARE(screen().getDCs, 0);
        QCOMPARE(screen().cursorReads, 0);
    }

    void armingStartsTheLiveSwatch() {
        // The caption is changed first so that finding the expected text afterwards proves that
        // arming wrote it.
        f.Get<Label>("Label6")->SetCaption(QStringLiteral("R G B"));
        Arm();
        VerifyArmed();
        QCOMPARE(f.Get<Label>("Label6")->Caption(), QString::fromUtf8("FÅNGA FÄRG"));
        QCOMPARE(f.Get<CheckBox>("chkCapture")->Value(), 1);

        // The swatch changes on a timer tick and not during the click, so the check has to poll.
        // The second colour shows that the swatch follows the pointer and is not set just once.
        QTRY_COMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x0000FF);
        screen().PointAt(500, 400, 0x00FF00);
        QTRY_COMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x00FF00);
        // Ticks show the colour in the converter swatch only.
        QCOMPARE(Shown(), Texts(0, 0, 0));
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), 0);
        VerifyAllReleased();
    }

    void unreadableTicksKeepTheSwatch() {
        Arm();
        // A first good tick gives the swatch a colour to keep; without it, a swatch that was never
        // written could not be told from one that was kept.
        QTRY_COMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x0000FF);
        screen().screenReadable = false;
        WaitForTicks(3);
        QCOMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x0000FF);
        VerifyArmed();
    }

    // Each tick makes sure of the grab first: one that holds (or comes back) keeps the pick
    // armed; one that cannot be had back ends it as an unreadable pixel does, with one line,
    // and reads nothing more.
    void aGrabThatHoldsKeepsThePickArmed() {
        Arm();
        const int before = f.platform.pointerGrab.regrabs;
        WaitForTicks(3);
        // Each tick regrabs before it reads, so three more reads mean at least three more regrabs.
        // A further tick may have begun, hence >= and not equality.
        QVERIFY(f.platform.pointerGrab.regrabs >= before + 3);
        VerifyArmed();
    }

    void aGrabThatCannotBeHadBackEndsThePick() {
        Arm();
        QTRY_COMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x0000FF);
        f.platform.pointerGrab.held = false;
        screen().PointAt(500, 400, 0x00FF00);
        QTRY_VERIFY(!timer()->Enabled());
        VerifyIdle();
        QCOMPARE(f.untrapped.size(), 1);
        QVERIFY2(f.untrapped.front().contains(QLatin1String("grab")),
                 qPrintable(f.untrapped.front()));
        f.untrapped.clear();
        // Nothing was picked, and no pixel is read any more.
        QCOMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x0000FF);
        QCOMPARE(Shown(), Texts(0, 0, 0));
        const int reads = screen().getDCs;
        QCoreApplication::processEvents();
        QCOMPARE(screen().getDCs, reads);
        // A press now is no pick.
        QTest::mouseClick(TheForm().Window(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Shown(), Texts(0, 0, 0));
        VerifyAllReleased();
        // A new grab arms again.
        f.platform.pointerGrab.held = true;
        Arm();
        VerifyArmed();
    }

    // The three rows separate the steps of spy_color. Without a screen handle the result is -1,
    // which no colour from 0 to 0xFFFFFF equals, yet a pixel read at the pointer's place is still
    // logged. Without a pointer position the read falls back to (0, 0), where a distinct colour
    // waits.
    void spyColorGuardsEachStep_data() {
        QTest::addColumn<bool>("pointerKnown");
        QTest::addColumn<bool>("screenReadable");
        QTest::addColumn<PackedColour>("expected");
        QTest::addColumn<QPoint>("readAt");
        QTest::newRow("the pixel under the pointer") << true << true << Picked << QPoint(40, 30);
        QTest::newRow("no screen handle gives -1") << true << false << -1 << QPoint(40, 30);
        QTest::newRow("unknown pointer reads at the origin")
            << false << true << 0x000102 << QPoint(0, 0);
    }
    // Calls spy_color directly without arming, so no timer tick adds to the counts and exactly one
    // getDCs is expected.
    void spyColorGuardsEachStep() {
        QFETCH(bool, pointerKnown);
        QFETCH(bool, screenReadable);
        QFETCH(PackedColour, expected);
        QFETCH(QPoint, readAt);
        screen().PointAt(40, 30, Picked);
        screen().pixels[{0, 0}] = 0x000102;
        screen().pointerKnown = pointerKnown;
        screen().screenReadable = screenReadable;
        QCOMPARE(f.window->spy_color(), expected);
        QCOMPARE(screen().pixelReads.back(), std::make_pair(readAt.x(), readAt.y()));
        QCOMPARE(screen().getDCs, 1);
        VerifyAllReleased();
    }

    // A second window is built after screenless is set, so that it gets its services in that
    // state. The result is 0, unlike the -1 for a screen that exists but yields no handle.
    void spyColorWithoutAScreenGivesBlack() {
        f.platform.screenless = true;
        frmRGB window(f.platform.Services());
        QCOMPARE(window.spy_color(), 0);
    }

    // Where no screen can be asked at all, a press still ends the pick, and the pick takes black.
    void pickWithoutAScreenTakesBlack() {
        f.platform.screenless = true;
        // The window that init opened came up before screenless was set, so it is opened again.
        f.Reopen();
        // Gives the window a colour other than black beforehand, so that the zeros checked below
        // must come from the pick.
        f.SetSliders(Picked);
        Arm();
        QTest::mouseClick(f.WidgetOf("decColor"), Qt::LeftButton);
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), 0);
        QCOMPARE(Shown(), Texts(0, 0, 0));
        VerifyIdle();
    }

    // The press that completes the pick, wherever it lands; the control under it never sees it.
    void pressAnywherePicks_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("throughWindowSystem");
        QTest::newRow("on chkCapture itself")
            << QByteArray("chkCapture") << Qt::LeftButton << false;
        QTest::newRow("on a text field") << QByteArray("decColor") << Qt::LeftButton << false;
        QTest::newRow("on a slider's track") << QByteArray("sldGreen") << Qt::LeftButton << false;
        QTest::newRow("on the avsluta button") << QByteArray("avsluta") << Qt::LeftButton << false;
        QTest::newRow("with the right button") << QByteArray("decRed") << Qt::RightButton << false;
        QTest::newRow("through the window system over a field")
            << QByteArray("hexBlue") << Qt::LeftButton << true;
    }
    void pressAnywherePicks() {
        QFETCH(QByteArray, target);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, throughWindowSystem);
        QWidget* widget = f.WidgetOf(target.constData());
        Arm();
        // Taken after Arm, because the arming click may itself move the focus; only the press that
        // picks is being judged.
        const QString activeBefore = f.ActiveName();
        QTRY_COMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x0000FF);
        // The colour at the moment of the press counts, not the last tick's.
        screen().PointAt(41, 31, Picked);
        if (throughWindowSystem) {
            QWindow* window = TheForm().Window()->windowHandle();
            // Events sent to a QWindow need its own coordinates, so the centre of the control goes
            // through global coordinates to get there.
            const QPoint at = window->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
            QTest::mousePress(window, button, {}, at);
            QTest::mouseRelease(window, button, {}, at);
        } else {
            QTest::mousePress(widget, button);
            // The release arrives after the pick has ended. It must not work the control either,
            // since a button clicks on release.
            QTest::mouseRelease(widget, button);
        }

        QCOMPARE(screen().pixelReads.back(), std::make_pair(41, 31));
        // The ticks and the press read within the pick, which ended with the press.
        QCOMPARE(screen().readsOutsidePick, 0);
        // A single pick covers the whole run from arming to press; the ticks in between do not
        // begin new ones.
        QCOMPARE(screen().picksBegun, 1);
        QCOMPARE(f.Get<Label>("lblColorBox")->BackColour(), Picked);
        // 0x336699 split from the low byte up: 0x99 is 153 for red, 0x66 is 102 for green and 0x33
        // is 51 for blue. The sliders below must agree with the fields.
        QCOMPARE(Shown(), Texts(153, 102, 51));
        QCOMPARE(f.Get<ScrollBar>("sldRed")->Value(), 153);
        QCOMPARE(f.Get<ScrollBar>("sldGreen")->Value(), 102);
        QCOMPARE(f.Get<ScrollBar>("sldBlue")->Value(), 51);
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), Picked);
        QCOMPARE(f.Get<TextField>("txtVbValue")->Text(), QStringLiteral("&H00336699&"));
        QCOMPARE(f.Get<Label>("Label6")->Caption(), QString::fromUtf8("FÅNGA FÄRG"));
        VerifyIdle();
        VerifyAllReleased();
        // Nothing under the press reacted: no focus moved, no button or box clicked.
        QCOMPARE(f.ActiveName(), activeBefore);
        QVERIFY(f.window); // avsluta did not close the window
        QVERIFY(TheForm().Window()->isVisible());
    }

    void closingWhileArmedEndsThePick() {
        Arm();
        WaitForTicks(2);
        // Destroys the window in the middle of a pick. cleanup then resets an already empty
        // pointer, which does nothing, and still checks that the crosshair was taken back.
        f.window.reset();
        QVERIFY(!screen().picking);
    }

    void unreadablePixelEndsCaptureChangingNothing() {
        Arm();
        QTRY_COMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x0000FF);
        screen().screenReadable = false;
        // Armed already, so this click on chkCapture is the pick and not an uncheck. The failed
        // read still brings the window back to idle but leaves swatch, fields and picCurColor as
        // they were.
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        QCOMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x0000FF);
        QCOMPARE(Shown(), Texts(0, 0, 0));
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), 0);
        VerifyIdle();
        VerifyAllReleased();
    }

    void pressAfterThePickPicksNothing() {
        Arm();
        screen().PointAt(41, 31, Picked);
        QTest::mouseClick(f.WidgetOf("decColor"), Qt::LeftButton);
        QCOMPARE(Shown(), Texts(153, 102, 51));
        // Nothing may be read from here on. The new colour at a new place would change the fields
        // if the next press still picked.
        const auto reads = screen().pixelReads.size();
        screen().PointAt(42, 32, 0x00FF00);
        // A press on the window's own background, between the frames.
        QTest::mouseClick(TheForm().Window(), Qt::LeftButton, {}, QPoint(397, 100));
        QCOMPARE(screen().pixelReads.size(), reads);
        QCOMPARE(Shown(), Texts(153, 102, 51));
        // With capture over, a click on chkCapture is the user's again: it arms.
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        VerifyArmed();
    }

    // Unchecking from the keyboard changes only the box; the next press still picks, and arming
    // twice leaves one crosshair to take back.
    void keyboardUncheckWhileArmedStopsNothing() {
        Arm();
        // The focus is set from code because a mouse click on the box would complete the pick.
        TheForm().Dispatch(QStringLiteral("test focus"),
                           [&] { f.Get<CheckBox>("chkCapture")->SetFocus(); });
        QTest::keyClick(f.WidgetOf("chkCapture"), Qt::Key_Space);
        QCOMPARE(f.Get<CheckBox>("chkCapture")->Value(), 0);
        VerifyArmed();
        screen().PointAt(1, 2, 0x00FF00);
        QTRY_COMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x00FF00);

        // Checking the box again runs the arming a second time. Qt stacks override cursors, so a
        // second one pushed here would remain after the single restore at the end of the pick, and
        // VerifyIdle would find it.
        QTest::keyClick(f.WidgetOf("chkCapture"), Qt::Key_Space);
        QCOMPARE(f.Get<CheckBox>("chkCapture")->Value(), 1);
        VerifyArmed();

        screen().PointAt(3, 4, Picked);
        QTest::mouseClick(f.WidgetOf("txtHexValue"), Qt::LeftButton);
        QCOMPARE(Shown(), Texts(153, 102, 51));
        VerifyIdle();
        VerifyAllReleased();
    }

    // While armed, Escape, Enter and the arrow keys aim the pick, whichever control has the
    // focus, and that control never sees them; with Ctrl, a key is the control's as ever.
    void keysAimThePick_data() {
        QTest::addColumn<QByteArray>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<QByteArray>("focusAfter");
        const QByteArray box("chkCapture");
        const Qt::KeyboardModifiers none;
        QTest::newRow("Escape on Fånga cancels")
            << box << int(Qt::Key_Escape) << none << "cancelled" << QPoint() << box;
        QTest::newRow("Escape in a converter field cancels")
            << QByteArray("decRed") << int(Qt::Key_Escape) << none << "cancelled" << QPoint()
            << QByteArray("decRed");
        QTest::newRow("Enter on Fånga picks")
            << box << int(Qt::Key_Return) << none << "picked" << QPoint() << box;
        QTest::newRow("Enter in a converter field picks and moves no focus")
            << QByteArray("decBlue") << int(Qt::Key_Return) << none << "picked" << QPoint()
            << QByteArray("decBlue");
        // Qt reports the keypad's Enter as a key of its own and with KeypadModifier set, so both
        // that key and that modifier have to be accepted.
        QTest::newRow("keypad Enter picks")
            << box << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "picked"
            << QPoint() << box;
        QTest::newRow("Right moves one pixel")
            << box << int(Qt::Key_Right) << none << "armed" << QPoint(1, 0) << box;
        QTest::newRow("Left in a text field moves the pointer, not the caret")
            << QByteArray("decColor") << int(Qt::Key_Left) << none << "armed" << QPoint(-1, 0)
            << QByteArray("decColor");
        QTest::newRow("Up on a slider moves the pointer, not the slider")
            << QByteArray("sldRed") << int(Qt::Key_Up) << none << "armed" << QPoint(0, -1)
            << QByteArray("sldRed");
        QTest::newRow("Shift+Down moves ten pixels")
            << box << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "armed"
            << QPoint(0, 10) << box;
        QTest::newRow("Shift+Left moves ten pixels")
            << box << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "armed"
            << QPoint(-10, 0) << box;
        // The one row where the key reaches the control: the focus goes on to cmdRandom, the
        // pointer stays put and the pick remains armed.
        QTest::newRow("Ctrl+Right moves the focus as ever")
            << box << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << "armed"
            << QPoint() << QByteArray("cmdRandom");
    }
    void keysAimThePick() {
        QFETCH(QByteArray, focus);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, outcome);
        QFETCH(QPoint, moved);
        QFETCH(QByteArray, focusAfter);
        Arm();
        TheForm().Dispatch(QStringLiteral("test focus"),
                           [&] { TheForm().Find(QString::fromLatin1(focus))->SetFocus(); });
        QCOMPARE(f.ActiveName(), QString::fromLatin1(focus));
        QTRY_COMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x0000FF);
        // Only the destination pixel gets the new colour. For Shift+Down that is (40, 40), so a
        // swatch that turns to it proves the ticks now read ten pixels lower.
        if (!moved.isNull())
            screen().pixels[{40 + moved.x(), 30 + moved.y()}] = Picked;
        const QString decColor = f.Get<TextField>("decColor")->Text();
        const int caret = f.Get<TextField>("decColor")->SelStart();
        // Taken after the wait for the swatch, so the ticks seen during that wait are not counted
        // against the key.
        const auto reads = screen().pixelReads.size();

        QTest::keyClick(f.WidgetOf(focus.constData()), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();

        if (outcome == QLatin1String("armed")) {
            VerifyArmed();
            // Expects exactly one relative step, or none at all, so a key handled twice would fail
            // here.
            const std::vector<std::pair<int, int>> moves =
                moved.isNull() ? std::vector<std::pair<int, int>>{}
                               : std::vector{std::pair{moved.x(), moved.y()}};
            QCOMPARE(f.platform.pointer.moves, moves);
            QTRY_COMPARE(f.Get<Label>("lblColorBox")->BackColour(),
                         moved.isNull() ? 0x0000FF : Picked);
            QCOMPARE(Shown(), Texts(0, 0, 0));
        } else {
            VerifyIdle();
            QVERIFY(f.platform.pointer.moves.empty());
            const bool picked = outcome == QLatin1String("picked");
            // Enter reads the pixel afresh, as a press does; Escape reads nothing.
            QCOMPARE(screen().pixelReads.size(), reads + (picked ? 1 : 0));
            // Enter takes the red under the pointer, 0x0000FF, which gives 255, 0, 0. Escape
            // leaves the zeros from opening.
            QCOMPARE(Shown(), picked ? Texts(255, 0, 0) : Texts(0, 0, 0));
            QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), picked ? 0x0000FF : 0);
            QCOMPARE(f.Get<Label>("lblColorBox")->BackColour(), 0x0000FF);
        }
        QCOMPARE(f.ActiveName(), QString::fromLatin1(focusAfter));
        // A pick rewrites the fields and sliders, so only the other outcomes can show that the key
        // never reached the control: an arrow would have moved the caret in decColor or the value
        // of sldRed.
        if (outcome != QLatin1String("picked")) {
            QCOMPARE(f.Get<TextField>("decColor")->Text(), decColor);
            QCOMPARE(f.Get<TextField>("decColor")->SelStart(), caret);
            QCOMPARE(f.Get<ScrollBar>("sldRed")->Value(), 0);
        }
        VerifyAllReleased();
    }

    // Once the pick is over the keys are the controls' again.
    void keysAfterThePickAreTheControls() {
        Arm();
        QTest::keyClick(f.WidgetOf("chkCapture"), Qt::Key_Escape);
        VerifyIdle();
        QTest::keyClick(f.WidgetOf("chkCapture"), Qt::Key_Right);
        QCOMPARE(f.ActiveName(), QStringLiteral("cmdRandom"));
        QTest::keyClick(f.WidgetOf("cmdRandom"), Qt::Key_Return);
        QVERIFY(f.platform.pointer.moves.empty());
        // Ticks count here as well, so Escape has to follow arming before the first tick; a wait
        // between the two would raise the number. Enter on cmdRandom adds none, so it is no longer
        // taken as a pick.
        QCOMPARE(screen().pixelReads.size(), std::size_t{0});
    }

    // The literal written for a desktop element's colour survives only when the decimal fields
    // already show the colour; otherwise the converter's cascade writes its plain literal.
    void systemLiteralStaysOnlyWhenNothingMoves_data() {
        // The literal is 0x80000000 plus the element's index in hex, so index 24 ends in 18. With
        // both 12 and 3 holding the colour, 3 is named. The first and last rows cover the ends of
        // the range, 0 and 24.
        QTest::addColumn<QList<int>>("elements");
        QTest::addColumn<QString>("literal");
        QTest::newRow("window background") << QList<int>{5} << QStringLiteral("&H80000005&");
        QTest::newRow("lowest index wins") << QList<int>{12, 3} << QStringLiteral("&H80000003&");
        QTest::newRow("first element") << QList<int>{0} << QStringLiteral("&H80000000&");
        QTest::newRow("last element") << QList<int>{24} << QStringLiteral("&H80000018&");
        QTest::newRow("no element") << QList<int>{} << QStringLiteral("&H00336699&");
    }
    void systemLiteralStaysOnlyWhenNothingMoves() {
        QFETCH(QList<int>, elements);
        QFETCH(QString, literal);
        for (int index : elements)
            f.platform.systemColours.colours[static_cast<std::size_t>(index)] = Picked;
        // Automatic copying makes the change handlers visible: when they run, the clipboard gets
        // another text.
        f.Get<CheckBox>("chkAutoCopy")->SetValue(1);
        screen().PointAt(41, 31, Picked);

        // The first pick moves the decimal fields from zeros to 153, 102, 51, so the cascade
        // replaces the element's literal with the plain one, whatever the row.
        Arm();
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        QCOMPARE(f.Get<TextField>("txtVbValue")->Text(), QStringLiteral("&H00336699&"));
        QCOMPARE(f.Get<Label>("lblColorBox")->BackColour(), Picked);
        const qsizetype copies = f.platform.clipboard.texts.size();

        // The same colour again: the fields already show it, nothing cascades, and the element's
        // literal stays.
        Arm();
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        QCOMPARE(f.Get<TextField>("txtVbValue")->Text(), literal);
        QCOMPARE(f.Get<Label>("lblColorBox")->BackColour(), Picked);
        // No decimal text changed, so no change handler ran and nothing was copied again.
        QCOMPARE(f.platform.clipboard.texts.size(), copies);
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), Picked);
        VerifyIdle();
    }

    // The desktop's colours are read at the moment of each pick.
    void followsTheDesktopColoursOfTheMoment() {
        auto& colours = f.platform.systemColours.colours;
        colours[5] = Picked;
        screen().PointAt(41, 31, Picked);
        // Two identical picks: the first changes the fields and ends with the plain literal, the
        // second changes nothing and keeps the name of element 5.
        for (const char* expected : {"&H00336699&", "&H80000005&"}) {
            Arm();
            QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
            QCOMPARE(f.Get<TextField>("txtVbValue")->Text(), QString::fromUtf8(expected));
        }
        // Element 5 gives up the colour and element 9 takes it while the window stays open. A list
        // remembered from an earlier pick would still name 5.
        colours[5] = 0x00C0FFEE;
        colours[9] = Picked;
        Arm();
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        QCOMPARE(f.Get<TextField>("txtVbValue")->Text(), QStringLiteral("&H80000009&"));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCapture)
#include "tst_capture.moc"

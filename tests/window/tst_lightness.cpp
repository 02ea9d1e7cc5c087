// The "Mörk <> Ljus" slider: each event moves all three channels of the sliders' colour by the
// distance the slider moved since its previous event, clamped, through ShowPickedColor.
#include <utility>

#include <QScrollBar>

#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/static_controls.h"
#include "toolkit/text_field.h"
#include "window_fixture.h"

using namespace lumivik;

class TestLightness : public QObject {
    Q_OBJECT

    WindowFixture f;
    ScrollBar* hLite() { return f.Get<ScrollBar>("hLite"); }

    QList<int> Sliders() {
        return {f.Get<ScrollBar>("sldRed")->Value(), f.Get<ScrollBar>("sldGreen")->Value(),
                f.Get<ScrollBar>("sldBlue")->Value()};
    }
    // Moves hLite as a click on its arrow or track does: one change event per value.
    void MoveTo(int value) {
        f.window->AsForm().Dispatch(QStringLiteral("test move"), [&] { hLite()->SetValue(value); });
    }

private slots:
    void init() { f.Open(); }
    void cleanup() {
        QVERIFY2(f.untrapped.isEmpty(), qPrintable(f.untrapped.join(QLatin1Char('\n'))));
        f.window.reset();
    }

    void movesAllChannelsByTheDistance_data() {
        QTest::addColumn<QList<int>>("before"); // events before the colour is set
        QTest::addColumn<QList<int>>("colour");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("the first event counts from 0: 1 to 2 adds 2")
            << QList<int>{} << QList<int>{100, 150, 200} << QList<int>{2}
            << QList<int>{102, 152, 202};
        QTest::newRow("right by n brightens by n") << QList<int>{11} << QList<int>{100, 150, 200}
                                                   << QList<int>{41} << QList<int>{130, 180, 230};
        QTest::newRow("left by n darkens by n") << QList<int>{101} << QList<int>{100, 150, 200}
                                                << QList<int>{51} << QList<int>{50, 100, 150};
        QTest::newRow("each channel stops at 255") << QList<int>{11} << QList<int>{100, 150, 200}
                                                   << QList<int>{91} << QList<int>{180, 230, 255};
        QTest::newRow("each channel stops at 0")
            << QList<int>{101} << QList<int>{10, 60, 120} << QList<int>{1} << QList<int>{0, 0, 20};
        QTest::newRow("clamped channels do not come back")
            << QList<int>{2, 1} << QList<int>{100, 150, 200} << QList<int>{255, 1}
            << QList<int>{1, 1, 1};
        QTest::newRow("only the slider's own movement after another change")
            << QList<int>{40} << QList<int>{7, 8, 9} << QList<int>{45, 43}
            << QList<int>{10, 11, 12};
    }
    void movesAllChannelsByTheDistance() {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, colour);
        QFETCH(QList<int>, moves);
        QFETCH(QList<int>, expected);
        for (int value : before)
            MoveTo(value);
        f.SetSliders(colour[0], colour[1], colour[2]);
        for (int value : moves)
            MoveTo(value);
        QCOMPARE(Sliders(), expected);
        const PackedColour shown = Compose(expected[0], expected[1], expected[2]);
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), shown);
        QCOMPARE(f.Get<Label>("lblColorBox")->BackColour(), shown);
        QCOMPARE(f.Get<Label>("lblDL")->Caption(), QString::number(moves.last()));
    }

    void lblDLIsEmptyUntilTheFirstEvent() {
        QCOMPARE(f.Get<Label>("lblDL")->Caption(), QString());
        MoveTo(9);
        QCOMPARE(f.Get<Label>("lblDL")->Caption(), QStringLiteral("9"));
    }

    // A drag raises scroll while the thumb moves, each applying its own step, and change at the
    // release with no movement left; that last run still names a desktop element's colour.
    void dragAppliesEachStepAndTheReleaseKeepsTheSystemLiteral() {
        f.SetSliders(100, 100, 100);
        f.platform.systemColours.colours[5] = Compose(111, 111, 111);
        auto* bar = qobject_cast<QScrollBar*>(hLite()->Widget());
        QVERIFY(bar);
        bar->setSliderDown(true);
        bar->setSliderPosition(6);
        QCOMPARE(Sliders(), (QList<int>{106, 106, 106}));
        bar->setSliderPosition(11);
        QCOMPARE(Sliders(), (QList<int>{111, 111, 111}));
        QCOMPARE(f.Get<TextField>("txtVbValue")->Text(), QStringLiteral("&H006F6F6F&"));
        bar->setSliderDown(false);
        QCOMPARE(Sliders(), (QList<int>{111, 111, 111}));
        QCOMPARE(f.Get<TextField>("txtVbValue")->Text(), QStringLiteral("&H80000005&"));
        QCOMPARE(f.Get<Label>("lblDL")->Caption(), QStringLiteral("11"));
    }

    // An event of hLite raised inside ShowPickedColor's cascade updates only lblDL and the
    // remembered position: the colour is not adjusted, and the next event counts from there.
    void whilePickUpdatingOnlyTheLabelAndPositionChange() {
        auto* decGreen = f.Get<TextField>("decGreen");
        bool moved = false;
        decGreen->onChange = [this, &moved, inner = decGreen->onChange] {
            if (!std::exchange(moved, true))
                hLite()->SetValue(50);
            inner();
        };
        MoveTo(3);
        QCOMPARE(Sliders(), (QList<int>{3, 3, 3}));
        QCOMPARE(hLite()->Value(), 50);
        QCOMPARE(f.Get<Label>("lblDL")->Caption(), QStringLiteral("50"));
        MoveTo(51);
        QCOMPARE(Sliders(), (QList<int>{4, 4, 4}));
    }
};

QTEST_MAIN(TestLightness)
#include "tst_lightness.moc"

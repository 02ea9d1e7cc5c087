// The magnifier of an armed pick: what it shows, one read of the screen per tick for all of it,
// no repaint while nothing changes, its place on the screen, and its end with the pick.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "colour/packed_colour.h"
#include "toolkit/buttons.h"
#include "toolkit/picture_box.h"
#include "toolkit/static_controls.h"
#include "toolkit/timer.h"
#include "window_fixture.h"

using namespace lumivik;

namespace {

constexpr int Radius = 7;
constexpr int Cell = 8;
constexpr int Edge = 1;

// The fake desktop: every pixel near the pointer a colour of its own.
PackedColour Pattern(int x, int y) {
    return Compose((x * 5) & 0xFF, (y * 7) & 0xFF, 0x40);
}

QRgb Rgb(PackedColour colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

} // namespace

class TestMagnifier : public QObject {
    Q_OBJECT

    WindowFixture f;
    FakeScreenReader& screen() { return f.platform.screen; }
    Form& TheForm() { return f.window->AsForm(); }
    QWidget* magnifier() {
        return TheForm().Window()->findChild<QWidget*>(QStringLiteral("magnifier"));
    }

    void PaintPattern(int fromX, int fromY, int toX, int toY) {
        for (int x = fromX; x <= toX; ++x) {
            for (int y = fromY; y <= toY; ++y)
                screen().pixels[{x, y}] = Pattern(x, y);
        }
    }

    void Arm() {
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        QVERIFY(TheForm().HasCapture());
        QTRY_VERIFY(magnifier() && magnifier()->isVisible());
    }

    void WaitForTicks(int reads) {
        const int target = screen().getDCs + reads;
        QTRY_VERIFY(screen().getDCs >= target);
    }

    // The colour inside a cell of the picture, counted from the top left cell.
    static QRgb CellColour(const QImage& image, int column, int row) {
        return image.pixel(Edge + column * Cell + Cell / 2, Edge + row * Cell + Cell / 2);
    }

private slots:
    void initTestCase() { QuietOffscreenPickNotices(); }
    void init() {
        f.Open();
        PaintPattern(0, 0, 120, 90);
        screen().pointer = {40, 30};
    }
    void cleanup() {
        QVERIFY2(f.untrapped.isEmpty(), qPrintable(f.untrapped.join(QLatin1Char('\n'))));
        f.window.reset();
    }

    void hiddenUntilArmed() {
        QVERIFY(magnifier());
        QVERIFY(!magnifier()->isVisible());
        QCOMPARE(magnifier()->windowFlags() & Qt::WindowType_Mask, Qt::ToolTip);
        QVERIFY(magnifier()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    }

    // Its centre cell is the pixel under the pointer, which a press then picks; around it each
    // pixel in its place; beneath, the centre's position and code.
    void showsThePixelsAroundThePointer() {
        Arm();
        QTRY_COMPARE(magnifier()->windowTitle(), QStringLiteral("40, 30  #C8D240"));
        const QImage image = magnifier()->grab().toImage();
        for (const auto& [column, row] : {std::pair{Radius, Radius},
                                          {Radius + 1, Radius},
                                          {Radius - 1, Radius},
                                          {Radius, Radius - 1},
                                          {Radius, Radius + 1},
                                          {0, 0},
                                          {14, 0},
                                          {0, 14},
                                          {14, 14}}) {
            QCOMPARE(CellColour(image, column, row),
                     Rgb(Pattern(40 - Radius + column, 30 - Radius + row)));
        }
        // The whole inside of the centre cell, not just its middle, is the pixel.
        const int inside = Edge + Radius * Cell + 1;
        for (int dx = 0; dx < Cell - 1; ++dx) {
            for (int dy = 0; dy < Cell - 1; ++dy)
                QCOMPARE(image.pixel(inside + dx, inside + dy), Rgb(Pattern(40, 30)));
        }
        QCOMPARE(f.Get<Label>("lblColorBox")->BackColour(), Pattern(40, 30));

        QTest::mouseClick(f.WidgetOf("decColor"), Qt::LeftButton);
        QCOMPARE(f.Get<PictureBox>("picCurColor")->BackColour(), Pattern(40, 30));
        QVERIFY(!magnifier()->isVisible());
    }

    // Each tick reads the whole area in one request, the live swatch from its centre, and
    // gives the screen back.
    void oneReadPerTickForTheWholeArea() {
        Arm();
        WaitForTicks(5);
        QVERIFY(screen().pixelReads.empty());
        QCOMPARE(static_cast<int>(screen().areaReads.size()), screen().getDCs);
        for (const auto& read : screen().areaReads)
            QCOMPARE(read, (FakeScreenReader::Rectangle{33, 23, 15, 15}));
        QCOMPARE(screen().releaseDCs, screen().getDCs);
        QVERIFY(screen().open.empty());
    }

    void withoutAMagnifierEachTickReadsOnePixel() {
        f.window.reset();
        f.platform.screen.readsAreas = false;
        f.Reopen();
        QVERIFY(!magnifier());
        QTest::mouseClick(f.WidgetOf("chkCapture"), Qt::LeftButton);
        WaitForTicks(3);
        QVERIFY(screen().areaReads.empty());
        QCOMPARE(static_cast<int>(screen().pixelReads.size()), screen().getDCs);
        QTRY_COMPARE(f.Get<Label>("lblColorBox")->BackColour(), Pattern(40, 30));
    }

    // While the pointer and the pixels it shows stay as they are, ticks repaint nothing.
    void repaintsOnlyWhenSomethingChanged_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("repaints");
        QTest::addColumn<QPoint>("moves");
        QTest::newRow("nothing") << QString() << false << QPoint();
        QTest::newRow("a pixel beyond the area")
            << QStringLiteral("far pixel") << false << QPoint();
        QTest::newRow("a pixel at the area's edge")
            << QStringLiteral("edge pixel") << true << QPoint();
        QTest::newRow("the centre pixel") << QStringLiteral("centre pixel") << true << QPoint();
        QTest::newRow("the pointer, one pixel")
            << QStringLiteral("pointer") << true << QPoint(1, 0);
    }
    void repaintsOnlyWhenSomethingChanged() {
        QFETCH(QString, change);
        QFETCH(bool, repaints);
        QFETCH(QPoint, moves);
        Arm();
        WaitForTicks(3);
        PaintCounter counter(magnifier());
        const QPoint placed = magnifier()->pos();
        WaitForTicks(5);
        QCOMPARE(counter.paints, 0);

        if (change == QLatin1String("far pixel"))
            screen().pixels[{40 + Radius + 1, 30}] = 0x010203;
        else if (change == QLatin1String("edge pixel"))
            screen().pixels[{40 + Radius, 30 - Radius}] = 0x010203;
        else if (change == QLatin1String("centre pixel"))
            screen().pixels[{40, 30}] = 0x010203;
        else if (change == QLatin1String("pointer"))
            screen().pointer = {40 + moves.x(), 30 + moves.y()};
        WaitForTicks(5);
        if (repaints)
            QTRY_VERIFY(counter.paints > 0);
        QCoreApplication::processEvents();
        const int afterChange = counter.paints;
        QCOMPARE(afterChange > 0, repaints);
        QCOMPARE(magnifier()->pos(), placed + moves);
        // And none again once it shows the change.
        WaitForTicks(5);
        QCOMPARE(counter.paints, afterChange);
    }

    // Beside the pointer, clear of the pixels it shows, and whole on the screen near its edges.
    void staysWholeOnTheScreen_data() {
        QTest::addColumn<QPoint>("fromBottomRight");
        QTest::newRow("middle") << QPoint(400, 300);
        QTest::newRow("right edge") << QPoint(1, 300);
        QTest::newRow("bottom edge") << QPoint(400, 1);
        QTest::newRow("bottom right corner") << QPoint(1, 1);
    }
    void staysWholeOnTheScreen() {
        QFETCH(QPoint, fromBottomRight);
        const QRect desk = QGuiApplication::primaryScreen()->geometry();
        const QPoint pointer = desk.bottomRight() + QPoint(1, 1) - fromBottomRight;
        screen().pointer = {pointer.x(), pointer.y()};
        Arm();
        QTRY_COMPARE(magnifier()->windowTitle().section(QLatin1Char(' '), 0, 1),
                     QStringLiteral("%1, %2").arg(pointer.x()).arg(pointer.y()));
        const QRect placed = magnifier()->geometry();
        QVERIFY2(desk.contains(placed), qPrintable(QStringLiteral("%1, %2 %3 x %4")
                                                       .arg(placed.x())
                                                       .arg(placed.y())
                                                       .arg(placed.width())
                                                       .arg(placed.height())));
        QVERIFY(!placed.intersects(QRect(pointer - QPoint(Radius, Radius), QSize(15, 15))));
    }

    // The monitors the reader reports, in device pixels, bound it rather than the toolkit's
    // screen: here one smaller than that screen, with the same corner.
    void keepsToTheReportedMonitor_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("the monitor's last column flips it left")
            << QPoint(490, 200) << QPoint(490 - 24 - 122, 224);
        QTest::newRow("past the monitor: on its nearest corner")
            << QPoint(600, 500) << QPoint(500 - 122, 400 - 140);
    }
    void keepsToTheReportedMonitor() {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expected);
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(QRect(0, 0, 640, 480)));
        screen().monitors = {{0, 0, 500, 400}};
        PaintPattern(pointer.x() - Radius, pointer.y() - Radius, pointer.x() + Radius,
                     pointer.y() + Radius);
        screen().pointer = {pointer.x(), pointer.y()};
        Arm();
        QTRY_COMPARE(magnifier()->windowTitle().section(QLatin1Char(' '), 0, 1),
                     QStringLiteral("%1, %2").arg(pointer.x()).arg(pointer.y()));
        QCOMPARE(magnifier()->pos(), expected);
    }

    // However the pick ends, the magnifier goes with it; the box unchecked from the keyboard
    // ends nothing, so it stays.
    void goesWithThePick_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("stays");
        QTest::newRow("a press") << QStringLiteral("press") << false;
        QTest::newRow("Escape") << QStringLiteral("Escape") << false;
        QTest::newRow("Enter") << QStringLiteral("Enter") << false;
        QTest::newRow("the window closing") << QStringLiteral("close") << false;
        QTest::newRow("the box unchecked from the keyboard") << QStringLiteral("Space") << true;
    }
    void goesWithThePick() {
        QFETCH(QString, end);
        QFETCH(bool, stays);
        Arm();
        QWidget* box = f.WidgetOf("chkCapture");
        if (end == QLatin1String("press"))
            QTest::mouseClick(box, Qt::LeftButton);
        else if (end == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (end == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (end == QLatin1String("Space"))
            QTest::keyClick(box, Qt::Key_Space);
        else
            TheForm().Close();
        if (stays)
            WaitForTicks(3);
        QTRY_COMPARE(magnifier()->isVisible(), stays);
        if (stays) {
            QCOMPARE(f.Get<CheckBox>("chkCapture")->Value(), 0);
            QVERIFY(TheForm().HasCapture());
        }
    }
};

QTEST_MAIN(TestMagnifier)
#include "tst_magnifier.moc"

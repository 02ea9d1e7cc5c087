// Where the magnifier goes: beside the pointer, flipped to the other side at the screen's right
// and bottom edges, on the screen under the pointer, never over the pixels around the pointer.
#include "window/magnifier_placement.h"

#include <QTest>

using namespace lumivik;

namespace {

const QSize Size(122, 140);
// QRect's right() is left plus width minus 1, so this screen's last column is 1279 and the second
// screen starts at the very next one, 1280.
const QRect Left(0, 0, 1280, 1024);
const QRect Right(1280, 0, 1920, 1080); // a second screen beside the first

} // namespace

// Checks MagnifierPlace as plain geometry on screen rectangles passed in: the table pins exact
// places, the sweep a rule over a grid of pointers.
class TestMagnifierPlacement : public QObject {
    Q_OBJECT

private slots:
    void besideThePointer_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("room below and right") << QPoint(300, 200) << Left << QPoint(324, 224);
        QTest::newRow("top left corner") << QPoint(0, 0) << Left << QPoint(24, 24);
        // On the right it would span 1224 to 1345, past column 1279, so its right side ends 24
        // short of the pointer instead.
        QTest::newRow("right edge flips it left")
            << QPoint(1200, 200) << Left << QPoint(1200 - 24 - 122, 224);
        QTest::newRow("last column") << QPoint(1279, 500) << Left << QPoint(1279 - 24 - 122, 524);
        // The limit case: 1134 + 24 = 1158, and 122 columns from there end exactly on 1279, so it
        // must not flip.
        QTest::newRow("just fits on the right")
            << QPoint(1280 - 24 - 122, 10) << Left << QPoint(1280 - 122, 34);
        QTest::newRow("bottom edge flips it up")
            << QPoint(600, 1000) << Left << QPoint(624, 1000 - 24 - 140);
        QTest::newRow("bottom right corner flips both")
            << QPoint(1279, 1023) << Left << QPoint(1279 - 24 - 122, 1023 - 24 - 140);
        QTest::newRow("left screen's right edge keeps it on the left screen")
            << QPoint(1275, 300) << Left << QPoint(1275 - 24 - 122, 324);
        QTest::newRow("right screen's left edge")
            << QPoint(1280, 300) << Right << QPoint(1304, 324);
        QTest::newRow("right screen's far corner")
            << QPoint(3199, 1079) << Right << QPoint(3199 - 24 - 122, 1079 - 24 - 140);
        QTest::newRow("screen left of the origin")
            << QPoint(-5, 10) << QRect(-1024, 0, 1024, 768) << QPoint(-5 - 24 - 122, 34);
        // Right would need 246 columns and left would start at -46, so x falls back to 0; y does
        // likewise.
        QTest::newRow("screen too small for either side: at its top left")
            << QPoint(100, 100) << QRect(0, 0, 200, 200) << QPoint(0, 0);
    }
    void besideThePointer() {
        QFETCH(QPoint, pointer);
        QFETCH(QRect, screen);
        QFETCH(QPoint, expected);
        const QPoint place = MagnifierPlace(pointer, Size, screen);
        QCOMPARE(place, expected);
        QVERIFY(screen.contains(QRect(place, Size)));
    }

    // Wherever it fits, the magnifier keeps its gap from the pointer on both axes' near side.
    void neverOverThePointersSurroundings() {
        for (int x = 0; x < Left.width(); x += 7) {
            for (int y = 0; y < Left.height(); y += 11) {
                const QRect placed(MagnifierPlace({x, y}, Size, Left), Size);
                // With a gap of 24 this spans 23 pixels each way from the pointer, so a magnifier
                // starting at x + 24 just clears it. Overlap needs both axes, so being clear on
                // one is enough.
                const QRect around(x - MagnifierGap + 1, y - MagnifierGap + 1, 2 * MagnifierGap - 1,
                                   2 * MagnifierGap - 1);
                QVERIFY2(!placed.intersects(around),
                         qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
                QVERIFY(Left.contains(placed));
            }
        }
    }
};

// Only QPoint, QSize and QRect arithmetic runs here, so no GUI application or display is needed.
QTEST_GUILESS_MAIN(TestMagnifierPlacement)
#include "tst_magnifier_placement.moc"

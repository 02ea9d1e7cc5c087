/*
 * Checks the packed form of a colour, with red in the lowest byte, green in the next and blue in
 * the third. SplitChannels takes such a number apart and Compose puts it together, and each colour
 * tried must survive the trip through both. The remaining tests fix what happens outside the plain
 * range: which negative numbers are refused, when Compose overflows, and which bit patterns count
 * as system colours.
 */
#include <cstdint>
#include <limits>

#include <QTest>

#include "colour/packed_colour.h"
#include "raised_error.h"

using namespace lumivik;
using lumivik::test::NameOf;
using lumivik::test::RaisedError;

class TestPackedColour : public QObject {
    Q_OBJECT

private slots:
    void splitsIntoBytes_data();
    void splitsIntoBytes();
    void splitRejectsNegativeColours_data();
    void splitRejectsNegativeColours();
    void composeIsInverseOfSplit();
    void composeOverflow();
    void recognisesSystemColours_data();
    void recognisesSystemColours();
};

void TestPackedColour::splitsIntoBytes_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    QTest::newRow("black") << 0 << 0 << 0 << 0;
    QTest::newRow("red is the lowest byte") << 0x0000FF << 255 << 0 << 0;
    QTest::newRow("green is the middle byte") << 0x00FF00 << 0 << 255 << 0;
    QTest::newRow("blue is the third byte") << 0xFF0000 << 0 << 0 << 255;
    QTest::newRow("distinct bytes 0x123456") << 0x123456 << 0x56 << 0x34 << 0x12;
    QTest::newRow("white") << 0xFFFFFF << 255 << 255 << 255;
    QTest::newRow("top byte alone is ignored") << 0x01000000 << 0 << 0 << 0;
    QTest::newRow("top byte ignored with channels") << 0x7F123456 << 0x56 << 0x34 << 0x12;
    QTest::newRow("largest int32") << std::numeric_limits<std::int32_t>::max() << 255 << 255 << 255;
    // As a bit pattern this is 0xFF000000. Its three channel bytes are zero, so the split gives
    // black although the number is negative; the next row, 0x80000000, passes for the same reason.
    QTest::newRow("-16777216 passes as black") << -16777216 << 0 << 0 << 0;
    QTest::newRow("system colour 0 (lowest int32) passes as black")
        << std::numeric_limits<std::int32_t>::min() << 0 << 0 << 0;
}

void TestPackedColour::splitsIntoBytes() {
    QFETCH(int, colour);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    const Channels channels = SplitChannels(colour);
    QCOMPARE(channels.red, red);
    QCOMPARE(channels.green, green);
    QCOMPARE(channels.blue, blue);
}

void TestPackedColour::splitRejectsNegativeColours_data() {
    QTest::addColumn<int>("colour");

    QTest::newRow("invalid colour -1") << -1;
    QTest::newRow("system colour 5") << -2147483643;
    // -256 is 0xFFFFFF00: red comes out as 0, so testing red alone would miss it. In the next row,
    // 0xFFFF0000, only blue is left to show the error.
    QTest::newRow("red zero, green negative") << -256;
    QTest::newRow("red and green zero, blue negative") << -65536;
}

void TestPackedColour::splitRejectsNegativeColours() {
    QFETCH(int, colour);
    QCOMPARE(RaisedError([&] { SplitChannels(colour); }), NameOf(ErrorKind::Overflow));
}

void TestPackedColour::composeIsInverseOfSplit() {
    QCOMPARE(Compose(0x56, 0x34, 0x12), 0x123456);
    QCOMPARE(Compose(255, 255, 255), WhiteColour);
    for (const PackedColour colour : {0, 1, 255, 256, 65535, 65536, 0x808080, 0xABCDEF, 0xFFFFFF}) {
        // Compose also takes the Channels that SplitChannels returns, so the order of the channels
        // is not repeated here.
        QCOMPARE(Compose(SplitChannels(colour)), colour);
    }
}

void TestPackedColour::composeOverflow() {
    // The largest blue that still fits: 255 + 256 * 255 + 65536 * 32767 = 2147483647.
    QCOMPARE(Compose(255, 255, 32767), std::numeric_limits<std::int32_t>::max());
    // One step more in blue gives 65536 * 32768 = 2147483648, one above the largest int32.
    QCOMPARE(RaisedError([] { Compose(0, 0, 32768); }), NameOf(ErrorKind::Overflow));
}

void TestPackedColour::recognisesSystemColours_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("system");

    // The literal is unsigned because 0x80000000 does not fit a positive int; the cast gives the
    // negative number with the same bits.
    QTest::newRow("index 0") << static_cast<int>(0x80000000u) << true;
    QTest::newRow("index 24") << static_cast<int>(0x80000018u) << true;
    QTest::newRow("low byte full") << static_cast<int>(0x800000FFu) << true;
    // The three upper bytes must be exactly 0x800000: one more bit set and the number is no system
    // colour, even with the top bit in place.
    QTest::newRow("bit above the low byte") << static_cast<int>(0x80000100u) << false;
    QTest::newRow("invalid colour -1") << -1 << false;
    QTest::newRow("black") << 0 << false;
    QTest::newRow("white") << 0xFFFFFF << false;
    QTest::newRow("plain colour with low byte 5") << 5 << false;
}

void TestPackedColour::recognisesSystemColours() {
    QFETCH(int, colour);
    QFETCH(bool, system);
    QCOMPARE(IsSystemColour(colour), system);
}

QTEST_APPLESS_MAIN(TestPackedColour)
#include "tst_packed_colour.moc"

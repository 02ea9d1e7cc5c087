/*
 * Checks how a packed colour, a signed int with red in the low byte, becomes code text for hex,
 * Long, QuickBASIC and Visual Basic. Several checks are tables: Qt Test runs a slot once for each
 * row built by the slot of the same name plus _data, so the two names must stay paired. Results
 * are mostly turned into QByteArray or QString before the comparison, so that a failure prints
 * both sides. Refused input is compared by the name of the error kind that RaisedError catches.
 * The checks share no state, so their order does not matter.
 */
#include <cmath>
#include <limits>
#include <set>

#include <QTest>

#include "colour/colour_codes.h"
#include "raised_error.h"

using namespace lumivik;
using lumivik::test::NameOf;
using lumivik::test::RaisedError;

class TestColourCodes : public QObject {
    Q_OBJECT

private slots:
    void hexCodesAreRedFirst_data();
    void hexCodesAreRedFirst();
    void hexCodeRefusesChannelsOutsideByte();
    void longCodeLayout_data();
    void longCodeLayout();
    void longCodeCountIsCapped();
    void longCodeLayoutIsStableOnSecondCall();
    void qbIndex_data();
    void qbIndex();
    void qbPaletteEntriesAreDistinct();
    void qbTextIsUtf8();
    void vbColourName_data();
    void vbColourName();
    void vbLiterals();
};

void TestColourCodes::hexCodesAreRedFirst_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<QByteArray>("hexCode");

    QTest::newRow("black") << 0 << QByteArray("000000");
    QTest::newRow("pure red") << 0x0000FF << QByteArray("FF0000");
    QTest::newRow("pure blue") << 0xFF0000 << QByteArray("0000FF");
    QTest::newRow("bytes reversed") << 0x123456 << QByteArray("563412");
    // Each channel takes two digits; unpadded, this would read CBA.
    QTest::newRow("single-digit channels padded") << 0x0A0B0C << QByteArray("0C0B0A");
    QTest::newRow("white") << 0xFFFFFF << QByteArray("FFFFFF");
    // As a signed int this is 0xFF000000: the three channel bytes are zero, so the top byte has to
    // be dropped when the channels are split.
    QTest::newRow("-16777216 as black") << -16777216 << QByteArray("000000");
}

void TestColourCodes::hexCodesAreRedFirst() {
    QFETCH(int, colour);
    QFETCH(QByteArray, hexCode);

    const std::string code = HexCode(SplitChannels(colour));
    QCOMPARE(QByteArray::fromStdString(code), hexCode);
    // Hex and Html code texts are one and the same text.
    QCOMPARE(QByteArray::fromStdString(HexCodeText(code)), "#" + hexCode);
    QCOMPARE(QByteArray::fromStdString(HtmlCodeText(code)), "#" + hexCode);
}

// The values are the nearest ones outside 0 to 255, one above it in the red channel and one below
// it in the blue. HexCode must raise an error instead of wrapping 256 to 00.
void TestColourCodes::hexCodeRefusesChannelsOutsideByte() {
    QCOMPARE(RaisedError([] { HexCode({256, 0, 0}); }), NameOf(ErrorKind::InvalidArgument));
    QCOMPARE(RaisedError([] { HexCode({0, 0, -1}); }), NameOf(ErrorKind::InvalidArgument));
}

void TestColourCodes::longCodeLayout_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<double>("digitCount");
    QTest::addColumn<QByteArray>("digits");
    // Zero can stand for "not widened" because a widened count is the length of the number's text,
    // which is at least 1.
    QTest::addColumn<int>("widenedCount"); // 0: the field keeps its count

    QTest::newRow("black at 6") << 0 << 6.0 << QByteArray("000000") << 0;
    QTest::newRow("red at 6") << 255 << 6.0 << QByteArray("000255") << 0;
    QTest::newRow("white widens 6 to 8") << 0xFFFFFF << 6.0 << QByteArray("16777215") << 8;
    QTest::newRow("0x123456 widens 6 to 7") << 0x123456 << 6.0 << QByteArray("1193046") << 7;
    QTest::newRow("exact width adds nothing") << 5 << 1.0 << QByteArray("5") << 0;
    QTest::newRow("5 at 3") << 5 << 3.0 << QByteArray("005") << 0;
    QTest::newRow("count 0 widens") << 5 << 0.0 << QByteArray("5") << 1;
    QTest::newRow("negative count widens") << 5 << -3.0 << QByteArray("5") << 1;
    // The count is compared before it is rounded: 2.9 is below the three digits of 255, so it
    // widens to 3.
    QTest::newRow("fraction below length widens") << 255 << 2.9 << QByteArray("255") << 3;
    // The zeros added are the count less the length, with a half going to the even neighbour. 1.5
    // - 1 = 0.5 gives none, 2.5 - 1 = 1.5 gives two, and 3.5 - 1 = 2.5 gives two again, where
    // rounding halves up would give three.
    QTest::newRow("zero count 0.5 rounds to 0") << 5 << 1.5 << QByteArray("5") << 0;
    QTest::newRow("zero count 1.5 rounds to 2") << 5 << 2.5 << QByteArray("005") << 0;
    QTest::newRow("zero count 2.5 rounds to 2") << 5 << 3.5 << QByteArray("005") << 0;
    QTest::newRow("zero count 2.6 rounds to 3") << 5 << 3.6 << QByteArray("0005") << 0;
    QTest::newRow("minus sign counts, zeros go in front") << -1 << 6.0 << QByteArray("0000-1") << 0;
    // This is 0x80000005 as a signed int, ten digits and a minus sign, so the sign is part of the
    // widened count.
    QTest::newRow("system colour 5 widens to 11")
        << -2147483643 << 6.0 << QByteArray("-2147483643") << 11;
    // An ordered comparison with NaN is false, so a plain test for a count below the length would
    // let it through. It has to end up on the widening side all the same.
    QTest::newRow("not a number widens like 0")
        << 7 << std::numeric_limits<double>::quiet_NaN() << QByteArray("7") << 1;
}

void TestColourCodes::longCodeLayout() {
    QFETCH(int, colour);
    QFETCH(double, digitCount);
    QFETCH(QByteArray, digits);
    QFETCH(int, widenedCount);

    const LongCodeLayout layout = LayOutLongCode(colour, digitCount);
    QCOMPARE(QByteArray::fromStdString(layout.digits), digits);
    QCOMPARE(layout.widenedCount.value_or(0), widenedCount);
}

void TestColourCodes::longCodeCountIsCapped() {
    const std::string capped = std::string(MaxLongCodeDigits - 3, '0') + "255";
    // 2147483648 is one past the largest 32-bit int, and converting such a double to that type is
    // undefined, so the cap must come before any conversion.
    for (const double count : {double(MaxLongCodeDigits), 10000.0, 2147483648.0, 1e300,
                               std::numeric_limits<double>::infinity()}) {
        const LongCodeLayout layout = LayOutLongCode(255, count);
        QVERIFY2(layout.digits == capped, QByteArray::number(count).constData());
        // A count cut down to the cap is not a widened one, so the caller gets nothing to write
        // back.
        QVERIFY(!layout.widenedCount);
    }
}

void TestColourCodes::longCodeLayoutIsStableOnSecondCall() {
    // The caller writes a widened count back into the field and may lay out the same colour
    // again; that second layout must neither widen again nor change the digits.
    for (const PackedColour colour : {0, 5, 255, 0x123456, 0xFFFFFF, -1, -2147483643}) {
        const LongCodeLayout first = LayOutLongCode(colour, 6.0);
        // For 0x123456 the first call gives 1193046 and the count 7; the second, called with 7,
        // finds an exact fit. Where the first call widened nothing, the count stays 6.
        const LongCodeLayout second = LayOutLongCode(colour, first.widenedCount.value_or(6));
        QCOMPARE(second.digits, first.digits);
        QVERIFY(!second.widenedCount);
    }
}

void TestColourCodes::qbIndex_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<QByteArray>("index");

    QTest::newRow("black is 0") << 0 << QByteArray("0");
    QTest::newRow("dark blue is 1") << 0x800000 << QByteArray("1");
    QTest::newRow("dark red is 4") << 0x000080 << QByteArray("4");
    QTest::newRow("light grey is 7") << 0xC0C0C0 << QByteArray("7");
    QTest::newRow("dark grey is 8") << 0x808080 << QByteArray("8");
    QTest::newRow("pure red is 12") << 0x0000FF << QByteArray("12");
    QTest::newRow("white is 15") << 0xFFFFFF << QByteArray("15");
    QTest::newRow("one off pure red") << 0x0000FE << QByteArray("n/a");
    // The low three bytes are pure red, but the whole value is matched, so this must not give 12.
    QTest::newRow("top byte is not masked") << 0x010000FF << QByteArray("n/a");
    QTest::newRow("system colour 0") << static_cast<int>(0x80000000u) << QByteArray("n/a");
    QTest::newRow("invalid colour -1") << -1 << QByteArray("n/a");
}

void TestColourCodes::qbIndex() {
    QFETCH(int, colour);
    QFETCH(QByteArray, index);
    QCOMPARE(QByteArray::fromStdString(QbIndexText(colour)), index);
}

void TestColourCodes::qbPaletteEntriesAreDistinct() {
    // Distinct entries are what make the first match the only match, and the favourites differ.
    const std::set<PackedColour> distinct(QbPalette.begin(), QbPalette.end());
    QCOMPARE(distinct.size(), QbPalette.size());
    for (const PackedColour entry : QbPalette) {
        // In this range the top byte is zero, so a system colour, negative as a signed int, cannot
        // match an entry.
        QVERIFY(entry >= 0 && entry <= WhiteColour);
    }
}

void TestColourCodes::qbTextIsUtf8() {
    // fromStdString decodes as UTF-8, so an "ä" stored as a single Latin-1 byte would turn into a
    // replacement character and fail here.
    QCOMPARE(QString::fromStdString(QbText("7")), QString::fromUtf8("Qb färg(7)"));
    QCOMPARE(QString::fromStdString(QbText("n/a")), QString::fromUtf8("Qb färg(n/a)"));
}

// The eight named colours are those with each channel at 0 or 255, two choices for three channels.
// Dark red, with a channel at 0x80, shows that a colour in between gets no name.
void TestColourCodes::vbColourName_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("black") << 0 << QByteArray("vbBlack");
    QTest::newRow("red") << 0x0000FF << QByteArray("vbRed");
    QTest::newRow("green") << 0x00FF00 << QByteArray("vbGreen");
    QTest::newRow("yellow") << 0x00FFFF << QByteArray("vbYellow");
    QTest::newRow("blue") << 0xFF0000 << QByteArray("vbBlue");
    QTest::newRow("magenta") << 0xFF00FF << QByteArray("vbMagenta");
    QTest::newRow("cyan") << 0xFFFF00 << QByteArray("vbCyan");
    QTest::newRow("white") << 0xFFFFFF << QByteArray("vbWhite");
    QTest::newRow("dark red has no name") << 0x000080 << QByteArray("n/a");
    QTest::newRow("system colour has no name") << -2147483643 << QByteArray("n/a");
}

void TestColourCodes::vbColourName() {
    QFETCH(int, colour);
    QFETCH(QByteArray, name);
    QCOMPARE(QByteArray::fromStdString(VbColourName(colour)), name);
}

void TestColourCodes::vbLiterals() {
    QCOMPARE(QByteArray::fromStdString(VbLiteral("12", "34", "56")), QByteArray("&H00123456&"));
    // The value is negative as an int, yet the text must show its 32-bit pattern without a minus
    // sign. The next check takes the smallest int, which cannot be negated without overflow.
    QCOMPARE(QByteArray::fromStdString(SystemVbLiteral(static_cast<int>(0x8000000Fu))),
             QByteArray("&H8000000F&"));
    QCOMPARE(QByteArray::fromStdString(SystemVbLiteral(std::numeric_limits<PackedColour>::min())),
             QByteArray("&H80000000&"));
    QCOMPARE(QByteArray::fromStdString(SystemVbLiteral(static_cast<int>(0x80000018u))),
             QByteArray("&H80000018&"));
}

QTEST_APPLESS_MAIN(TestColourCodes)
#include "tst_colour_codes.moc"

/*
 * Checks the conversions between integers and hexadecimal text, and the padding that gives codes a
 * fixed width. Dec2Hex feeds PadLeft in the last two tests, as it does for two-digit channels and
 * six-digit colour codes, and it feeds Hex2Dec in the round trip. Failures are compared by name:
 * RaisedError takes the call as a lambda and its result is matched against NameOf of the expected
 * kind. The table-driven tests take their rows from the _data slot of the same name.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include <QTest>

#include "colour/hex_text.h"
#include "raised_error.h"

using namespace lumivik;
using lumivik::test::NameOf;
using lumivik::test::RaisedError;

class TestHexText : public QObject {
    Q_OBJECT

private slots:
    void dec2Hex_data();
    void dec2Hex();
    void dec2HexRejectsNegatives_data();
    void dec2HexRejectsNegatives();
    void hex2Dec_data();
    void hex2Dec();
    void hex2DecErrors_data();
    void hex2DecErrors();
    void hex2DecReadsDec2Hex();
    void padLeft_data();
    void padLeft();
    void padLeftRejects();
    void twoDigitChannelForEveryByte();
    void sixDigitCodeAcrossColourRange();
};

void TestHexText::dec2Hex_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("zero") << 0 << QByteArray("0");
    QTest::newRow("F") << 15 << QByteArray("F");
    QTest::newRow("first two digits") << 16 << QByteArray("10");
    QTest::newRow("FF") << 255 << QByteArray("FF");
    QTest::newRow("inner zeros kept") << 4096 << QByteArray("1000");
    QTest::newRow("white") << 16777215 << QByteArray("FFFFFF");
    QTest::newRow("largest int32")
        << std::numeric_limits<std::int32_t>::max() << QByteArray("7FFFFFFF");
    // The negative values that give "0" here are multiples of 16, so their last hexadecimal digit
    // is 0. Those in dec2HexRejectsNegatives leave a remainder: -17 leaves -1 and -5 leaves -5.
    // Changing the digit arithmetic can move values between the two groups.
    QTest::newRow("-16 gives 0") << -16 << QByteArray("0");
    QTest::newRow("-256 gives 0") << -256 << QByteArray("0");
    QTest::newRow("lowest int32 gives 0")
        << std::numeric_limits<std::int32_t>::min() << QByteArray("0");
}

void TestHexText::dec2Hex() {
    QFETCH(int, value);
    QFETCH(QByteArray, hex);
    QCOMPARE(QByteArray::fromStdString(Dec2Hex(value)), hex);
}

void TestHexText::dec2HexRejectsNegatives_data() {
    QTest::addColumn<int>("value");
    QTest::newRow("-1") << -1;
    QTest::newRow("-5") << -5;
    QTest::newRow("-17") << -17;
    // As a 32-bit pattern this is 0x80000005, since -2147483648 + 5 = -2147483643.
    QTest::newRow("system colour 5") << -2147483643;
}

void TestHexText::dec2HexRejectsNegatives() {
    QFETCH(int, value);
    QCOMPARE(RaisedError([&] { Dec2Hex(value); }), NameOf(ErrorKind::InvalidArgument));
}

void TestHexText::hex2Dec_data() {
    QTest::addColumn<QByteArray>("text");
    // Hex2Dec returns decimal digits as text and not a number, so the expected column is text as
    // well.
    QTest::addColumn<QByteArray>("decimal");

    QTest::newRow("FF") << QByteArray("FF") << QByteArray("255");
    QTest::newRow("lowercase reads like uppercase") << QByteArray("ff") << QByteArray("255");
    QTest::newRow("mixed case") << QByteArray("aBcDeF") << QByteArray("11259375");
    QTest::newRow("leading zero") << QByteArray("0A") << QByteArray("10");
    // Digits without letters are still read in base 16: 1 * 16 + 2 = 18.
    QTest::newRow("decimal digits stay hexadecimal") << QByteArray("12") << QByteArray("18");
    QTest::newRow("blanks at both ends") << QByteArray("  1A  ") << QByteArray("26");
    // Empty and blank text count as zero and raise nothing, unlike in StrictInteger, where both
    // are a type mismatch.
    QTest::newRow("empty") << QByteArray("") << QByteArray("0");
    QTest::newRow("only blanks") << QByteArray("   ") << QByteArray("0");
    QTest::newRow("00") << QByteArray("00") << QByteArray("0");
    QTest::newRow("eight zeros") << QByteArray("00000000") << QByteArray("0");
    // Eleven digits, yet no overflow: the value decides, not the length of the text.
    QTest::newRow("many leading zeros") << QByteArray("000000000FF") << QByteArray("255");
    QTest::newRow("white") << QByteArray("FFFFFF") << QByteArray("16777215");
    QTest::newRow("seven digits") << QByteArray("1000000") << QByteArray("16777216");
    QTest::newRow("largest int32") << QByteArray("7FFFFFFF") << QByteArray("2147483647");
}

void TestHexText::hex2Dec() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, decimal);
    QCOMPARE(QByteArray::fromStdString(Hex2Dec(text.toStdString())), decimal);
}

void TestHexText::hex2DecErrors_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("error");

    const QByteArray mismatch = NameOf(ErrorKind::TypeMismatch);
    const QByteArray overflow = NameOf(ErrorKind::Overflow);
    QTest::newRow("inner blank") << QByteArray("1 1") << mismatch;
    QTest::newRow("G is no digit") << QByteArray("G") << mismatch;
    QTest::newRow("punctuation") << QByteArray("!!") << mismatch;
    QTest::newRow("tab is not trimmed") << QByteArray("\t1A") << mismatch;
    QTest::newRow("minus sign") << QByteArray("-1") << mismatch;
    QTest::newRow("prefix") << QByteArray("0x1A") << mismatch;
    QTest::newRow("non-ASCII letter") << QByteArray("F\xC3\xA4") << mismatch;
    // Nine F digits are already past the int32 range when the Z is reached. The row expects the
    // mismatch, so the characters must be judged before an overflow is reported.
    QTest::newRow("bad character beats overflow") << QByteArray("FFFFFFFFFZ") << mismatch;
    QTest::newRow("one above int32") << QByteArray("80000000") << overflow;
    // Eight F digits are not taken as the bit pattern of -1 here; the result has to fit a positive
    // int32. LeadingNumber treats "&HFFFFFFFF" the other way.
    QTest::newRow("all bits") << QByteArray("FFFFFFFF") << overflow;
    // More digits than 64 bits can hold, so an accumulator that silently wrapped would miss the
    // overflow.
    QTest::newRow("far beyond 64 bits") << QByteArray("1FFFFFFFFFFFFFFFFFFFF") << overflow;
}

void TestHexText::hex2DecErrors() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, error);
    QCOMPARE(RaisedError([&] { Hex2Dec(text.toStdString()); }), error);
}

// Takes values on both sides of a change in digit count, such as 15 and 16 or 255 and 256, through
// both conversions: 255 becomes "FF" and must come back as "255".
void TestHexText::hex2DecReadsDec2Hex() {
    for (const std::int32_t value :
         {0, 1, 15, 16, 255, 256, 65535, 16777215, 16777216, 2147483646, 2147483647}) {
        QCOMPARE(Hex2Dec(Dec2Hex(value)), std::to_string(value));
    }
}

void TestHexText::padLeft_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("fill");
    QTest::addColumn<QByteArray>("padded");

    QTest::newRow("one digit filled")
        << QByteArray("5") << 2 << QByteArray("0") << QByteArray("05");
    QTest::newRow("exact width unchanged")
        << QByteArray("FF") << 2 << QByteArray("0") << QByteArray("FF");
    QTest::newRow("empty filled") << QByteArray("") << 2 << QByteArray("0") << QByteArray("00");
    // Text longer than the width loses its right end, so the result can stand for another number:
    // 0x1000000 cut to six digits reads as 0x100000. A caller that needs the value must keep it in
    // range first.
    QTest::newRow("long text keeps its left part")
        << QByteArray("1000000") << 6 << QByteArray("0") << QByteArray("100000");
    QTest::newRow("cut on the right")
        << QByteArray("2CA") << 2 << QByteArray("0") << QByteArray("2C");
    QTest::newRow("blank fill") << QByteArray("7") << 3 << QByteArray(" ") << QByteArray("  7");
    // Only the first character of the fill is repeated, so "xy" fills two places with "xx".
    QTest::newRow("only first fill character")
        << QByteArray("7") << 3 << QByteArray("xy") << QByteArray("xx7");
    QTest::newRow("width 0") << QByteArray("ABC") << 0 << QByteArray("0") << QByteArray("");
    // An empty fill is an error only when a place has to be filled. Here the text already has the
    // full width; padLeftRejects covers "5" with width 2.
    QTest::newRow("empty fill when nothing to fill")
        << QByteArray("AB") << 2 << QByteArray("") << QByteArray("AB");
}

void TestHexText::padLeft() {
    QFETCH(QByteArray, text);
    QFETCH(int, width);
    QFETCH(QByteArray, fill);
    QFETCH(QByteArray, padded);
    QCOMPARE(QByteArray::fromStdString(PadLeft(text.toStdString(), width, fill.toStdString())),
             padded);
}

void TestHexText::padLeftRejects() {
    QCOMPARE(RaisedError([] { PadLeft("5", -1, "0"); }), NameOf(ErrorKind::InvalidArgument));
    QCOMPARE(RaisedError([] { PadLeft("5", 2, ""); }), NameOf(ErrorKind::InvalidArgument));
}

void TestHexText::twoDigitChannelForEveryByte() {
    for (int value = 0; value <= 255; ++value) {
        // The expected text is built by Qt alone, so it shares no code with the functions under
        // test. QByteArray::number writes lowercase digits, hence toUpper; 10 becomes "a", then
        // "A", then "0A".
        const QByteArray expected = QByteArray::number(value, 16).toUpper().rightJustified(2, '0');
        QCOMPARE(QByteArray::fromStdString(PadLeft(Dec2Hex(value), 2, "0")), expected);
    }
}

void TestHexText::sixDigitCodeAcrossColourRange() {
    // A prime stride visits every digit position with varied digits without 16 million rounds.
    std::vector<std::int32_t> values;
    // The last value the stride reaches is 4099 * 4093 = 16777207, eight short of white, so the
    // upper end of the range has to be added by hand.
    for (std::int32_t value = 0; value <= 0xFFFFFF; value += 4099) {
        values.push_back(value);
    }
    values.push_back(0xFFFFFF);
    // These two neighbours lie where the code grows from five digits to six: 0x0FFFFF needs one
    // filling zero and 0x100000 needs none.
    values.push_back(0x0FFFFF);
    values.push_back(0x100000);
    for (const std::int32_t value : values) {
        const QByteArray expected = QByteArray::number(value, 16).toUpper().rightJustified(6, '0');
        QCOMPARE(QByteArray::fromStdString(PadLeft(Dec2Hex(value), 6, "0")), expected);
    }
}

QTEST_APPLESS_MAIN(TestHexText)
#include "tst_hex_text.moc"

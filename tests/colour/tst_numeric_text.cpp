/*
 * Checks the two ways of reading a number from text and the rounding to 32 and 16 bits.
 * LeadingNumber is lenient: it takes what it can from the start of the text and gives 0 when there
 * is nothing to take. StrictInteger wants the whole text to be one decimal number, rounds it, and
 * raises a type mismatch or an overflow otherwise. Halves go to the even neighbour in
 * StrictInteger, RoundToInt32 and RoundToInt16 alike. One test changes the C locale of the whole
 * process and must put it back for the tests after it.
 */
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include <QTest>

#include "colour/numeric_text.h"
#include "raised_error.h"

using namespace lumivik;
using lumivik::test::NameOf;
using lumivik::test::RaisedError;

namespace {
constexpr double Infinity = std::numeric_limits<double>::infinity();
}

class TestNumericText : public QObject {
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
    void leadingNumberIgnoresLocale();
    void strictInteger_data();
    void strictInteger();
    void strictIntegerErrors_data();
    void strictIntegerErrors();
    void roundToInt32_data();
    void roundToInt32();
    void roundToInt16_data();
    void roundToInt16();
    void roundingOverflows();
};

void TestNumericText::leadingNumber_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("digit string") << QByteArray("255") << 255.0;
    QTest::newRow("stops at a letter") << QByteArray("12abc") << 12.0;
    // Blanks are dropped even between digits, so three separate digits join into 123.
    // StrictInteger refuses such text.
    QTest::newRow("inner blanks ignored") << QByteArray(" 1 2 3") << 123.0;
    QTest::newRow("tabs, line feeds, CR ignored") << QByteArray("\t4\r\n2 ") << 42.0;
    QTest::newRow("blank after sign") << QByteArray("- 5") << -5.0;
    QTest::newRow("negative") << QByteArray("-5") << -5.0;
    QTest::newRow("plus sign") << QByteArray("+5") << 5.0;
    QTest::newRow("fraction") << QByteArray("3.5") << 3.5;
    QTest::newRow("second point stops") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("comma stops") << QByteArray("1,5") << 1.0;
    QTest::newRow("point first") << QByteArray(".5") << 0.5;
    QTest::newRow("point last") << QByteArray("5.") << 5.0;
    QTest::newRow("exponent") << QByteArray("1e3") << 1000.0;
    QTest::newRow("D exponent") << QByteArray("1D3") << 1000.0;
    QTest::newRow("negative exponent") << QByteArray("2.5E-1") << 0.25;
    // An exponent letter counts only if digits follow, with or without a sign before them.
    // Otherwise the number ends before the letter and the digits read so far stand.
    QTest::newRow("exponent letter without digits") << QByteArray("1e") << 1.0;
    QTest::newRow("exponent sign without digits") << QByteArray("7e+x") << 7.0;
    QTest::newRow("hexadecimal") << QByteArray("&HFF") << 255.0;
    QTest::newRow("lowercase hexadecimal") << QByteArray("&hff") << 255.0;
    QTest::newRow("hexadecimal stops at G") << QByteArray("&H1FG") << 31.0;
    QTest::newRow("hexadecimal without digits") << QByteArray("&H") << 0.0;
    QTest::newRow("largest positive 32-bit hexadecimal")
        << QByteArray("&H7FFFFFFF") << 2147483647.0;
    // Like a 32-bit literal in program code: eight hexadecimal digits are a bit pattern.
    QTest::newRow("all bits read as -1") << QByteArray("&HFFFFFFFF") << -1.0;
    // The bit pattern rule covers exactly the values with bit 31 set: 0x80000000 is 2147483648 and
    // reads as 2147483648 - 4294967296 = -2147483648. One digit more, as in the next row, and the
    // value is kept as it is.
    QTest::newRow("sign bit read as lowest int32") << QByteArray("&H80000000") << -2147483648.0;
    QTest::newRow("beyond 32 bits keeps its value") << QByteArray("&H100000000") << 4294967296.0;
    QTest::newRow("octal") << QByteArray("&O17") << 15.0;
    // An ampersand without a letter also starts an octal number: 1 * 8 + 7 = 15.
    QTest::newRow("octal without letter") << QByteArray("&17") << 15.0;
    QTest::newRow("octal stops at 8") << QByteArray("&18") << 1.0;
    QTest::newRow("letters only") << QByteArray("abc") << 0.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("lone point") << QByteArray(".") << 0.0;
    QTest::newRow("lone sign") << QByteArray("-") << 0.0;
    // Only one sign is accepted; the second one is no digit, so nothing is read and the result is
    // 0.
    QTest::newRow("double sign") << QByteArray("--5") << 0.0;
    QTest::newRow("huge exponent") << QByteArray("1e999") << Infinity;
    QTest::newRow("huge negative") << QByteArray("-1e999") << -Infinity;
    // QCOMPARE allows doubles a small relative difference, but against 0.0 that leaves no room:
    // the result must be exactly zero.
    QTest::newRow("tiny exponent") << QByteArray("1e-999") << 0.0;
    // The exponent is far too large for a 32-bit integer, so it must not wrap while it is read.
    // Zero times a huge power stays zero and must not become infinity or NaN.
    QTest::newRow("zero with huge exponent") << QByteArray("0e99999999999999999999") << 0.0;
    // 1 with 400 zeros and e-1 is 10^399, still above the largest double of about 1.8 * 10^308. In
    // the next row the exponent brings 10^400 down to 10^2, so digits and exponent must be
    // combined before the range is judged.
    QTest::newRow("too many digits despite negative exponent")
        << QByteArray("1" + QByteArray(400, '0') + "e-1") << Infinity;
    QTest::newRow("many digits brought back into range")
        << QByteArray("1" + QByteArray(400, '0') + "e-398") << 100.0;
}

void TestNumericText::leadingNumber() {
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QCOMPARE(LeadingNumber(text.toStdString()), value);
}

void TestNumericText::leadingNumberIgnoresLocale() {
    // A Qt application takes the user's locale into the C library, where a Swedish or Italian
    // one would read "," as the decimal point; the fields always use ".".
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The text is copied because a later setlocale call may overwrite the string behind the
    // returned pointer.
    const std::string saved = previous ? previous : "C";
    // The second locale is tried only if the first is missing. A failed setlocale changes nothing,
    // so the skip has no locale to restore.
    if (!std::setlocale(LC_NUMERIC, "sv_SE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        QSKIP("no locale with a decimal comma installed");
    }
    // Both results are taken, and the locale restored, before the comparisons. QCOMPARE leaves the
    // function when it fails, so comparing earlier could leave the decimal comma in force for the
    // tests that follow.
    const double pointed = LeadingNumber("3.5");
    const double commaed = LeadingNumber("3,5");
    std::setlocale(LC_NUMERIC, saved.c_str());
    QCOMPARE(pointed, 3.5);
    QCOMPARE(commaed, 3.0);
}

void TestNumericText::strictInteger_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("digits") << QByteArray("42") << 42;
    QTest::newRow("blanks at both ends") << QByteArray(" 42 ") << 42;
    QTest::newRow("tabs at both ends") << QByteArray("\t42\t") << 42;
    QTest::newRow("half down to even") << QByteArray("2.5") << 2;
    QTest::newRow("half up to even") << QByteArray("3.5") << 4;
    QTest::newRow("negative half to even") << QByteArray("-2.5") << -2;
    QTest::newRow("plus sign") << QByteArray("+7") << 7;
    QTest::newRow("exponent") << QByteArray("1e3") << 1000;
    QTest::newRow("fraction and exponent") << QByteArray("1.5E1") << 15;
    QTest::newRow("point last") << QByteArray("5.") << 5;
    // 0.5 lies halfway between 0 and 1 and goes to the even 0.
    QTest::newRow("point first") << QByteArray(".5") << 0;
    QTest::newRow("largest int32") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("lowest int32") << QByteArray("-2147483648") << std::numeric_limits<int>::min();
    // The tie lies between -2147483648 and -2147483649. The even one is the lowest int32, so the
    // text is accepted although its exact value is below the range; the range test has to follow
    // the rounding.
    QTest::newRow("lowest int32 half to even")
        << QByteArray("-2147483648.5") << std::numeric_limits<int>::min();
}

void TestNumericText::strictInteger() {
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QCOMPARE(StrictInteger(text.toStdString()), value);
}

void TestNumericText::strictIntegerErrors_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("error");

    const QByteArray mismatch = NameOf(ErrorKind::TypeMismatch);
    const QByteArray overflow = NameOf(ErrorKind::Overflow);
    QTest::newRow("empty") << QByteArray("") << mismatch;
    QTest::newRow("only blanks") << QByteArray("   ") << mismatch;
    QTest::newRow("trailing letters") << QByteArray("12abc") << mismatch;
    QTest::newRow("inner blank") << QByteArray("1 2") << mismatch;
    QTest::newRow("letters") << QByteArray("abc") << mismatch;
    QTest::newRow("lone point") << QByteArray(".") << mismatch;
    QTest::newRow("lone sign") << QByteArray("-") << mismatch;
    QTest::newRow("exponent without digits") << QByteArray("1e") << mismatch;
    QTest::newRow("two points") << QByteArray("1.2.3") << mismatch;
    QTest::newRow("decimal comma") << QByteArray("1,5") << mismatch;
    // The & prefixes belong to LeadingNumber only; it reads this same text as 255.
    QTest::newRow("hexadecimal literal") << QByteArray("&HFF") << mismatch;
    QTest::newRow("one above int32") << QByteArray("2147483648") << overflow;
    QTest::newRow("one below int32") << QByteArray("-2147483649") << overflow;
    // The mirror case at the upper end: the even neighbour of 2147483647.5 is 2147483648, which no
    // longer fits.
    QTest::newRow("half rounds up past int32") << QByteArray("2147483647.5") << overflow;
    QTest::newRow("exponent past int32") << QByteArray("1e10") << overflow;
    // The text is a well-formed number, so it is an overflow and not a mismatch, although no
    // double can hold its value.
    QTest::newRow("beyond double") << QByteArray("1e999") << overflow;
}

void TestNumericText::strictIntegerErrors() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, error);
    QCOMPARE(RaisedError([&] { StrictInteger(text.toStdString()); }), error);
}

void TestNumericText::roundToInt32_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");

    QTest::newRow("0.5 to 0") << 0.5 << 0;
    QTest::newRow("1.5 to 2") << 1.5 << 2;
    QTest::newRow("2.5 to 2") << 2.5 << 2;
    QTest::newRow("-0.5 to 0") << -0.5 << 0;
    QTest::newRow("-1.5 to -2") << -1.5 << -2;
    QTest::newRow("just below half") << 2.4999999 << 2;
    QTest::newRow("just above half") << 2.5000001 << 3;
    QTest::newRow("negative above half") << -2.6 << -3;
    QTest::newRow("largest") << 2147483647.0 << std::numeric_limits<int>::max();
    QTest::newRow("lowest") << -2147483648.0 << std::numeric_limits<int>::min();
    QTest::newRow("fraction under largest") << 2147483647.4 << std::numeric_limits<int>::max();
}

void TestNumericText::roundToInt32() {
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(RoundToInt32(value), rounded);
}

void TestNumericText::roundToInt16_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");

    QTest::newRow("254.5 to 254") << 254.5 << 254;
    // The result is not limited to a byte: 255.5 rounds to 256, so a caller with a channel value
    // has to check that range itself.
    QTest::newRow("255.5 to 256") << 255.5 << 256;
    QTest::newRow("largest") << 32767.0 << 32767;
    QTest::newRow("half under largest to even") << 32766.5 << 32766;
    QTest::newRow("lowest") << -32768.0 << -32768;
    QTest::newRow("half under lowest to even") << -32768.5 << -32768;
}

void TestNumericText::roundToInt16() {
    QFETCH(double, value);
    QFETCH(int, rounded);
    // The braces widen the result to int, giving QCOMPARE the same type on both sides, and they
    // would refuse a narrowing conversion.
    QCOMPARE(int{RoundToInt16(value)}, rounded);
}

void TestNumericText::roundingOverflows() {
    const QByteArray overflow = NameOf(ErrorKind::Overflow);
    // NaN fails every ordered comparison, so a range test written as "too small or too large"
    // would let it through. It must raise an overflow like the infinities.
    for (const double value : {2147483647.5, -2147483649.0, 1e300, Infinity, -Infinity,
                               std::numeric_limits<double>::quiet_NaN()}) {
        QCOMPARE(RaisedError([&] { RoundToInt32(value); }), overflow);
    }
    // 65535 would fit sixteen unsigned bits; the limit here is the signed one, 32767.
    for (const double value :
         {32767.5, -32769.0, 65535.0, Infinity, std::numeric_limits<double>::quiet_NaN()}) {
        QCOMPARE(RaisedError([&] { RoundToInt16(value); }), overflow);
    }
}

QTEST_APPLESS_MAIN(TestNumericText)
#include "tst_numeric_text.moc"

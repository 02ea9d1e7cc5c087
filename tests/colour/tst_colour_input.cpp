// The colour forms the command line takes, and the codes it prints for them.
#include <QTest>

#include "colour/code_formats.h"
#include "colour/colour_input.h"

using namespace lumivik;

// Qt has to know the type as a metatype before addColumn and QFETCH can carry it in a table. The
// macro must stand at global scope, ahead of those uses.
Q_DECLARE_METATYPE(std::optional<int>)

class TestColourInput : public QObject {
    Q_OBJECT

private slots:
    void readsTheForms_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<int>>("colour");
        // Qt Test checks the type of each value streamed into a row against its column, so a
        // refused form needs an empty optional of the column's own type; a bare std::nullopt would
        // not match.
        const std::optional<int> none;
        QTest::newRow("#RRGGBB red first") << QByteArray("#563412") << std::optional(0x123456);
        QTest::newRow("lower case hex") << QByteArray("#ff00aa") << std::optional(0xAA00FF);
        QTest::newRow("RRGGBB without #") << QByteArray("00FF00") << std::optional(0x00FF00);
        // Read as hex this is red 0x12, green 0x34 and blue 0x56, packed as 0x563412. Read as
        // decimal it would be 0x01E240, so the six-digit form has to win over the packed decimal
        // one.
        QTest::newRow("six digits read as hex, not decimal")
            << QByteArray("123456") << std::optional(0x563412);
        // F, 0 and a become FF, 00 and AA, which is the same colour as in the lower case row
        // above.
        QTest::newRow("#RGB doubles each digit") << QByteArray("#F0a") << std::optional(0xAA00FF);
        QTest::newRow("blanks at both ends")
            << QByteArray(" \t#000080\n") << std::optional(0x800000);
        QTest::newRow("rgb()") << QByteArray("rgb(255, 0, 128)") << std::optional(0x8000FF);
        QTest::newRow("RGB() without blanks")
            << QByteArray("RGB(1,2,3)") << std::optional(0x030201);
        // Unlike the # forms, a VB literal holds the packed value itself, blue first, so FF0000 is
        // blue here and no bytes are swapped.
        QTest::newRow("VB literal with 00") << QByteArray("&H00FF0000&") << std::optional(0xFF0000);
        QTest::newRow("VB literal of six") << QByteArray("&h0000ff&") << std::optional(0x0000FF);
        QTest::newRow("short VB literal") << QByteArray("&HFF&") << std::optional(0x0000FF);
        // Without an H after the & the digits are decimal, even when there are six of them. The
        // leading zeros are only padding: octal would give 173, and hex another colour.
        QTest::newRow("Long code padded") << QByteArray("&000255") << std::optional(255);
        // Eight digits cannot be RRGGBB, so this is read as a decimal packed value, here the
        // largest one accepted.
        QTest::newRow("packed decimal") << QByteArray("16777215") << std::optional(0xFFFFFF);
        QTest::newRow("packed zero") << QByteArray("0") << std::optional(0);

        QTest::newRow("empty") << QByteArray("") << none;
        QTest::newRow("# alone") << QByteArray("#") << none;
        QTest::newRow("#RRGGB, five digits") << QByteArray("#12345") << none;
        QTest::newRow("#RRGGBBAA") << QByteArray("#11223344") << none;
        QTest::newRow("not hex") << QByteArray("#GGGGGG") << none;
        QTest::newRow("three digits need #") << QByteArray("FFF") << none;
        // One more than 0xFFFFFF, so it would need a fourth byte.
        QTest::newRow("decimal above white") << QByteArray("16777216") << none;
        QTest::newRow("negative") << QByteArray("-1") << none;
        // Eight digits are accepted when the first two are 00, as above; 80 in the top byte makes
        // it a system constant and not a colour.
        QTest::newRow("a system colour literal") << QByteArray("&H8000000F&") << none;
        QTest::newRow("VB literal without its &") << QByteArray("&H00FF0000") << none;
        // The value would fit, as its extra digit is a leading zero, so it is the digit count that
        // is limited.
        QTest::newRow("VB literal of nine digits") << QByteArray("&H000FF0000&") << none;
        QTest::newRow("& alone") << QByteArray("&") << none;
        QTest::newRow("channel above 255") << QByteArray("rgb(256, 0, 0)") << none;
        QTest::newRow("two channels") << QByteArray("rgb(1, 2)") << none;
        QTest::newRow("four channels") << QByteArray("rgb(1, 2, 3, 4)") << none;
        QTest::newRow("a fraction") << QByteArray("rgb(1.5, 2, 3)") << none;
        QTest::newRow("rgb without ) ") << QByteArray("rgb(1, 2, 3") << none;
        QTest::newRow("a name") << QByteArray("red") << none;
        // This is the text that the dec format prints, so that one output cannot be given back as
        // input.
        QTest::newRow("R,G,B is not taken") << QByteArray("255,0,0") << none;
        // Twenty digits exceed even an unsigned 64-bit integer, so the reader must notice the
        // overflow and refuse, not wrap round to some colour.
        QTest::newRow("a huge number") << QByteArray("99999999999999999999") << none;
    }
    void readsTheForms() {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<int>, colour);
        QCOMPARE(ReadColourInput(text.toStdString()), colour);
    }

    void formatNames_data() {
        QTest::addColumn<QByteArray>("name");
        // The enum value travels as an int, so the table needs no metatype for CodeFormat and has
        // room for a refusal.
        QTest::addColumn<int>("format"); // -1: refused
        QTest::newRow("hex") << QByteArray("hex") << int(CodeFormat::Hex);
        QTest::newRow("HTML in capitals") << QByteArray("HTML") << int(CodeFormat::Html);
        QTest::newRow("long") << QByteArray("long") << int(CodeFormat::Long);
        QTest::newRow("vb") << QByteArray("vb") << int(CodeFormat::VB);
        QTest::newRow("qb") << QByteArray("qb") << int(CodeFormat::QB);
        QTest::newRow("rgb") << QByteArray("rgb") << int(CodeFormat::Rgb);
        QTest::newRow("dec") << QByteArray("dec") << int(CodeFormat::Dec);
        QTest::newRow("empty") << QByteArray("") << -1;
        // Names must match in full, though the row with capitals shows that case is ignored.
        QTest::newRow("a prefix") << QByteArray("he") << -1;
        QTest::newRow("another name") << QByteArray("visualbasic") << -1;
    }
    void formatNames() {
        QFETCH(QByteArray, name);
        QFETCH(int, format);
        const std::optional<CodeFormat> read = ReadCodeFormat(name.toStdString());
        QCOMPARE(read ? int(*read) : -1, format);
    }

    void codeTexts_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("systemConstant");
        QTest::addColumn<double>("digitCount");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("code");
        // As the system constant, -1 means that the colour belongs to no desktop element and the
        // VB code is built from the colour itself.
        const int plain = -1;
        QTest::newRow("hex of pure red")
            << 0x0000FF << plain << 6.0 << int(CodeFormat::Hex) << u"#FF0000"_qs;
        QTest::newRow("html as the window writes it")
            << 0x123456 << plain << 6.0 << int(CodeFormat::Html) << u"#563412"_qs;
        // The count covers the digits and not the &: 255 has three, so five zeros go in front to
        // make eight.
        QTest::newRow("long padded to the digit count")
            << 255 << plain << 8.0 << int(CodeFormat::Long) << u"&00000255"_qs;
        // White needs eight digits against a count of 6. The text grows, and no digit is cut off.
        QTest::newRow("long wider than the digit count")
            << 0xFFFFFF << plain << 6.0 << int(CodeFormat::Long) << u"&16777215"_qs;
        QTest::newRow("vb literal blue first")
            << 0x123456 << plain << 6.0 << int(CodeFormat::VB) << u"&H00123456&"_qs;
        // The grey 0xF0F0F0 does not appear in the result: once a constant is given, VB uses it in
        // place of the colour.
        QTest::newRow("vb of a system colour is its constant")
            << 0xF0F0F0 << int(0x8000000F) << 6.0 << int(CodeFormat::VB) << u"&H8000000F&"_qs;
        QTest::newRow("qb number") << 0x0000FF << plain << 6.0 << int(CodeFormat::QB) << u"12"_qs;
        QTest::newRow("qb zero") << 0 << plain << 6.0 << int(CodeFormat::QB) << u"0"_qs;
        QTest::newRow("no qb number: the window's text")
            << 0x0000FE << plain << 6.0 << int(CodeFormat::QB) << u"Qb färg(n/a)"_qs;
        // The low byte FF is red 255, the middle 00 is green 0 and the high 80 is blue 128; the
        // dec row prints the same three numbers without blanks.
        QTest::newRow("rgb") << 0x8000FF << plain << 6.0 << int(CodeFormat::Rgb)
                             << u"rgb(255, 0, 128)"_qs;
        QTest::newRow("dec") << 0x8000FF << plain << 6.0 << int(CodeFormat::Dec) << u"255,0,128"_qs;
    }
    void codeTexts() {
        QFETCH(int, colour);
        QFETCH(int, systemConstant);
        QFETCH(double, digitCount);
        QFETCH(int, format);
        QFETCH(QString, code);
        const CodedColour coded{colour, systemConstant, digitCount};
        QCOMPARE(QString::fromStdString(CodeText(CodeFormat(format), coded)), code);
    }

    void listsEveryCode_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("a QB colour lists its number")
            << 0x0000FF << QStringList{u"Hex: #FF0000"_qs,   u"Html: #FF0000"_qs,
                                       u"Long: &000255"_qs,  u"Visual Basic: &H000000FF&"_qs,
                                       u"QuickBASIC: 12"_qs, u"rgb: rgb(255, 0, 0)"_qs,
                                       u"dec: 255,0,0"_qs};
        // The listing leaves the line out, whereas CodeText for a colour without a number gives
        // the n/a text. The Long code has seven digits here because 1193046 does not fit the count
        // of 6.
        QTest::newRow("another colour has no QuickBASIC line")
            << 0x123456 << QStringList{u"Hex: #563412"_qs,         u"Html: #563412"_qs,
                                       u"Long: &1193046"_qs,       u"Visual Basic: &H00123456&"_qs,
                                       u"rgb: rgb(86, 52, 18)"_qs, u"dec: 86,52,18"_qs};
    }
    void listsEveryCode() {
        QFETCH(int, colour);
        QFETCH(QStringList, lines);
        QStringList listed;
        // Comparing whole lists checks the order of the lines and their number as well as the
        // texts, so adding or moving a format means changing both rows.
        for (const auto& [name, code] : CodeListing({colour, -1, 6}))
            listed.append(QString::fromStdString(name + ": " + code));
        QCOMPARE(listed, lines);
    }
};

// The readers and formatters are plain functions on strings and numbers, so no application object
// is created.
QTEST_APPLESS_MAIN(TestColourInput)
#include "tst_colour_input.moc"

// The colour forms the command line takes, and the codes it prints for them.
#include <QTest>

#include "colour/code_formats.h"
#include "colour/colour_input.h"

using namespace lumivik;

// Checks both directions of the colour codes by table: texts go through ReadColourInput or
// ReadColourText and are compared with packed numbers, and packed numbers go through CodeText or
// CodeListing and are compared with texts. Each test pairs with a slot of the same name ending in
// _data, which Qt Test runs first to fill the rows; the test then runs once for each row and
// fetches its columns by name and type. Packed colours hold red in the low byte, so #563412 is
// expected as 0x123456. The metatype declaration makes the optional known to Qt, so a column can
// also say that no colour is expected.
Q_DECLARE_METATYPE(std::optional<int>)

class TestColourInput : public QObject {
    Q_OBJECT

private slots:
    // The first rows must give a colour and the later ones, which stream none, must be refused.
    // Column names and types have to match the QFETCH lines of readsTheForms, or the run fails
    // there.
    void readsTheForms_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<int>>("colour");
        // A typed variable rather than std::nullopt, because Qt Test checks a streamed value's
        // type against the type of its column.
        const std::optional<int> none;
        // Red 0x56 goes to the low byte, green 0x34 to the middle and blue 0x12 to the high byte,
        // which makes 0x123456.
        QTest::newRow("#RRGGBB red first") << QByteArray("#563412") << std::optional(0x123456);
        QTest::newRow("lower case hex") << QByteArray("#ff00aa") << std::optional(0xAA00FF);
        QTest::newRow("RRGGBB without #") << QByteArray("00FF00") << std::optional(0x00FF00);
        // The two readings differ: as hex the pairs 12, 34, 56 pack to 0x563412, while decimal
        // 123456 would be 0x01E240. Six bare digits therefore have to be tried as hex first.
        QTest::newRow("six digits read as hex, not decimal")
            << QByteArray("123456") << std::optional(0x563412);
        // F, 0 and a become FF, 00 and AA, so red is 0xFF and blue 0xAA.
        QTest::newRow("#RGB doubles each digit") << QByteArray("#F0a") << std::optional(0xAA00FF);
        QTest::newRow("blanks at both ends")
            << QByteArray(" \t#000080\n") << std::optional(0x800000);
        QTest::newRow("rgb()") << QByteArray("rgb(255, 0, 128)") << std::optional(0x8000FF);
        QTest::newRow("RGB() without blanks")
            << QByteArray("RGB(1,2,3)") << std::optional(0x030201);
        // A VB literal is already blue first, so its digits are the packed number itself and no
        // bytes are swapped: this is blue, not red.
        QTest::newRow("VB literal with 00") << QByteArray("&H00FF0000&") << std::optional(0xFF0000);
        QTest::newRow("VB literal of six") << QByteArray("&h0000ff&") << std::optional(0x0000FF);
        QTest::newRow("short VB literal") << QByteArray("&HFF&") << std::optional(0x0000FF);
        // Without an H after the & the digits are decimal; leading zeros are padding and do not
        // make the number octal.
        QTest::newRow("Long code padded") << QByteArray("&000255") << std::optional(255);
        // Eight digits cannot be RRGGBB, so the decimal reading applies; this is the largest
        // colour, 0xFFFFFF.
        QTest::newRow("packed decimal") << QByteArray("16777215") << std::optional(0xFFFFFF);
        QTest::newRow("packed zero") << QByteArray("0") << std::optional(0);

        // An alpha of FF changes nothing, so the code counts as a plain colour. With a lower alpha
        // the same form is refused further down.
        QTest::newRow("#RRGGBBFF, opaque") << QByteArray("#563412ff") << std::optional(0x123456);
        QTest::newRow("#RGBF, opaque") << QByteArray("#F0AF") << std::optional(0xAA00FF);
        QTest::newRow("a CSS name") << QByteArray("orange") << std::optional(0x00A5FF);
        QTest::newRow("a CSS name in capitals")
            << QByteArray("RebeccaPurple") << std::optional(0x993366);
        QTest::newRow("R,G,B") << QByteArray("255,128,0") << std::optional(0x0080FF);
        QTest::newRow("R, G, B with blanks") << QByteArray(" 1 , 2 ,3 ") << std::optional(0x030201);
        QTest::newRow("modern rgb()") << QByteArray("rgb(255 128 0)") << std::optional(0x0080FF);
        QTest::newRow("rgb() with full alpha")
            << QByteArray("rgb(255 128 0 / 100%)") << std::optional(0x0080FF);
        QTest::newRow("rgba() with alpha 1")
            << QByteArray("rgba(255, 128, 0, 1)") << std::optional(0x0080FF);
        // Half of 255 is 127.5, which has to round up to 128, or 0x80; cutting it would give 0x7F.
        QTest::newRow("rgb() in percent")
            << QByteArray("rgb(100% 50% 0%)") << std::optional(0x0080FF);
        QTest::newRow("a fraction rounds")
            << QByteArray("rgb(1.5, 2, 3)") << std::optional(0x030202);
        // At full saturation and 25% lightness the green channel is 2 * 0.25 * 255 = 127.5, which
        // rounds to 128, the 0x80 of CSS green.
        QTest::newRow("hsl() in CSS's comma form")
            << QByteArray("hsl(120, 100%, 25%)") << std::optional(0x008000);
        QTest::newRow("modern hsl() with deg")
            << QByteArray("hsl(120deg 100% 25%)") << std::optional(0x008000);
        // Half a turn is 180 degrees, which is cyan: green and blue full, red zero. The function's
        // name is taken in capitals too.
        QTest::newRow("hsl() in turns")
            << QByteArray("HSL(0.5turn 100% 50%)") << std::optional(0xFFFF00);
        // 480 - 360 = 120, so the hue wraps round instead of being refused, unlike a saturation
        // above 100%.
        QTest::newRow("a hue beyond a full turn")
            << QByteArray("hsl(480, 100%, 25%)") << std::optional(0x008000);
        // CSS Color 4's own example of sRGB red.
        QTest::newRow("oklch() with L in percent")
            << QByteArray("oklch(62.8% 0.2577 29.23)") << std::optional(0x0000FF);
        QTest::newRow("oklch() with L as a number")
            << QByteArray("oklch(0.628 0.2577 29.23deg)") << std::optional(0x0000FF);
        QTest::newRow("oklch() of white") << QByteArray("oklch(1 0 0)") << std::optional(0xFFFFFF);
        // The keyword none counts as 0 for chroma and hue, and with a lightness of 0 the result is
        // black.
        QTest::newRow("oklch() with none") << QByteArray("oklch(0 none none)") << std::optional(0);
        // COLORREF and TColor numbers are blue first like the packed colour, so 0x0080FF comes
        // through unchanged: red 255, green 128, blue 0.
        QTest::newRow("COLORREF") << QByteArray("0x000080FF") << std::optional(0x0080FF);
        QTest::newRow("COLORREF in lower case")
            << QByteArray("0X0080ff") << std::optional(0x0080FF);
        QTest::newRow("Delphi TColor") << QByteArray("$000080FF") << std::optional(0x0080FF);
        QTest::newRow("Win32 RGB()") << QByteArray("RGB(255, 128, 0)") << std::optional(0x0080FF);
        QTest::newRow(".NET Color.FromArgb()")
            << QByteArray("Color.FromArgb(255, 128, 0)") << std::optional(0x0080FF);
        // With four arguments .NET puts alpha first, whereas rgba() has it last. Taking the first
        // three here would give red 255, green 255, blue 128.
        QTest::newRow(".NET with a full alpha first")
            << QByteArray("color.fromargb(255, 255, 128, 0)") << std::optional(0x0080FF);
        // The three bytes are UTF-8's byte-order mark. The # also ends the last hex escape of the
        // literal; a hex digit standing there would be taken into it.
        QTest::newRow("a byte-order mark before it")
            << QByteArray("\xEF\xBB\xBF#FFF") << std::optional(0xFFFFFF);

        // From here on the text has to be refused outright: no clamping, no guess from the part
        // that could be read.
        QTest::newRow("empty") << QByteArray("") << none;
        QTest::newRow("# alone") << QByteArray("#") << none;
        QTest::newRow("#RRGGB, five digits") << QByteArray("#12345") << none;
        QTest::newRow("#RRGGBBAA, translucent") << QByteArray("#11223344") << none;
        QTest::newRow("not hex") << QByteArray("#GGGGGG") << none;
        // Three bare digits are refused although six are taken, so the short form depends on its
        // #.
        QTest::newRow("three digits need #") << QByteArray("FFF") << none;
        // 16777216 is 0xFFFFFF + 1, the first decimal number that no longer fits three channels.
        QTest::newRow("decimal above white") << QByteArray("16777216") << none;
        QTest::newRow("negative") << QByteArray("-1") << none;
        // ReadColourInput gives plain colours, so a literal with the high bit set yields nothing
        // here. ReadColourText reports such literals as the kind System, as
        // readsWhatIsNoPlainColour shows.
        QTest::newRow("a system colour literal is no plain colour")
            << QByteArray("&H8000000F&") << none;
        // Hex 19 is 25, one past the 0x18 that readsWhatIsNoPlainColour expects as the last
        // element.
        QTest::newRow("a system colour beyond element 24") << QByteArray("&H80000019&") << none;
        // The closing & is part of the literal. Dropping that demand would make this text blue.
        QTest::newRow("VB literal without its &") << QByteArray("&H00FF0000") << none;
        QTest::newRow("VB literal of nine digits") << QByteArray("&H000FF0000&") << none;
        QTest::newRow("& alone") << QByteArray("&") << none;
        QTest::newRow("channel above 255") << QByteArray("rgb(256, 0, 0)") << none;
        QTest::newRow("a negative channel") << QByteArray("rgb(-1 0 0)") << none;
        QTest::newRow("two channels") << QByteArray("rgb(1, 2)") << none;
        QTest::newRow("four channels") << QByteArray("rgb(1, 2, 3, 4)") << none;
        // The three channels are good, but an alpha of 0.5 means the colour is not opaque.
        // ReadColourInput has no way to hand back the alpha, so it gives nothing.
        QTest::newRow("half alpha") << QByteArray("rgb(1 2 3 / 0.5)") << none;
        QTest::newRow("rgb without ) ") << QByteArray("rgb(1, 2, 3") << none;
        QTest::newRow("saturation above 100%") << QByteArray("hsl(0, 101%, 50%)") << none;
        QTest::newRow("a hue in pixels") << QByteArray("hsl(10px 50% 50%)") << none;
        QTest::newRow("oklch lightness above 1") << QByteArray("oklch(1.5 0 0)") << none;
        QTest::newRow("an unknown function") << QByteArray("lab(50 0 0)") << none;
        QTest::newRow("not a CSS name") << QByteArray("reddish") << none;
        QTest::newRow("transparent") << QByteArray("transparent") << none;
        QTest::newRow("R,G,B above 255") << QByteArray("256,0,0") << none;
        QTest::newRow("R,G,B of two") << QByteArray("255,0") << none;
        // Hex 01000000 is one above 0xFFFFFF. The leading zeros of 0x000080FF are fine; it is the
        // value that has to stay within white.
        QTest::newRow("COLORREF above white") << QByteArray("0x01000000") << none;
        QTest::newRow("Delphi without digits") << QByteArray("$") << none;
        QTest::newRow(".NET half alpha") << QByteArray("Color.FromArgb(128, 1, 2, 3)") << none;
        // Twenty nines exceed what 64 bits hold, about 1.8e19, so the reader has to notice the
        // overflow and refuse, not wrap round to some colour.
        QTest::newRow("a huge number") << QByteArray("99999999999999999999") << none;
    }
    // Comparing the optionals themselves tells a refusal from black: an empty optional is not
    // equal to one that holds 0.
    void readsTheForms() {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<int>, colour);
        QCOMPARE(ReadColourInput(text.toStdString()), colour);
    }

    // Besides plain colours: a desktop element's colour and the colours that are not opaque.
    void readsWhatIsNoPlainColour_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("colour");
        // The kinds travel as ints, which Qt Test can store and print without a metatype of their
        // own.
        const int system = int(ColourReading::Kind::System);
        const int translucent = int(ColourReading::Kind::Translucent);
        // The literal does not fit a signed int, so it is unsigned until the cast, which makes it
        // -2147483643. The reading keeps the high bit and the element's number; it does not look
        // up the element's present colour.
        QTest::newRow("&H80000005&: the window background")
            << QByteArray("&H80000005&") << system << int(0x80000005);
        QTest::newRow("&h80000018&: the last element")
            << QByteArray("&h80000018&") << system << int(0x80000018);
        // The last pair is the alpha, 0x80. The reading's colour is the opaque red without it, and
        // the kind alone says that the colour was translucent.
        QTest::newRow("#RRGGBBAA") << QByteArray("#FF000080") << translucent << 0x0000FF;
        QTest::newRow("rgb() with alpha")
            << QByteArray("rgb(0 0 255 / 0.5)") << translucent << 0xFF0000;
        QTest::newRow("transparent") << QByteArray("TRANSPARENT") << translucent << 0;
    }
    // Uses ReadColourText, whose result carries a kind beside the colour, where ReadColourInput
    // would give an empty optional for these texts.
    void readsWhatIsNoPlainColour() {
        QFETCH(QByteArray, text);
        QFETCH(int, kind);
        QFETCH(int, colour);
        const ColourReading reading = ReadColourText(text.toStdString());
        QCOMPARE(int(reading.kind), kind);
        QCOMPARE(reading.colour, colour);
    }

    void formatNames_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("format"); // -1: refused
        QTest::newRow("hex") << QByteArray("hex") << int(CodeFormat::Hex);
        QTest::newRow("HTML in capitals") << QByteArray("HTML") << int(CodeFormat::Html);
        QTest::newRow("long") << QByteArray("long") << int(CodeFormat::Long);
        QTest::newRow("vb") << QByteArray("vb") << int(CodeFormat::VB);
        QTest::newRow("qb") << QByteArray("qb") << int(CodeFormat::QB);
        QTest::newRow("rgb") << QByteArray("rgb") << int(CodeFormat::Rgb);
        QTest::newRow("dec") << QByteArray("dec") << int(CodeFormat::Dec);
        QTest::newRow("OKLCH in capitals") << QByteArray("OKLCH") << int(CodeFormat::Oklch);
        QTest::newRow("dotnet") << QByteArray("dotnet") << int(CodeFormat::DotNet);
        QTest::newRow("colorref") << QByteArray("ColorRef") << int(CodeFormat::ColorRef);
        QTest::newRow("empty") << QByteArray("") << -1;
        // A name has to match in full; the first letters of one are not enough, even where they
        // fit a single format.
        QTest::newRow("a prefix") << QByteArray("he") << -1;
        // The listing labels this code "Visual Basic", but the name to type is vb.
        QTest::newRow("another name") << QByteArray("visualbasic") << -1;
    }
    void formatNames() {
        QFETCH(QByteArray, name);
        QFETCH(int, format);
        const std::optional<CodeFormat> read = ReadCodeFormat(name.toStdString());
        // -1 stands for a refused name, so it must not become the value of an enumerator.
        QCOMPARE(read ? int(*read) : -1, format);
    }

    // An empty code in the last column means that the format has no text for the colour.
    void codeTexts_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("systemConstant");
        QTest::addColumn<double>("digitCount");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("code");
        // Stands for a colour that was not taken from a system element; such elements have
        // constants like 0x8000000F.
        const int plain = -1;
        QTest::newRow("hex of pure red")
            << 0x0000FF << plain << 6.0 << int(CodeFormat::Hex) << u"#FF0000"_qs;
        QTest::newRow("html as the window writes it")
            << 0x123456 << plain << 6.0 << int(CodeFormat::Html) << u"#563412"_qs;
        // 255 has three digits and is filled with zeros to the eight asked for.
        QTest::newRow("long padded to the digit count")
            << 255 << plain << 8.0 << int(CodeFormat::Long) << u"&00000255"_qs;
        // The digit count is a minimum: 16777215 keeps its eight digits when six are asked for,
        // since cutting it would name another colour.
        QTest::newRow("long wider than the digit count")
            << 0xFFFFFF << plain << 6.0 << int(CodeFormat::Long) << u"&16777215"_qs;
        QTest::newRow("vb literal blue first")
            << 0x123456 << plain << 6.0 << int(CodeFormat::VB) << u"&H00123456&"_qs;
        // The constant wins over the colour 0xF0F0F0, so that the code still follows the desktop's
        // setting when pasted into VB.
        QTest::newRow("vb of a system colour is its constant")
            << 0xF0F0F0 << int(0x8000000F) << 6.0 << int(CodeFormat::VB) << u"&H8000000F&"_qs;
        QTest::newRow("qb number") << 0x0000FF << plain << 6.0 << int(CodeFormat::QB) << u"12"_qs;
        QTest::newRow("qb zero") << 0 << plain << 6.0 << int(CodeFormat::QB) << u"0"_qs;
        // One step from pure red is not one of the QuickBASIC colours. The format gives no code at
        // all instead of the nearest number.
        QTest::newRow("no qb number: no code")
            << 0x0000FE << plain << 6.0 << int(CodeFormat::QB) << QString();
        QTest::newRow("rgb") << 0x8000FF << plain << 6.0 << int(CodeFormat::Rgb)
                             << u"rgb(255, 0, 128)"_qs;
        QTest::newRow("dec") << 0x8000FF << plain << 6.0 << int(CodeFormat::Dec) << u"255,0,128"_qs;
        // hsl(39, ...) would read back with a green of 166.
        QTest::newRow("hsl of orange needs a decimal")
            << 0x00A5FF << plain << 6.0 << int(CodeFormat::Hsl) << u"hsl(38.8, 100%, 50%)"_qs;
        QTest::newRow("hsl of green, CSS's own example")
            << 0x008000 << plain << 6.0 << int(CodeFormat::Hsl) << u"hsl(120, 100%, 25%)"_qs;
        // A grey has no hue of its own, so 0 is written. The 50% reads back as 127.5, rounded to
        // 128, which is 0x80.
        QTest::newRow("hsl of a grey has hue 0")
            << 0x808080 << plain << 6.0 << int(CodeFormat::Hsl) << u"hsl(0, 0%, 50%)"_qs;
        QTest::newRow("oklch of white")
            << 0xFFFFFF << plain << 6.0 << int(CodeFormat::Oklch) << u"oklch(100% 0 0)"_qs;
        // Orange lies at the gamut's edge, where shortening one number at a time gives 0.17103.
        QTest::newRow("oklch of orange: the fewest decimals in all")
            << 0x00A5FF << plain << 6.0 << int(CodeFormat::Oklch) << u"oklch(79.3% 0.171 70.7)"_qs;
        QTest::newRow("oklch of black")
            << 0 << plain << 6.0 << int(CodeFormat::Oklch) << u"oklch(0% 0 0)"_qs;
        QTest::newRow("name") << 0x00A5FF << plain << 6.0 << int(CodeFormat::Name) << u"orange"_qs;
        // Aqua and cyan are the same colour; one of them has to be chosen the same way each time.
        QTest::newRow("name of a pair: the first")
            << 0xFFFF00 << plain << 6.0 << int(CodeFormat::Name) << u"aqua"_qs;
        QTest::newRow("no name: no code")
            << 0x0000FE << plain << 6.0 << int(CodeFormat::Name) << QString();
        QTest::newRow("COLORREF blue first")
            << 0x0080FF << plain << 6.0 << int(CodeFormat::ColorRef) << u"0x000080FF"_qs;
        QTest::newRow("Win32") << 0x0080FF << plain << 6.0 << int(CodeFormat::Win32)
                               << u"RGB(255, 128, 0)"_qs;
        QTest::newRow("Delphi blue first")
            << 0x0080FF << plain << 6.0 << int(CodeFormat::Delphi) << u"$000080FF"_qs;
        QTest::newRow(".NET") << 0x0080FF << plain << 6.0 << int(CodeFormat::DotNet)
                              << u"Color.FromArgb(255, 128, 0)"_qs;
    }
    // A missing code is compared as an empty string. The braces fill CodedColour by position, so
    // the order of its fields matters here.
    void codeTexts() {
        QFETCH(int, colour);
        QFETCH(int, systemConstant);
        QFETCH(double, digitCount);
        QFETCH(int, format);
        QFETCH(QString, code);
        const CodedColour coded{colour, systemConstant, digitCount};
        const std::optional<std::string> text = CodeText(CodeFormat(format), coded);
        QCOMPARE(text ? QString::fromStdString(*text) : QString(), code);
    }

    // Lists are compared entry by entry, so the order of the lines and their labels are part of
    // what is checked.
    void listsEveryCode_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("a QB colour with a name lists both")
            << 0x0000FF
            << QStringList{u"Hex: #FF0000"_qs,
                           u"Html: #FF0000"_qs,
                           u"Long: &000255"_qs,
                           u"Visual Basic: &H000000FF&"_qs,
                           u"QuickBASIC: 12"_qs,
                           u"rgb: rgb(255, 0, 0)"_qs,
                           u"dec: 255,0,0"_qs,
                           u"hsl: hsl(0, 100%, 50%)"_qs,
                           u"oklch: oklch(62.8% 0.2577 29.23)"_qs,
                           u"name: red"_qs,
                           u"COLORREF: 0x000000FF"_qs,
                           u"Win32: RGB(255, 0, 0)"_qs,
                           u"Delphi: $000000FF"_qs,
                           u".NET: Color.FromArgb(255, 0, 0)"_qs};
        // The QuickBASIC and name lines are left out entirely, not shown empty. The Long line has
        // seven digits because 1193046 is wider than the six asked for.
        QTest::newRow("another colour has neither line")
            << 0x123456
            << QStringList{u"Hex: #563412"_qs,
                           u"Html: #563412"_qs,
                           u"Long: &1193046"_qs,
                           u"Visual Basic: &H00123456&"_qs,
                           u"rgb: rgb(86, 52, 18)"_qs,
                           u"dec: 86,52,18"_qs,
                           u"hsl: hsl(30, 65%, 20.4%)"_qs,
                           u"oklch: oklch(36% 0.068 62)"_qs,
                           u"COLORREF: 0x00123456"_qs,
                           u"Win32: RGB(86, 52, 18)"_qs,
                           u"Delphi: $00123456"_qs,
                           u".NET: Color.FromArgb(86, 52, 18)"_qs};
    }
    void listsEveryCode() {
        QFETCH(int, colour);
        QFETCH(QStringList, lines);
        QStringList listed;
        // -1 means no system constant, and 6 is the digit count that pads red's Long code to
        // &000255.
        for (const auto& [name, code] : CodeListing({colour, -1, 6}))
            listed.append(QString::fromStdString(name + ": " + code));
        QCOMPARE(listed, lines);
    }
};

// Starts the tests without an application object, which none of them needs. The .moc include below
// it is required because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestColourInput)
#include "tst_colour_input.moc"

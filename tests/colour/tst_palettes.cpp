// Palettes out and in: each format written reads back as the same colours and names, the GIMP
// palette as GIMP reads and writes one, a stylesheet as CSS reads one, and a file that cannot be
// read names its first bad line.
#include <chrono>
#include <vector>

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include "colour/palette_reader.h"
#include "colour/palette_writer.h"

using namespace lumivik;

// Writes palettes with WritePalette, reads texts with ReadPalette, and checks that colours, names,
// skipped counts and error lines come out as expected. Round trips run the writer's text straight
// into the reader, which is given no format and has to tell it from the text. GIMP output also
// goes through ReadAsGimp, a separate reader kept here, and fixed texts check each direction by
// itself. Colours are packed with red in the low byte, so #112233 is expected as 0x332211.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<PaletteColour>)

namespace {

// The favourites of a first run, and one of each byte value's edge.
const std::vector<PackedColour> Colours = {0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                           0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00,
                                           0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0x010203};

// A GIMP palette as GIMP's reader takes it: the magic line first, optional Name and Columns
// (0 to 256) lines next, then "#" comments, blank lines and colour lines of three decimal
// numbers 0 to 255 separated by blanks, the rest of the line the name. Gives the colours,
// or a failure message.
QString ReadAsGimp(const QString& text, std::vector<PackedColour>& colours) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // takeFirst also removes the line, so the checks below find the next one at the front. The
    // match is exact: a carriage return left at the end would fail it.
    if (lines.isEmpty() || lines.takeFirst() != QStringLiteral("GIMP Palette"))
        return QStringLiteral("missing magic header");
    // Name and Columns are each looked for once, in this order. A Name line after Columns would
    // stay in the list and be reported as a bad colour line.
    if (!lines.isEmpty() && lines.first().startsWith(QStringLiteral("Name: ")))
        lines.removeFirst();
    if (!lines.isEmpty() && lines.first().startsWith(QStringLiteral("Columns: "))) {
        bool ok = false;
        // The 9 is the length of "Columns: " with its blank.
        const int columns = lines.takeFirst().mid(9).trimmed().toInt(&ok);
        if (!ok || columns < 0 || columns > 256)
            return QStringLiteral("bad column count");
    }
    // Blanks may come before the first number, which right-aligned numbers need. A name has to be
    // parted from the third number by a blank or tab, so "1 2 3x" does not match.
    const QRegularExpression colour(QStringLiteral("^\\s*(\\d+)\\s+(\\d+)\\s+(\\d+)(\\s.*)?$"));
    for (const QString& line : lines) {
        // The empty piece that split leaves after the final line end is passed over here too.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = colour.match(line);
        if (!match.hasMatch())
            return QStringLiteral("bad colour line: ") + line;
        int channels[3];
        for (int i = 0; i < 3; ++i) {
            // Capture 0 is the whole line, so the channels are captures 1 to 3. The pattern admits
            // no minus sign, which leaves just the upper bound to check.
            channels[i] = match.captured(i + 1).toInt();
            if (channels[i] > 255)
                return QStringLiteral("channel out of range: ") + line;
        }
        // Red goes to the low byte: 252 233 79 becomes 0x4FE9FC. Colours are added as lines are
        // read and the vector is not cleared, so it should come in empty, and after a failure it
        // holds the lines before the bad one.
        colours.push_back(channels[0] + 256 * channels[1] + 65536 * channels[2]);
    }
    // An empty string means success, so every failure above has to return some text.
    return {};
}

// Empty names make the writer put in its numbered placeholders, and the reader turns those back
// into empty names. The result can therefore be compared directly with what was read.
std::vector<PaletteColour> Unnamed(const std::vector<PackedColour>& colours) {
    std::vector<PaletteColour> palette;
    for (const PackedColour colour : colours)
        palette.push_back({colour, {}});
    return palette;
}

// Drops the names, for a test that cares about the colours alone.
std::vector<PackedColour> ColoursOf(const std::vector<PaletteColour>& palette) {
    std::vector<PackedColour> colours;
    for (const PaletteColour& entry : palette)
        colours.push_back(entry.colour);
    return colours;
}

QString Written(PaletteFormat format, const std::vector<PackedColour>& colours) {
    return QString::fromStdString(WritePalette(format, Unnamed(colours)));
}

// Names that each format has to escape or keep as they are.
const std::vector<PaletteColour> Named = {{0x4FE9FC, "Butter 1"},
                                          {0x0000FF, "a \"b\" \\c"},
                                          {0x00FF00, "naïve grün"},
                                          {0xFF0000, "1st"},
                                          {0x123456, "--x"},
                                          {0x654321, ""},
                                          {0xABCDEF, "semi;colon: {x}"}};

} // namespace

class TestPalettes : public QObject {
    Q_OBJECT

private slots:
    void formatNamesInAnyLetterCase_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("gpl") << QByteArray("gpl") << int(PaletteFormat::Gimp);
        QTest::newRow("GPL") << QByteArray("GPL") << int(PaletteFormat::Gimp);
        QTest::newRow("Css") << QByteArray("Css") << int(PaletteFormat::Css);
        QTest::newRow("jSoN") << QByteArray("jSoN") << int(PaletteFormat::Json);
        QTest::newRow("empty") << QByteArray("") << -1;
        QTest::newRow("a longer name") << QByteArray("gimp") << -1;
        // The name is not trimmed, so a blank after it makes it unknown.
        QTest::newRow("a blank after it") << QByteArray("gpl ") << -1;
    }
    void formatNamesInAnyLetterCase() {
        QFETCH(QByteArray, name);
        QFETCH(int, format);
        const std::optional<PaletteFormat> read = ReadPaletteFormat(name.toStdString());
        QCOMPARE(read ? int(*read) : -1, format);
    }

    // These rows also serve namesReadBack, so a format added here is checked with plain and with
    // awkward names.
    void eachFormatReadsBack_data() {
        QTest::addColumn<int>("format");
        QTest::newRow("GIMP palette") << int(PaletteFormat::Gimp);
        QTest::newRow("CSS") << int(PaletteFormat::Css);
        QTest::newRow("JSON") << int(PaletteFormat::Json);
    }
    void eachFormatReadsBack() {
        QFETCH(int, format);
        // Nothing but the text is handed over, so the reader has to recognise the format by its
        // content.
        const ReadPaletteResult read =
            ReadPalette(WritePalette(PaletteFormat(format), Unnamed(Colours)));
        // The message may be evaluated even when the check holds, and reading the reason of an
        // absent error would be undefined. The condition guards against that.
        QVERIFY2(!read.error, read.error ? read.error->reason.c_str() : "");
        QCOMPARE(read.colours, Unnamed(Colours));
        // The writer's own output must hold nothing that the reader passes over, such as a
        // declaration it does not take for a colour.
        QCOMPARE(read.skipped, std::size_t(0));
    }

    void namesReadBack_data() { eachFormatReadsBack_data(); }
    void namesReadBack() {
        QFETCH(int, format);
        const std::string text = WritePalette(PaletteFormat(format), Named);
        const ReadPaletteResult read = ReadPalette(text);
        QVERIFY2(!read.error, read.error ? read.error->reason.c_str() : "");
        // Names have to come back byte for byte, with quotes, backslashes, umlauts and CSS
        // punctuation. The empty one among them is written as a placeholder and has to come back
        // empty.
        QCOMPARE(read.colours, Named);
    }

    void gimpPaletteIsWhatGimpReads() {
        const QString text = Written(PaletteFormat::Gimp, Colours);
        std::vector<PackedColour> colours;
        // ReadAsGimp shares no code with ReadPalette, so a mistake made alike in the program's
        // writer and reader would still show here.
        const QString failure = ReadAsGimp(text, colours);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(colours, Colours);
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(0, 3),
                 (QStringList{QStringLiteral("GIMP Palette"), QStringLiteral("Name: Lumivik"),
                              QStringLiteral("Columns: 5")}));
        // GIMP writes each number right-aligned three wide, a tab before the name.
        QVERIFY(lines.contains(QStringLiteral("128   0   0\tFavourite 4")));
        // 0x010203 has blue 1, green 2 and red 3, and is written red first. The placeholder counts
        // from 1, so the last of the 15 colours is Favourite 15.
        QVERIFY(lines.contains(QStringLiteral("  3   2   1\tFavourite 15")));
    }

    // A name holds no line end: GIMP would read the rest as a colour line.
    void gimpNamesStayOnTheirLine() {
        const std::vector<PaletteColour> palette = {{0xFF0000, "two\nlines\tand a tab"}};
        const QString text = QString::fromStdString(WritePalette(PaletteFormat::Gimp, palette));
        std::vector<PackedColour> colours;
        QCOMPARE(ReadAsGimp(text, colours), QString());
        QCOMPARE(colours, std::vector<PackedColour>{0xFF0000});
        // The line end and the tab inside the name each become a blank. The one tab left is the
        // separator before the name.
        QVERIFY2(text.endsWith(u"\ttwo lines and a tab\n"), qPrintable(text));
    }

    void cssAndJsonAsWritten() {
        QCOMPARE(Written(PaletteFormat::Css, {0x0000FF, 0x563412}),
                 QStringLiteral(":root {\n  --lumivik-favourite-1: #FF0000;\n"
                                "  --lumivik-favourite-2: #123456;\n}\n"));
        QCOMPARE(Written(PaletteFormat::Json, {0x0000FF, 0x563412}),
                 QStringLiteral("{\n  \"name\": \"Lumivik\",\n  \"favourites\": [\n"
                                "    \"#FF0000\",\n    \"#123456\"\n  ]\n}\n"));
        // The unnamed second colour becomes favourite-2, not favourite-1: placeholders count the
        // place in the palette, not the unnamed entries.
        const std::vector<PaletteColour> named = {{0x0000FF, "Brand red"}, {0x563412, ""}};
        QCOMPARE(QString::fromStdString(WritePalette(PaletteFormat::Css, named)),
                 QStringLiteral(":root {\n  --Brand\\ red: #FF0000;\n"
                                "  --lumivik-favourite-2: #123456;\n}\n"));
        // Today's readers of the plain list still find the colour texts; a named one is an object.
        QCOMPARE(QString::fromStdString(WritePalette(PaletteFormat::Json, named)),
                 QStringLiteral("{\n  \"name\": \"Lumivik\",\n  \"favourites\": [\n"
                                "    {\"name\": \"Brand red\", \"color\": \"#FF0000\"},\n"
                                "    \"#123456\"\n  ]\n}\n"));
    }

    void readsOtherWritersFiles_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::vector<PaletteColour>>("colours");
        QTest::addColumn<int>("skipped");
        using P = std::vector<PaletteColour>;
        // The carriage returns must not become part of the colour text, and the blank line between
        // is neither a colour nor an error.
        QTest::newRow("#RRGGBB lines with blank lines and CRLF")
            << QByteArray("#FF0000\r\n\r\n#00ff00\r\n") << P{{0x0000FF, ""}, {0x00FF00, ""}} << 0;
        QTest::newRow("lines of other forms")
            << QByteArray("rgb(255 0 0)\nteal\nhsl(240, 100%, 50%)\n")
            << P{{0x0000FF, ""}, {0x808000, ""}, {0xFF0000, ""}} << 0;
        // Blanks and tabs both part the numbers, and Untitled is read as no name at all.
        QTest::newRow("a GIMP palette with comments, unaligned numbers and names")
            << QByteArray("GIMP Palette\nName: Tango\n# from elsewhere\n252 233  79\tButter 1\n"
                          "0\t0\t255\n1 2 3 Untitled\n")
            << P{{0x4FE9FC, "Butter 1"}, {0xFF0000, ""}, {0x030201, ""}} << 0;
        // A placeholder is dropped just where its number fits its place. The second colour is
        // called Favourite 1, not Favourite 2, so there it is kept as a real name.
        QTest::newRow("the placeholders of a writer are no names")
            << QByteArray("GIMP Palette\n0 0 0\tFavourite 1\n0 0 0\tFavourite 1\n")
            << P{{0, ""}, {0, "Favourite 1"}} << 0;
        QTest::newRow("CSS with other names, rgb() and a comment")
            << QByteArray("/* brand */\n:root {\n  --brand: rgb(0, 0, 255);\n  --accent:#f00;\n}\n")
            << P{{0xFF0000, "brand"}, {0x0000FF, "accent"}} << 0;
        QTest::newRow("a JSON array on one line")
            << QByteArray("[\"#FF0000\", \"#0000FF\"]") << P{{0x0000FF, ""}, {0xFF0000, ""}} << 0;
        // Both spellings of the key are read, the order of the keys does not matter, and plain
        // texts may stand between objects.
        QTest::newRow("JSON entries with and without names")
            << QByteArray("{\"favourites\": [{\"color\": \"orange\", \"name\": \"Sun\"}, "
                          "\"#000080\", {\"colour\": \"#FFF\"}]}")
            << P{{0x00A5FF, "Sun"}, {0x800000, ""}, {0xFFFFFF, ""}} << 0;
        // The line end in the first name becomes a blank, as in the GIMP writer, and the second
        // name is cut from 150 characters to 100.
        QTest::newRow("names on one line, to their first 100 characters")
            << QByteArray("[{\"name\": \"two\\nlines\", \"color\": \"#000\"}, {\"name\": \"") +
                   QByteArray(150, 'x') + QByteArray("\", \"color\": \"#000\"}]")
            << P{{0, "two lines"}, {0, std::string(100, 'x')}} << 0;
        QTest::newRow("a byte order mark")
            << QByteArray("\xEF\xBB\xBF#000080\n") << P{{0x800000, ""}} << 0;
    }
    void readsOtherWritersFiles() {
        QFETCH(QByteArray, text);
        QFETCH(std::vector<PaletteColour>, colours);
        QFETCH(int, skipped);
        const ReadPaletteResult read = ReadPalette(text.toStdString());
        QVERIFY2(!read.error, read.error ? read.error->reason.c_str() : "");
        QCOMPARE(read.colours, colours);
        QCOMPARE(read.skipped, std::size_t(skipped));
    }

    // Real stylesheets: the custom properties whose value is an opaque colour, in file order,
    // wherever they stand; every other declaration is skipped and counted.
    void readsStylesheets_data() {
        QTest::addColumn<QByteArray>("css");
        QTest::addColumn<std::vector<PaletteColour>>("colours");
        QTest::addColumn<int>("skipped");
        using P = std::vector<PaletteColour>;
        QTest::newRow("rules on one line") << QByteArray(":root { --a: #112233; --b: #445566; }")
                                           << P{{0x332211, "a"}, {0x665544, "b"}} << 0;
        // A declaration inside a comment is not there at all: --b is neither read nor counted as
        // skipped. Comments within a value are dropped before it is read as a colour.
        QTest::newRow("comments anywhere")
            << QByteArray(":root {\n  --a: #112233; /* dark */\n  /* --b: #FFFFFF; */\n"
                          "  --c: /* inside */ red /* after */;\n}\n")
            << P{{0x332211, "a"}, {0x0000FF, "c"}} << 0;
        // The three skipped are --spacing, --font and color. The last has a colour for its value
        // but is no custom property.
        QTest::newRow("other values and declarations beside the colours")
            << QByteArray(
                   ":root {\n  --spacing: 4px;\n  --a: #112233;\n  --font: \"Inter\", sans;\n"
                   "  color: #445566;\n}\n")
            << P{{0x332211, "a"}} << 3;
        // The colon in :hover must not be taken for a declaration's. The name page appears twice
        // and both entries are kept; margin is the one skipped.
        QTest::newRow("any selector, and the last declaration without ;")
            << QByteArray("html {\n  --page: white\n}\n.btn:hover, a[href] > b { --hover: "
                          "hsl(0 100% 50%); margin: 0 }\n[data-theme=dark] { --page: #000 }\n")
            << P{{0xFFFFFF, "page"}, {0x0000FF, "hover"}, {0x000000, "page"}} << 1;
        // The conditions contain a colon too, (prefers-color-scheme: dark) and (color: oklch(0 0
        // 0)), yet they count as no declarations, so nothing is skipped.
        QTest::newRow("@media, @supports and a nested rule")
            << QByteArray(
                   "@import url(base.css);\n@media (prefers-color-scheme: dark) {\n"
                   "  :root { --bg: #101010; }\n}\n@supports (color: oklch(0 0 0)) {\n"
                   "  .card { --edge: oklch(62.8% 0.2577 29.23); & .title { --ink: navy; } }\n"
                   "}\n")
            << P{{0x101010, "bg"}, {0x0000FF, "edge"}, {0x800000, "ink"}} << 0;
        // All but --firm are skipped, which makes five. Its !important is taken off before the
        // value is read, and #123 doubles to #112233.
        QTest::newRow("transparency, !important and a value of no colour")
            << QByteArray(
                   ":root { --glass: #FFFFFF80; --veil: rgb(0 0 0 / 50%); --clear: "
                   "transparent; --firm: #123 !important; --empty: ; --fn: calc(1px + 2px); }")
            << P{{0x332211, "firm"}} << 5;
        QTest::newRow("escaped names")
            << QByteArray(":root { --Butter\\ 1: #FCE94F; --\\31 st: #000; }")
            << P{{0x4FE9FC, "Butter 1"}, {0, "1st"}} << 0;
        QTest::newRow("custom properties outside a rule, as older files have them")
            << QByteArray("--a: #010203;\n--b: #040506;\n") << P{{0x030201, "a"}, {0x060504, "b"}}
            << 0;
    }
    void readsStylesheets() {
        QFETCH(QByteArray, css);
        QFETCH(std::vector<PaletteColour>, colours);
        QFETCH(int, skipped);
        const ReadPaletteResult read = ReadPalette(css.toStdString());
        QVERIFY2(!read.error, read.error ? read.error->reason.c_str() : "");
        QCOMPARE(read.colours, colours);
        QCOMPARE(read.skipped, std::size_t(skipped));
    }

    void badFilesNameTheLine_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::newRow("empty") << QByteArray("") << 1;
        // The last blank line is named, the third; the line end that closes it does not begin a
        // fourth.
        QTest::newRow("blank lines only") << QByteArray("\n\n  \n") << 3;
        QTest::newRow("a word among #RRGGBB lines") << QByteArray("#FF0000\nreddish\n") << 2;
        // In a list of lines a translucent colour is an error, whereas in a stylesheet it is
        // skipped and counted.
        QTest::newRow("a translucent line") << QByteArray("#FF0000\n#FF000080\n") << 2;
        QTest::newRow("GIMP channel above 255")
            << QByteArray("GIMP Palette\nName: x\n0 0 0 a\n256 0 0 b\n") << 4;
        QTest::newRow("GIMP line of two numbers") << QByteArray("GIMP Palette\n0 0\n") << 2;
        QTest::newRow("GIMP palette without colours")
            << QByteArray("GIMP Palette\nName: x\nColumns: 0\n") << 3;
        // No single line is at fault here, so the file's last line is named.
        QTest::newRow("a stylesheet without a colour property")
            << QByteArray(":root {\n  --a: 4px;\n  color: red;\n}") << 4;
        QTest::newRow("JSON cut off")
            << QByteArray("{\n  \"favourites\": [\n    \"#FF0000\",\n") << 4;
        // Four digits are #RGBA, so this is yellow with an alpha of 0: a colour, but not an opaque
        // one.
        QTest::newRow("JSON entry no colour")
            << QByteArray("{\n  \"favourites\": [\n    \"#FF0000\",\n    \"#FF00\"\n  ]\n}\n") << 4;
        QTest::newRow("JSON number entry") << QByteArray("[\n\"#FF0000\",\n255\n]") << 3;
        QTest::newRow("JSON object entry without a colour")
            << QByteArray("[\n\"#FF0000\",\n{\"name\": \"x\"}\n]") << 3;
        QTest::newRow("JSON object without favourites") << QByteArray("{\"colours\": []}") << 1;
    }
    void badFilesNameTheLine() {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        const ReadPaletteResult read = ReadPalette(text.toStdString());
        QVERIFY(read.error);
        QCOMPARE(read.error->line, line);
        // A failed read hands out nothing, not even the good colours before the bad line, so a
        // caller cannot import half a palette by mistake.
        QVERIFY(read.colours.empty());
    }

    // Deep nesting is passed over, not followed down the stack.
    void aDeeplyNestedStylesheetEnds() {
        // A reader that called itself for each block would need 200,000 nested calls here and
        // could run out of stack.
        const std::string css = "a " + std::string(200000, '{') + "--a: #FFF;" +
                                std::string(200000, '}') + ":root { --b: #000; }";
        const ReadPaletteResult read = ReadPalette(css);
        // The rule after the nesting must still be read, while the --a at the bottom of it is left
        // out. The braces make a vector with one element, black, not an empty one.
        QCOMPARE(ColoursOf(read.colours), std::vector<PackedColour>{0});
    }
};

QTEST_APPLESS_MAIN(TestPalettes)
#include "tst_palettes.moc"

// Palettes out and in: each format written reads back as the same colours, the GIMP palette
// as GIMP reads and writes one, and a file that cannot be read names its first bad line.
#include <vector>

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include "colour/palette_reader.h"
#include "colour/palette_writer.h"

using namespace lumivik;

Q_DECLARE_METATYPE(std::vector<int>)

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
    if (lines.isEmpty() || lines.takeFirst() != QStringLiteral("GIMP Palette"))
        return QStringLiteral("missing magic header");
    if (!lines.isEmpty() && lines.first().startsWith(QStringLiteral("Name: ")))
        lines.removeFirst();
    if (!lines.isEmpty() && lines.first().startsWith(QStringLiteral("Columns: "))) {
        bool ok = false;
        const int columns = lines.takeFirst().mid(9).trimmed().toInt(&ok);
        if (!ok || columns < 0 || columns > 256)
            return QStringLiteral("bad column count");
    }
    const QRegularExpression colour(QStringLiteral("^\\s*(\\d+)\\s+(\\d+)\\s+(\\d+)(\\s.*)?$"));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = colour.match(line);
        if (!match.hasMatch())
            return QStringLiteral("bad colour line: ") + line;
        int channels[3];
        for (int i = 0; i < 3; ++i) {
            channels[i] = match.captured(i + 1).toInt();
            if (channels[i] > 255)
                return QStringLiteral("channel out of range: ") + line;
        }
        colours.push_back(channels[0] + 256 * channels[1] + 65536 * channels[2]);
    }
    return {};
}

QString Written(PaletteFormat format, const std::vector<PackedColour>& colours) {
    return QString::fromStdString(WritePalette(format, colours));
}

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
        QTest::newRow("a blank after it") << QByteArray("gpl ") << -1;
    }
    void formatNamesInAnyLetterCase() {
        QFETCH(QByteArray, name);
        QFETCH(int, format);
        const std::optional<PaletteFormat> read = ReadPaletteFormat(name.toStdString());
        QCOMPARE(read ? int(*read) : -1, format);
    }

    void eachFormatReadsBack_data() {
        QTest::addColumn<int>("format");
        QTest::newRow("GIMP palette") << int(PaletteFormat::Gimp);
        QTest::newRow("CSS") << int(PaletteFormat::Css);
        QTest::newRow("JSON") << int(PaletteFormat::Json);
    }
    void eachFormatReadsBack() {
        QFETCH(int, format);
        const ReadPaletteResult read = ReadPalette(WritePalette(PaletteFormat(format), Colours));
        QVERIFY2(!read.error, read.error ? read.error->reason.c_str() : "");
        QCOMPARE(read.colours, Colours);
    }

    void gimpPaletteIsWhatGimpReads() {
        const QString text = Written(PaletteFormat::Gimp, Colours);
        std::vector<PackedColour> colours;
        const QString failure = ReadAsGimp(text, colours);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(colours, Colours);
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(0, 3),
                 (QStringList{QStringLiteral("GIMP Palette"), QStringLiteral("Name: Lumivik"),
                              QStringLiteral("Columns: 5")}));
        // GIMP writes each number right-aligned three wide, a tab before the name.
        QVERIFY(lines.contains(QStringLiteral("128   0   0\tFavourite 4")));
        QVERIFY(lines.contains(QStringLiteral("  3   2   1\tFavourite 15")));
    }

    void cssAndJsonAsWritten() {
        QCOMPARE(Written(PaletteFormat::Css, {0x0000FF, 0x563412}),
                 QStringLiteral(":root {\n  --lumivik-favourite-1: #FF0000;\n"
                                "  --lumivik-favourite-2: #123456;\n}\n"));
        QCOMPARE(Written(PaletteFormat::Json, {0x0000FF, 0x563412}),
                 QStringLiteral("{\n  \"name\": \"Lumivik\",\n  \"favourites\": [\n"
                                "    \"#FF0000\",\n    \"#123456\"\n  ]\n}\n"));
    }

    void readsOtherWritersFiles_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::vector<int>>("colours");
        QTest::newRow("#RRGGBB lines with blank lines and CRLF")
            << QByteArray("#FF0000\r\n\r\n#00ff00\r\n") << std::vector<int>{0x0000FF, 0x00FF00};
        QTest::newRow("a GIMP palette with comments and unaligned numbers")
            << QByteArray("GIMP Palette\nName: Web\n# from elsewhere\n255 0 0 Red\n0\t0\t255\n")
            << std::vector<int>{0x0000FF, 0xFF0000};
        QTest::newRow("CSS with other names, rgb() and a comment")
            << QByteArray("/* brand */\n:root {\n  --brand: rgb(0, 0, 255);\n  --accent:#f00;\n}\n")
            << std::vector<int>{0xFF0000, 0x0000FF};
        QTest::newRow("a JSON array on one line")
            << QByteArray("[\"#FF0000\", \"#0000FF\"]") << std::vector<int>{0x0000FF, 0xFF0000};
        QTest::newRow("a byte order mark")
            << QByteArray("\xEF\xBB\xBF#000080\n") << std::vector<int>{0x800000};
    }
    void readsOtherWritersFiles() {
        QFETCH(QByteArray, text);
        QFETCH(std::vector<int>, colours);
        const ReadPaletteResult read = ReadPalette(text.toStdString());
        QVERIFY2(!read.error, read.error ? read.error->reason.c_str() : "");
        QCOMPARE(read.colours, colours);
    }

    void badFilesNameTheLine_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::newRow("empty") << QByteArray("") << 1;
        QTest::newRow("blank lines only") << QByteArray("\n\n  \n") << 3;
        QTest::newRow("a word among #RRGGBB lines") << QByteArray("#FF0000\nred\n") << 2;
        QTest::newRow("GIMP channel above 255")
            << QByteArray("GIMP Palette\nName: x\n0 0 0 a\n256 0 0 b\n") << 4;
        QTest::newRow("GIMP line of two numbers") << QByteArray("GIMP Palette\n0 0\n") << 2;
        QTest::newRow("GIMP palette without colours")
            << QByteArray("GIMP Palette\nName: x\nColumns: 0\n") << 3;
        QTest::newRow("CSS value no colour")
            << QByteArray(":root {\n  --a: #FF0000;\n  --b: blue;\n}") << 3;
        QTest::newRow("CSS declaration without ;") << QByteArray(":root {\n  --a: #FF0000\n}") << 2;
        QTest::newRow("JSON cut off")
            << QByteArray("{\n  \"favourites\": [\n    \"#FF0000\",\n") << 4;
        QTest::newRow("JSON entry no colour")
            << QByteArray("{\n  \"favourites\": [\n    \"#FF0000\",\n    \"#FF00\"\n  ]\n}\n") << 4;
        QTest::newRow("JSON number entry") << QByteArray("[\n\"#FF0000\",\n255\n]") << 3;
        QTest::newRow("JSON object without favourites") << QByteArray("{\"colours\": []}") << 1;
    }
    void badFilesNameTheLine() {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        const ReadPaletteResult read = ReadPalette(text.toStdString());
        QVERIFY(read.error);
        QCOMPARE(read.error->line, line);
        QVERIFY(read.colours.empty());
    }
};

QTEST_APPLESS_MAIN(TestPalettes)
#include "tst_palettes.moc"

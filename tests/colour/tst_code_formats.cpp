// Every code the program prints reads back as the same colour, and the web's codes agree with the
// standards' own figures.
#include <cmath>
#include <cstdint>
#include <vector>

#include <QRegularExpression>
#include <QTest>

#include "colour/code_formats.h"
#include "colour/colour_input.h"

using namespace lumivik;

namespace {

// A grid through the whole cube, the edges of every channel among it, and a spread of others.
std::vector<PackedColour> SampleColours() {
    std::vector<PackedColour> colours;
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 17)
                colours.push_back(Compose(r, g, b));
    std::uint32_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1664525u + 1013904223u;
        colours.push_back(static_cast<PackedColour>(state >> 8));
    }
    for (int v = 0; v < 256; ++v) {
        colours.push_back(Compose(v, v, v));
        colours.push_back(Compose(v, 255 - v, 0));
        colours.push_back(Compose(1, v, 254));
    }
    return colours;
}

} // namespace

class TestCodeFormats : public QObject {
    Q_OBJECT

private slots:
    void everyCodeReadsBack_data() {
        QTest::addColumn<int>("format");
        for (const CodeFormat format :
             {CodeFormat::Hex, CodeFormat::Html, CodeFormat::Long, CodeFormat::VB, CodeFormat::Rgb,
              CodeFormat::Dec, CodeFormat::Hsl, CodeFormat::Oklch, CodeFormat::Name,
              CodeFormat::ColorRef, CodeFormat::Win32, CodeFormat::Delphi, CodeFormat::DotNet})
            QTest::newRow(CodeFormatName(format).data()) << int(format);
    }
    void everyCodeReadsBack() {
        QFETCH(int, format);
        int written = 0;
        for (const PackedColour colour : SampleColours()) {
            const std::optional<std::string> code =
                CodeText(CodeFormat(format), {.colour = colour, .digitCount = 6});
            if (!code)
                continue;
            ++written;
            const std::optional<PackedColour> read = ReadColourInput(*code);
            if (read != colour)
                QFAIL(qPrintable(QStringLiteral("%1 of %2 reads back as %3")
                                     .arg(QString::fromStdString(*code))
                                     .arg(colour, 6, 16, QLatin1Char('0'))
                                     .arg(read ? *read : -1)));
        }
        QVERIFY(written > 0);
    }

    // Of every CSS name the code is a name of the same colour.
    void everyNamedColourHasItsName() {
        int named = 0;
        for (PackedColour colour = 0; colour <= WhiteColour; ++colour) {
            const std::optional<std::string> name = CodeText(CodeFormat::Name, {.colour = colour});
            if (!name)
                continue;
            ++named;
            QCOMPARE(ReadColourInput(*name), std::optional(colour));
        }
        // 148 names, 9 pairs of two for one colour (aqua and cyan, fuchsia and magenta, 7 greys).
        QCOMPARE(named, 139);
    }

    // The numbers agree with published OKLCH figures of the sRGB primaries and white, to the
    // precision they are printed with.
    void oklchAgreesWithReferenceFigures_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<double>("lightness"); // 0 to 1
        QTest::addColumn<double>("chroma");
        QTest::addColumn<double>("hue");
        QTest::newRow("red") << 0x0000FF << 0.62796 << 0.25768 << 29.234;
        QTest::newRow("lime") << 0x00FF00 << 0.86644 << 0.29483 << 142.495;
        QTest::newRow("blue") << 0xFF0000 << 0.45201 << 0.31321 << 264.052;
        QTest::newRow("white") << 0xFFFFFF << 1.0 << 0.0 << 0.0;
    }
    void oklchAgreesWithReferenceFigures() {
        QFETCH(int, colour);
        QFETCH(double, lightness);
        QFETCH(double, chroma);
        QFETCH(double, hue);
        const QString code = QString::fromStdString(*CodeText(CodeFormat::Oklch, {colour}));
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^oklch\\(([0-9.]+)% ([0-9.]+) ([0-9.]+)\\)$"))
                .match(code);
        QVERIFY2(match.hasMatch(), qPrintable(code));
        // A number printed with d decimals is within half a unit of its last digit.
        const auto near = [](const QString& printed, double expected) {
            const qsizetype point = printed.indexOf(QLatin1Char('.'));
            const int decimals = point < 0 ? 0 : int(printed.size() - point - 1);
            return std::abs(printed.toDouble() - expected) <= 0.5 * std::pow(10, -decimals) + 2e-3;
        };
        QVERIFY2(near(match.captured(1), lightness * 100), qPrintable(code));
        QVERIFY2(near(match.captured(2), chroma), qPrintable(code));
        QVERIFY2(near(match.captured(3), hue), qPrintable(code));
    }
};

QTEST_APPLESS_MAIN(TestCodeFormats)
#include "tst_code_formats.moc"

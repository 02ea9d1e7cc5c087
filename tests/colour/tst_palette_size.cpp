// Every palette up to the 1 MiB that an import takes is read within a second: no kind of file
// may cost more than a pass or two over it.
#include <chrono>
#include <string>

#include <QTest>

#include "colour/palette_reader.h"

using namespace lumivik;

namespace {

constexpr std::size_t Largest = 1 << 20;

// The opening, then the part again and again as far as it fits, then the closing.
QByteArray Filled(const std::string& opening, const std::string& part, const std::string& closing) {
    std::string text = opening;
    while (text.size() + part.size() + closing.size() <= Largest)
        text += part;
    return QByteArray::fromStdString(text + closing);
}

} // namespace

class TestPaletteSize : public QObject {
    Q_OBJECT

private slots:
    void largestFilesReadQuickly_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("JSON of 262,143 entries") << Filled("[\"0\"", ",\"0\"", "]") << true;
        QTest::newRow("JSON of named entries")
            << Filled("[{\"name\":\"a\",\"color\":\"#000\"}",
                      ",{\"name\":\"a\",\"color\":\"#000\"}", "]")
            << true;
        QTest::newRow("JSON whose entries are written otherwise")
            << Filled("[\"\\u0030\"", ",\"\\u0030\"", "]") << true;
        QTest::newRow("a GIMP palette") << Filled("GIMP Palette\n", "0 0 0 a\n", "") << true;
        QTest::newRow("one colour a line") << Filled("", "#000\n", "") << true;
        QTest::newRow("custom properties") << Filled(":root{", "--a:#000;", "}") << true;
        QTest::newRow("rules") << Filled("", "a{--a:#000}", "") << true;
        QTest::newRow("other declarations") << Filled(":root{--a:#000;", "b:1;", "}") << true;
        QTest::newRow("nested blocks") << Filled("a", "{", "") << false;
        QTest::newRow("brackets in a value") << Filled(":root{--a:", "(", "") << false;
        QTest::newRow("a comment never closed") << Filled("a{/*", "x", "") << false;
    }
    void largestFilesReadQuickly() {
        QFETCH(QByteArray, text);
        QFETCH(bool, readable);
        QVERIFY(text.size() <= qsizetype(Largest));
        const auto start = std::chrono::steady_clock::now();
        const ReadPaletteResult read = ReadPalette(text.toStdString());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        QCOMPARE(!read.error, readable);
        // A second on this machine; the bound leaves room for a slow or sanitized build.
        QVERIFY2(seconds < 5, qPrintable(QStringLiteral("%1 s").arg(seconds)));
    }
};

QTEST_APPLESS_MAIN(TestPaletteSize)
#include "tst_palette_size.moc"

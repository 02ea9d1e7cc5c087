// WCAG 2's contrast: the figures of colours whose contrast is known, and a shown ratio that never
// claims more than the ratio has.
#include <QTest>

#include "colour/contrast.h"

using namespace lumivik;

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void knownRatios_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("shown");
        QTest::newRow("black on white: the most") << 0 << 0xFFFFFF << QStringLiteral("21.00:1");
        // The order of the two colours must not matter; dividing the other way round would give
        // about 0.05.
        QTest::newRow("white on black: the same") << 0xFFFFFF << 0 << QStringLiteral("21.00:1");
        QTest::newRow("a colour on itself: the least")
            << 0x123456 << 0x123456 << QStringLiteral("1.00:1");
        // 4.478: rounding would show 4.48, and #777777 fails AA.
        QTest::newRow("#777777 on white is cut, not rounded")
            << 0x777777 << 0xFFFFFF << QStringLiteral("4.47:1");
        // The lightest grey that passes AA on white, 4.54:1.
        QTest::newRow("#767676 on white") << 0x767676 << 0xFFFFFF << QStringLiteral("4.54:1");
        // 1.05 / 0.2626 is 3.998, which rounding would show as 4.00.
        QTest::newRow("red on white") << 0x0000FF << 0xFFFFFF << QStringLiteral("3.99:1");
        QTest::newRow("blue on white") << 0xFF0000 << 0xFFFFFF << QStringLiteral("8.59:1");
    }
    void knownRatios() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(ContrastRatioText(ContrastRatio(first, second))), shown);
    }

    void luminanceOfThePrimaries() {
        // The comparison's tolerance is relative, so at zero it leaves no room: black has to give
        // exactly 0.
        QCOMPARE(RelativeLuminance({0, 0, 0}), 0.0);
        QCOMPARE(RelativeLuminance({255, 255, 255}), 1.0);
        QCOMPARE(RelativeLuminance({255, 0, 0}), 0.2126);
        QCOMPARE(RelativeLuminance({0, 255, 0}), 0.7152);
        QCOMPARE(RelativeLuminance({0, 0, 255}), 0.0722);
    }

    void theShownRatioNeverExceedsTheRatio_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("shown");
        QTest::newRow("just below 4.5") << 4.4999999999 << QStringLiteral("4.49:1");
        QTest::newRow("exactly 4.5") << 4.5 << QStringLiteral("4.50:1");
        // Printing this with two decimals would round it to 7.00, the AAA limit that it misses.
        QTest::newRow("just below 7") << 6.999999999999999 << QStringLiteral("6.99:1");
        QTest::newRow("exactly 3") << 3.0 << QStringLiteral("3.00:1");
        QTest::newRow("4.479") << 4.479 << QStringLiteral("4.47:1");
    }
    void theShownRatioNeverExceedsTheRatio() {
        QFETCH(double, ratio);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(ContrastRatioText(ratio)), shown);
    }
};

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"

// The program's generator: draws in [0, 1) spread over the whole range, re-seeded by the time.
#include <array>
#include <cmath>

#include <QTest>

#include "platform/standard/mersenne_twister_source.h"

using namespace lumivik;

class TestMersenneTwisterSource : public QObject {
    Q_OBJECT

private slots:
    // Channel levels floor(d * 256) all occur, about equally often, and none is 256.
    void drawsFillEveryChannelLevel() {
        MersenneTwisterSource source;
        source.Seed(43200.5f);
        std::array<int, 256> counts{};
        constexpr int Draws = 256 * 400;
        for (int i = 0; i < Draws; ++i) {
            const float d = source.Next();
            QVERIFY2(d >= 0.0f && d < 1.0f, qPrintable(QString::number(double(d), 'g', 9)));
            const int level = static_cast<int>(std::floor(d * 256.0f));
            ++counts[static_cast<std::size_t>(level)];
        }
        for (std::size_t level = 0; level < counts.size(); ++level)
            QVERIFY2(counts[level] > 250 && counts[level] < 550,
                     qPrintable(QStringLiteral("level %1: %2").arg(level).arg(counts[level])));
    }

    // Two clicks within the time's resolution still give different colours.
    void seedingWithTheSameTimeTwiceGoesOn() {
        MersenneTwisterSource source;
        source.Seed(86399.99f);
        const std::array<float, 3> first{source.Next(), source.Next(), source.Next()};
        source.Seed(86399.99f);
        const std::array<float, 3> second{source.Next(), source.Next(), source.Next()};
        QVERIFY(first != second);
    }

    void differentTimesGiveDifferentDraws() {
        MersenneTwisterSource a;
        MersenneTwisterSource b;
        a.Seed(100.0f);
        b.Seed(100.125f);
        QVERIFY(a.Next() != b.Next() || a.Next() != b.Next());
    }
};

QTEST_APPLESS_MAIN(TestMersenneTwisterSource)
#include "tst_mersenne_twister_source.moc"

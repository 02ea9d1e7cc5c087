/*
 * Checks how SysColorConstant finds the system element whose current colour equals a given one.
 * Each test sets up its own FakeDesktop, passes its Reader() as the source of colours, and
 * compares the result and, where it matters, the recorded order of reads. The search is expected
 * to go up from index 0 to 24 and stop at the first equal colour, giving that element's constant,
 * or -1 when none is equal. A negative input has to come back unchanged.
 */
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include <QTest>

#include "colour/system_colour.h"

using namespace lumivik;

namespace {

// A desktop whose element colours the test sets; it records every index it is asked for and
// answers any index from 25 up too, so that reading one would show up as a wrong match.
class FakeDesktop {
public:
    // The filler 0x010203 differs from the colours searched for below, so an element the test did
    // not set cannot match.
    FakeDesktop() { colours_.fill(0x010203); }

    void Set(int index, PackedColour colour) {
        colours_.at(static_cast<std::size_t>(index)) = colour;
    }

    // The function captures this, so the desktop must outlive it. It looks the colour up when
    // called, so a later Set() shows through a reader made earlier.
    std::function<PackedColour(int)> Reader() {
        return [this](int index) {
            reads.push_back(index);
            return colours_.at(static_cast<std::size_t>(index));
        };
    }

    std::vector<int> reads;

private:
    std::array<PackedColour, 40> colours_{};
};

// The sum is made unsigned to avoid signed overflow, then cast: index 5 gives 0x80000005, which is
// -2147483643 as a signed 32-bit number.
PackedColour Constant(int index) {
    return static_cast<PackedColour>(0x80000000u + static_cast<std::uint32_t>(index));
}

std::vector<int> IndicesUpTo(int last) {
    std::vector<int> indices;
    for (int i = 0; i <= last; ++i) {
        indices.push_back(i);
    }
    return indices;
}

} // namespace

class TestSystemColour : public QObject {
    Q_OBJECT

private slots:
    void matchStopsAtLowestIndex();
    void matchAtEitherEnd();
    void noMatchReadsAllTwentyFiveOnce();
    void elementsFrom25AreNeverRead();
    void negativeColoursPassWithoutReading_data();
    void negativeColoursPassWithoutReading();
    void followsTheCurrentColours();
    void comparesAllBits();
};

void TestSystemColour::matchStopsAtLowestIndex() {
    FakeDesktop desktop;
    desktop.Set(5, 0);
    desktop.Set(9, 0);
    QCOMPARE(SysColorConstant(0, desktop.Reader()), Constant(5));
    // The literal checks the value without relying on Constant().
    QCOMPARE(SysColorConstant(0, desktop.Reader()), -2147483643);
    // The reads of both calls pile up in one list, so 0 to 5 is expected twice.
    const std::vector<int> once = IndicesUpTo(5);
    std::vector<int> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    QCOMPARE(desktop.reads, twice);
}

void TestSystemColour::matchAtEitherEnd() {
    FakeDesktop desktop;
    desktop.Set(0, 0xFFFFFF);
    desktop.Set(24, 0x00FF00);
    QCOMPARE(SysColorConstant(0xFFFFFF, desktop.Reader()), std::numeric_limits<int>::min());
    QCOMPARE(SysColorConstant(0x00FF00, desktop.Reader()), -2147483624);
}

void TestSystemColour::noMatchReadsAllTwentyFiveOnce() {
    FakeDesktop desktop;
    QCOMPARE(SysColorConstant(0, desktop.Reader()), -1);
    QCOMPARE(desktop.reads, IndicesUpTo(24));
}

void TestSystemColour::elementsFrom25AreNeverRead() {
    FakeDesktop desktop;
    desktop.Set(25, 0x123456);
    desktop.Set(30, 0x123456);
    QCOMPARE(SysColorConstant(0x123456, desktop.Reader()), -1);
    QCOMPARE(desktop.reads, IndicesUpTo(24));
}

void TestSystemColour::negativeColoursPassWithoutReading_data() {
    QTest::addColumn<int>("colour");
    QTest::newRow("invalid colour -1") << -1;
    QTest::newRow("system colour 5") << -2147483643;
    QTest::newRow("lowest int32") << std::numeric_limits<int>::min();
}

void TestSystemColour::negativeColoursPassWithoutReading() {
    QFETCH(int, colour);
    FakeDesktop desktop;
    desktop.Set(0, colour); // a reader that was asked would match at once
    QCOMPARE(SysColorConstant(colour, desktop.Reader()), colour);
    QVERIFY(desktop.reads.empty());
}

void TestSystemColour::followsTheCurrentColours() {
    FakeDesktop desktop;
    desktop.Set(15, 0xC0C0C0);
    // One reader serves the three calls, so the answers 15, 20 and -1 show that no colours are
    // kept between calls.
    const auto reader = desktop.Reader();
    QCOMPARE(SysColorConstant(0xC0C0C0, reader), Constant(15));
    desktop.Set(15, 0xD4D0C8); // the user picks another colour scheme
    desktop.Set(20, 0xC0C0C0);
    QCOMPARE(SysColorConstant(0xC0C0C0, reader), Constant(20));
    desktop.Set(20, 0);
    QCOMPARE(SysColorConstant(0xC0C0C0, reader), -1);
}

void TestSystemColour::comparesAllBits() {
    FakeDesktop desktop;
    desktop.Set(3, 0x01123456); // same low 24 bits, another top byte
    QCOMPARE(SysColorConstant(0x123456, desktop.Reader()), -1);
}

QTEST_APPLESS_MAIN(TestSystemColour)
#include "tst_system_colour.moc"

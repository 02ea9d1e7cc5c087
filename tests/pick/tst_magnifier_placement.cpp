// Where the magnifier goes: beside the pointer, flipped to the other side at the monitor's right
// and bottom edges, on the monitor under the pointer (the nearest where none is), wholly on it
// and never over the pixels around the pointer, in device pixels at any scale.
#include <vector>

#include <QTest>

#include "pick/magnifier_placement.h"

using namespace lumivik;

Q_DECLARE_METATYPE(MagnifierMonitor)
Q_DECLARE_METATYPE(std::vector<MagnifierMonitor>)
Q_DECLARE_METATYPE(std::vector<ScreenRect>)
Q_DECLARE_METATYPE(std::vector<ToolkitScreen>)

namespace {

const QSize Size(122, 140);
// The pixels read around the pointer reach this far on each side.
constexpr int Radius = 7;

// A monitor as the toolkit maps it: its corner kept, its logical size its device size / scale.
MagnifierMonitor Monitor(int x, int y, int width, int height, qreal scale = 1) {
    return {QRect(x, y, width, height), QPoint(x, y), scale};
}

const MagnifierMonitor Left = Monitor(0, 0, 1280, 1024);
const MagnifierMonitor Right = Monitor(1280, 0, 1920, 1080); // a second monitor beside the first

QRect Around(QPoint pointer) {
    return {pointer - QPoint(Radius, Radius), QSize(2 * Radius + 1, 2 * Radius + 1)};
}

QString Describe(QRect r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TestMagnifierPlacement : public QObject {
    Q_OBJECT

private slots:
    // At one device pixel per logical one the place is the frame itself.
    void besideThePointer_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<MagnifierMonitor>("monitor");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("room below and right") << QPoint(300, 200) << Left << QPoint(324, 224);
        QTest::newRow("top left corner") << QPoint(0, 0) << Left << QPoint(24, 24);
        QTest::newRow("right edge flips it left")
            << QPoint(1200, 200) << Left << QPoint(1200 - 24 - 122, 224);
        QTest::newRow("last column") << QPoint(1279, 500) << Left << QPoint(1279 - 24 - 122, 524);
        QTest::newRow("just fits on the right")
            << QPoint(1280 - 24 - 122, 10) << Left << QPoint(1280 - 122, 34);
        QTest::newRow("bottom edge flips it up")
            << QPoint(600, 1000) << Left << QPoint(624, 1000 - 24 - 140);
        QTest::newRow("bottom right corner flips both")
            << QPoint(1279, 1023) << Left << QPoint(1279 - 24 - 122, 1023 - 24 - 140);
        QTest::newRow("left monitor's right edge keeps it on the left monitor")
            << QPoint(1275, 300) << Left << QPoint(1275 - 24 - 122, 324);
        QTest::newRow("right monitor's left edge")
            << QPoint(1280, 300) << Right << QPoint(1304, 324);
        QTest::newRow("right monitor's far corner")
            << QPoint(3199, 1079) << Right << QPoint(3199 - 24 - 122, 1079 - 24 - 140);
        QTest::newRow("monitor left of the origin")
            << QPoint(-5, 10) << Monitor(-1024, 0, 1024, 768) << QPoint(-5 - 24 - 122, 34);
        QTest::newRow("monitor too small for either side: at its top left")
            << QPoint(100, 100) << Monitor(0, 0, 200, 200) << QPoint(0, 0);
    }
    void besideThePointer() {
        QFETCH(QPoint, pointer);
        QFETCH(MagnifierMonitor, monitor);
        QFETCH(QPoint, expected);
        const QPoint place = MagnifierPlace(pointer, Size, monitor);
        QCOMPARE(place, expected);
        QCOMPARE(DeviceFrame(place, Size, monitor), QRect(expected, Size));
        QVERIFY(monitor.device.contains(QRect(place, Size)));
    }

    // Scaled, the place is reckoned in device pixels: the frame the toolkit makes of it is whole
    // on the monitor, at the gap's device width from the pointer, flipped at the same edges.
    void besideThePointerScaled_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<MagnifierMonitor>("monitor");
        QTest::addColumn<QRect>("expected");
        // 122 x 140 logical are 229 x 263 device pixels at 1.875, the gap 45.
        const MagnifierMonitor at1875 = Monitor(0, 0, 1600, 1200, 1.875);
        QTest::newRow("1.875: room below and right")
            << QPoint(300, 200) << at1875 << QRect(345, 245, 229, 263);
        QTest::newRow("1.875: last column, bottom rows flip both")
            << QPoint(1599, 1199) << at1875 << QRect(1599 - 45 - 229, 1199 - 45 - 263, 229, 263);
        QTest::newRow("1.875: last column, row 938")
            << QPoint(1599, 938) << at1875 << QRect(1599 - 45 - 229, 938 - 45 - 263, 229, 263);
        // At 1.5 logical places are 1.5 device pixels apart: the nearest to the wanted one.
        QTest::newRow("1.5, second monitor's first column")
            << QPoint(1600, 600) << Monitor(1600, 0, 1600, 1200, 1.5)
            << QRect(1600 + 36, 636, 183, 210);
        QTest::newRow("1.5, lower monitor's first row")
            << QPoint(700, 1024) << Monitor(0, 1024, 1280, 1024, 1.5)
            << QRect(736, 1024 + 36, 183, 210);
        QTest::newRow("3: last column") << QPoint(1599, 500) << Monitor(0, 0, 1600, 1200, 3)
                                        << QRect(1599 - 72 - 366, 572, 366, 420);
    }
    void besideThePointerScaled() {
        QFETCH(QPoint, pointer);
        QFETCH(MagnifierMonitor, monitor);
        QFETCH(QRect, expected);
        const QRect frame = DeviceFrame(MagnifierPlace(pointer, Size, monitor), Size, monitor);
        QVERIFY2(qAbs(frame.x() - expected.x()) <= 1 && qAbs(frame.y() - expected.y()) <= 1 &&
                     frame.size() == expected.size(),
                 qPrintable(Describe(frame) + QStringLiteral(", expected ") + Describe(expected)));
        QVERIFY(monitor.device.contains(frame));
        QVERIFY(!frame.intersects(Around(pointer)));
    }

    // Wherever it fits, at any scale and on either side of a seam, the frame is whole on the
    // monitor and clear of the pixels read around the pointer.
    void neverOverThePointersSurroundings_data() {
        QTest::addColumn<MagnifierMonitor>("monitor");
        for (const qreal scale : {1.0, 1.25, 1.5, 1.875, 2.0, 3.0}) {
            const QByteArray at = QByteArray::number(scale);
            QTest::addRow("1600x1200 at %s", at.constData()) << Monitor(0, 0, 1600, 1200, scale);
            QTest::addRow("second 1600x1200 at %s", at.constData())
                << Monitor(1600, 0, 1600, 1200, scale);
            QTest::addRow("second 2560x1440 at %s", at.constData())
                << Monitor(2560, 0, 2560, 1440, scale);
            QTest::addRow("lower 1280x1024 at %s", at.constData())
                << Monitor(0, 1024, 1280, 1024, scale);
        }
    }
    void neverOverThePointersSurroundings() {
        QFETCH(MagnifierMonitor, monitor);
        const QRect d = monitor.device;
        std::vector<int> xs{d.left(), d.left() + 1, d.right() - 1, d.right()};
        std::vector<int> ys{d.top(), d.top() + 1, d.bottom() - 1, d.bottom()};
        for (int x = d.left(); x <= d.right(); x += 37)
            xs.push_back(x);
        for (int y = d.top(); y <= d.bottom(); y += 41)
            ys.push_back(y);
        for (const int x : xs) {
            for (const int y : ys) {
                const QRect frame =
                    DeviceFrame(MagnifierPlace({x, y}, Size, monitor), Size, monitor);
                const QString where =
                    QStringLiteral("at %1, %2: %3").arg(x).arg(y).arg(Describe(frame));
                QVERIFY2(d.contains(frame), qPrintable(where));
                QVERIFY2(!frame.intersects(Around({x, y})), qPrintable(where));
            }
        }
    }

    void monitorUnderThePointer_data() {
        QTest::addColumn<std::vector<MagnifierMonitor>>("monitors");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("expected");
        const std::vector<MagnifierMonitor> sideBySide{Monitor(0, 0, 1600, 1200, 1.5),
                                                       Monitor(1600, 0, 1600, 1200, 1.5)};
        const std::vector<MagnifierMonitor> stacked{Monitor(0, 0, 1280, 1024, 1.5),
                                                    Monitor(0, 1024, 1280, 1024, 1.5)};
        // 1600x1200 and 1280x1024 side by side on a 2880x1200 screen: below the smaller one
        // no monitor shows the screen.
        const std::vector<MagnifierMonitor> uneven{Monitor(0, 0, 1600, 1200),
                                                   Monitor(1600, 0, 1280, 1024)};
        QTest::newRow("first monitor's last column") << sideBySide << QPoint(1599, 600) << 0;
        QTest::newRow("second monitor's first column") << sideBySide << QPoint(1600, 600) << 1;
        QTest::newRow("upper monitor's last row") << stacked << QPoint(640, 1023) << 0;
        QTest::newRow("lower monitor's first row") << stacked << QPoint(640, 1024) << 1;
        QTest::newRow("uncovered, nearest the smaller one") << uneven << QPoint(2000, 1100) << 1;
        QTest::newRow("uncovered, nearest the larger one") << uneven << QPoint(1650, 1190) << 0;
        QTest::newRow("two monitors showing the same: the first")
            << std::vector<MagnifierMonitor>{Monitor(0, 0, 1280, 1024), Monitor(0, 0, 1024, 768)}
            << QPoint(10, 10) << 0;
    }
    void monitorUnderThePointer() {
        QFETCH(std::vector<MagnifierMonitor>, monitors);
        QFETCH(QPoint, pointer);
        QFETCH(int, expected);
        QCOMPARE(static_cast<int>(MonitorFor(pointer, monitors)), expected);
    }

    // Off every monitor the frame still goes whole onto the nearest and keeps clear.
    void uncoveredPointerKeepsClear() {
        const MagnifierMonitor smaller = Monitor(1600, 0, 1280, 1024);
        for (const QPoint pointer :
             {QPoint(2000, 1100), QPoint(2879, 1199), QPoint(1600, 1025), QPoint(2879, 1027)}) {
            const QRect frame = DeviceFrame(MagnifierPlace(pointer, Size, smaller), Size, smaller);
            QVERIFY2(smaller.device.contains(frame), qPrintable(Describe(frame)));
            QVERIFY2(!frame.intersects(Around(pointer)), qPrintable(Describe(frame)));
        }
    }

    void monitorsWithTheToolkitsScales_data() {
        QTest::addColumn<std::vector<ScreenRect>>("monitors");
        QTest::addColumn<std::vector<ToolkitScreen>>("screens");
        QTest::addColumn<std::vector<MagnifierMonitor>>("expected");
        // The toolkit's logical sizes are rounded: 1600 / 1.5 is 1067, which scaled back is 1601.
        QTest::newRow("by their corners, device sizes as reported")
            << std::vector<ScreenRect>{{0, 0, 1600, 1200}, {1600, 0, 1600, 1200}}
            << std::vector<ToolkitScreen>{{QRect(1600, 0, 1600, 1200), 1},
                                          {QRect(0, 0, 1067, 800), 1.5}}
            << std::vector<MagnifierMonitor>{Monitor(0, 0, 1600, 1200, 1.5),
                                             Monitor(1600, 0, 1600, 1200, 1)};
        QTest::newRow("a monitor the toolkit does not know is left out")
            << std::vector<ScreenRect>{{0, 0, 1600, 1200}, {1600, 0, 1280, 1024}}
            << std::vector<ToolkitScreen>{{QRect(0, 0, 1280, 960), 1.25}}
            << std::vector<MagnifierMonitor>{Monitor(0, 0, 1600, 1200, 1.25)};
        QTest::newRow("none reported: the toolkit's screens scaled back")
            << std::vector<ScreenRect>{} << std::vector<ToolkitScreen>{{QRect(0, 0, 640, 512), 2}}
            << std::vector<MagnifierMonitor>{Monitor(0, 0, 1280, 1024, 2)};
    }
    void monitorsWithTheToolkitsScales() {
        QFETCH(std::vector<ScreenRect>, monitors);
        QFETCH(std::vector<ToolkitScreen>, screens);
        QFETCH(std::vector<MagnifierMonitor>, expected);
        QVERIFY(MatchMonitors(monitors, screens) == expected);
    }
};

QTEST_GUILESS_MAIN(TestMagnifierPlacement)
#include "tst_magnifier_placement.moc"

// The desktop's colours and scaling, under Wine: a system colour is read afresh, so a changed
// button face is found as its constant at once; the process counts in physical pixels.
#include <windows.h>

#include <QGuiApplication>
#include <QTest>

#include "colour/system_colour.h"
#include "platform/win32/win32_dpi_awareness.h"
#include "platform/win32/win32_system_colours.h"

using namespace lumivik;

class TestWin32Desktop : public QObject {
    Q_OBJECT

private slots:
    // A colour no other element has: the button face's constant, 15, and nothing else.
    void aChangedButtonFaceIsFoundAtOnce() {
        Win32SystemColours colours;
        const auto lookUp = [&colours](int index) { return colours.GetSysColor(index); };
        const COLORREF before = GetSysColor(COLOR_BTNFACE);
        constexpr PackedColour Unusual = 0x123456;
        QCOMPARE(SysColorConstant(Unusual, lookUp), -1);
        const INT element = COLOR_BTNFACE;
        const COLORREF value = Unusual;
        QVERIFY(SetSysColors(1, &element, &value));
        QCOMPARE(colours.GetSysColor(15), Unusual);
        QCOMPARE(SysColorConstant(Unusual, lookUp), static_cast<PackedColour>(0x8000000F));
        SetSysColors(1, &element, &before);
    }

    void onlyTheElementsUpToTheToolTipAreRead_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("read");
        QTest::newRow("scroll bar") << 0 << true;
        QTest::newRow("tool tip background") << 24 << true;
        QTest::newRow("below") << -1 << false;
        QTest::newRow("hot-tracking, past the tool tip") << 26 << false;
    }
    void onlyTheElementsUpToTheToolTipAreRead() {
        QFETCH(int, index);
        QFETCH(bool, read);
        const COLORREF value = RGB(1, 2, 3);
        const INT element = read ? index : COLOR_HOTLIGHT;
        const COLORREF before = GetSysColor(element);
        QVERIFY(SetSysColors(1, &element, &value));
        QCOMPARE(Win32SystemColours().GetSysColor(index), read ? PackedColour{0x030201} : 0);
        SetSysColors(1, &element, &before);
    }

    // Qt makes the process per-monitor aware as its application object is made; asked again,
    // that stands.
    void theProcessCountsInPhysicalPixels() {
        const DpiAwareness awareness = CurrentDpiAwareness();
        QVERIFY2(awareness == DpiAwareness::PerMonitorV2 || awareness == DpiAwareness::PerMonitor,
                 qPrintable(QString::number(static_cast<int>(awareness))));
        QCOMPARE(MakePerMonitorDpiAware(), QString());
        QCOMPARE(CurrentDpiAwareness(), awareness);
    }
};

QTEST_MAIN(TestWin32Desktop)
#include "tst_win32_desktop.moc"

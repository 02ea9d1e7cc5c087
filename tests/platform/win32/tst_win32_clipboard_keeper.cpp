// The copied code kept, under Wine: the keeper leaves the text on the Windows clipboard as plain
// Unicode text, readable by Qt and by the plain Win32 calls alike, and leaves a clipboard that
// another program took meanwhile as that program set it. That the text outlives the program
// Wine cannot show: it drops a program's clipboard at its end, flushed or not.
#include <windows.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "platform/win32/win32_clipboard_keeper.h"

using namespace lumivik;

namespace {

// What the clipboard holds as CF_UNICODETEXT, read with the plain Win32 calls.
QString SystemClipboardText() {
    QString text;
    if (!OpenClipboard(nullptr))
        return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = QString::fromWCharArray(chars);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SetSystemClipboardText(const QString& text) {
    QVERIFY(OpenClipboard(nullptr));
    EmptyClipboard();
    const auto bytes = static_cast<SIZE_T>((text.size() + 1) * sizeof(wchar_t));
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
    chars[text.toWCharArray(chars)] = L'\0';
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

} // namespace

class TestWin32ClipboardKeeper : public QObject {
    Q_OBJECT

private slots:
    void theCodeStandsOnTheClipboardItself() {
        QGuiApplication::clipboard()->setText(QStringLiteral("#FF8000"));
        Win32ClipboardKeeper keeper;
        keeper.KeepAfterExit();
        QCOMPARE(SystemClipboardText(), QStringLiteral("#FF8000"));
        // Qt still reads what it set.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FF8000"));
    }

    void anotherProgramsTextIsLeftAlone() {
        QGuiApplication::clipboard()->setText(QStringLiteral("#FF8000"));
        SetSystemClipboardText(QStringLiteral("someone else's"));
        Win32ClipboardKeeper keeper;
        keeper.KeepAfterExit();
        QCOMPARE(SystemClipboardText(), QStringLiteral("someone else's"));
    }
};

QTEST_MAIN(TestWin32ClipboardKeeper)
#include "tst_win32_clipboard_keeper.moc"

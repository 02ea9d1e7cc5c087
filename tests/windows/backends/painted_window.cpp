// Usage: painted_window.exe X Y WIDTH HEIGHT LEFT RIGHT - shows a top-most window without a frame
// at that place in physical pixels, its left half the colour LEFT and its right half RIGHT
// (#RRGGBB, or "buttonface" for the desktop's current button face), until it is closed or ended:
// a known thing to pick under Wine. Once it is painted it prints its two colours as #RRGGBB.
#include <cstdio>
#include <cwchar>

#include <windows.h>

#include <shellapi.h>

#include "painted_window.h"

namespace {

COLORREF Colour(const wchar_t* text) {
    if (std::wcscmp(text, L"buttonface") == 0)
        return GetSysColor(COLOR_BTNFACE);
    const unsigned long rgb = std::wcstoul(text + (text[0] == L'#' ? 1 : 0), nullptr, 16);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void Print(COLORREF colour) {
    std::printf("#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

} // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count != 7)
        return 2;
    const int x = _wtoi(arguments[1]);
    const int y = _wtoi(arguments[2]);
    const RECT place{x, y, x + _wtoi(arguments[3]), y + _wtoi(arguments[4])};
    const COLORREF left = Colour(arguments[5]);
    const COLORREF right = Colour(arguments[6]);
    const PaintedWindow window(place, left, right);
    Print(left);
    std::putchar(' ');
    Print(right);
    std::putchar('\n');
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

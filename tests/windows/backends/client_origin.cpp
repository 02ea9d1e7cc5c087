// Usage: client_origin.exe TITLE - prints where the client area of the window with that title
// begins, "X Y" in physical pixels, or fails when there is no such window: the scenarios place
// their clicks from it, since the window manager's frame and Wine's own differ.
#include <cstdio>

#include <windows.h>

#include <shellapi.h>

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count != 2)
        return 2;
    const HWND window = FindWindowW(nullptr, arguments[1]);
    POINT origin{0, 0};
    if (!window || !ClientToScreen(window, &origin))
        return 1;
    std::printf("%ld %ld\n", origin.x, origin.y);
    return 0;
}

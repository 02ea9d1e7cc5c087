// Usage: hold_open.exe FILE MILLISECONDS - keeps the file open as an editor or a virus scanner
// may, reading and writing shared but not its deletion or renaming, for so long; says "held" once
// it has it.
#include <cstdio>
#include <cwchar>

#include <windows.h>

#include <shellapi.h>

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count != 3)
        return 2;
    const HANDLE file = CreateFileW(arguments[1], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(_wtoi(arguments[2])));
    CloseHandle(file);
    return 0;
}

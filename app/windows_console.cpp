// Lumivik is a GUI program on Windows, so that starting it opens no console window. Started from
// a console, it still answers there: before main runs, a standard stream that has no handle of
// its own (no redirect to a file or pipe) is opened on the console of the parent process, if it
// has one. Started from Explorer there is no such console, and nothing is opened.

#include <cstdio>
#include <cstdlib>

#include <io.h>
#include <windows.h>

namespace {

bool Usable(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void OpenOnConsole(std::FILE* stream, DWORD which) {
    if (!std::freopen("CONOUT$", "w", stream))
        return;
    // For what asks Windows rather than the C library for the handle.
    SetStdHandle(which, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))));
}

UINT consoleCodePage = 0;

void RestoreCodePage() {
    SetConsoleOutputCP(consoleCodePage);
}

struct ParentConsole {
    ParentConsole() {
        const bool output = Usable(STD_OUTPUT_HANDLE);
        const bool errors = Usable(STD_ERROR_HANDLE);
        if ((!output || !errors) && AttachConsole(ATTACH_PARENT_PROCESS)) {
            if (!output)
                OpenOnConsole(stdout, STD_OUTPUT_HANDLE);
            if (!errors)
                OpenOnConsole(stderr, STD_ERROR_HANDLE);
        }
        // The text goes out in the program's code page (UTF-8, by its manifest); the console
        // shows it in that code page while the program runs.
        DWORD mode = 0;
        if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) &&
            GetConsoleOutputCP() != GetACP()) {
            consoleCodePage = GetConsoleOutputCP();
            SetConsoleOutputCP(GetACP());
            std::atexit(RestoreCodePage);
        }
        // Qt sends its messages to the debugger unless standard error is a console; the
        // program's reports belong where they go on Linux, a redirect included.
        if (Usable(STD_ERROR_HANDLE) && !std::getenv("QT_FORCE_STDERR_LOGGING"))
            _putenv_s("QT_FORCE_STDERR_LOGGING", "1");
    }
};

ParentConsole parentConsole;

} // namespace

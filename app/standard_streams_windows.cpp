#include "app/standard_streams.h"

#include <windows.h>

#include "platform/win32/win32_error_text.h"

namespace lumivik {

// A Windows program has no numbered descriptors for a connection to take: windows_console.cpp
// gives the streams without a handle the console the program was started from.
void OpenClosedStandardStreams() {}

QString WriteStandardOutput(const QByteArray& bytes) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    // Started from Explorer or a shortcut, there is no output to tell anything: nothing failed.
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        return {};
    qsizetype written = 0;
    while (written < bytes.size()) {
        DWORD n = 0;
        if (!WriteFile(output, bytes.constData() + written,
                       static_cast<DWORD>(bytes.size() - written), &n, nullptr))
            return LastErrorText();
        if (n == 0)
            return QStringLiteral("nothing could be written");
        written += n;
    }
    return {};
}

} // namespace lumivik

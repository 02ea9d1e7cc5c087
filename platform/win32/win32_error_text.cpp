/*
 * Turns Windows error codes into short text that fits inside a longer message, or into the bare
 * number, such as "error 5", where the system has no words.
 */
#include "platform/win32/win32_error_text.h"

#include <windows.h>

namespace lumivik {

QString ErrorText(unsigned long error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // System texts end in a line break, so they are trimmed before the full stop is looked for.
    QString why = length > 0
                      ? QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed()
                      : QStringLiteral("error %1").arg(error);
    // The buffer is the system's allocation; after a failure it is still null, which LocalFree
    // accepts.
    LocalFree(text);
    if (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    return why;
}

QString LastErrorText() {
    return ErrorText(GetLastError());
}

} // namespace lumivik

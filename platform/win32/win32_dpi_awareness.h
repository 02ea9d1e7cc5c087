#pragma once

#include <QString>

namespace lumivik {

// How the process sees the pixels of its monitors. Only a per-monitor aware process gets the
// physical pixels of every monitor from GetCursorPos, GetPixel and SetCursorPos; the others get
// positions and pixels scaled by Windows, a pick off by a pixel or more at 125 % and 150 %.
enum class DpiAwareness { Unknown, Unaware, System, PerMonitor, PerMonitorV2 };

// The process's awareness now. Asked through the calls each Windows version has, looked up at
// run time, since older versions lack the newer ones.
DpiAwareness CurrentDpiAwareness();

// Makes the process per-monitor aware where nothing has decided yet: Qt makes it so itself as
// the application object is made (or leaves it as a manifest or qt.conf set it), and that choice
// stands. Tries SetProcessDpiAwarenessContext with the second version, then the first, then the
// older SetProcessDpiAwareness. Empty when the process is per-monitor aware afterwards;
// otherwise what it is, for a report.
QString MakePerMonitorDpiAware();

} // namespace lumivik

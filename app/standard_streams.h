#pragma once

#include <QByteArray>
#include <QString>

namespace lumivik {

// standard_streams.cpp for POSIX systems, standard_streams_windows.cpp for Windows.

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null. A program started with
// one of them closed would otherwise give that number to the next file it opens, the display's
// connection for one, and then write its output there.
void OpenClosedStandardStreams();

// Writes the bytes to standard output, whole. A reader that has gone ends the write with an
// error, not the program with SIGPIPE. Returns why the write failed, or nothing.
QString WriteStandardOutput(const QByteArray& bytes);

} // namespace lumivik

#pragma once

#include <string>

#include <QByteArray>
#include <QString>

namespace lumivik {

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null. A program started with
// one of them closed would otherwise give that number to the next file it opens, the display's
// connection for one, and then write its output there.
void OpenClosedStandardStreams();

// Writes the bytes to standard output, whole. A reader that has gone ends the write with an
// error, not the program with SIGPIPE. Returns why the write failed, or nothing.
QString WriteStandardOutput(const QByteArray& bytes);

// Writes UTF-8 text to standard output; where it cannot, says why in one line and gives false.
bool PrintStandardOutput(const std::string& text);

} // namespace lumivik

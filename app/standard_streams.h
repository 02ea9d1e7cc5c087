#pragma once

namespace lumivik {

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null. A program started with
// one of them closed would otherwise give that number to the next file it opens, the display's
// connection for one, and then write its output there.
void OpenClosedStandardStreams();

} // namespace lumivik

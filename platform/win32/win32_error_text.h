#pragma once

#include <QString>

namespace lumivik {

// The system's own words for an error code, without their closing full stop.
QString ErrorText(unsigned long error);
// The same for the calling thread's last error.
QString LastErrorText();

} // namespace lumivik

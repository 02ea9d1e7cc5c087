#pragma once

#include <QLoggingCategory>

namespace lumivik {

// Everything the program tells the user goes to this one category, "lumivik", shown as
// "lumivik: <line>" on standard error: untrapped errors, an unreadable screen, a clipboard that
// could not be written, settings that could not be loaded and start-up problems. Silence it with
// QT_LOGGING_RULES="lumivik=false".
Q_DECLARE_LOGGING_CATEGORY(Reports)

} // namespace lumivik

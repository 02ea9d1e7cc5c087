/*
 * Defines the logging category whose declaration the reporting code includes.
 */
#include "platform/reports.h"

namespace lumivik {

Q_LOGGING_CATEGORY(Reports, "lumivik")

} // namespace lumivik

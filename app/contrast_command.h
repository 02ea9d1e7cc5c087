#pragma once

#include <QString>

namespace lumivik {

class SystemColours;

// WCAG 2's contrast of two colours: the ratio ("4.47:1", cut to two decimals) and a pass or a
// fail for AA and AAA, normal and large text, each judged by the exact ratio. Gives the exit
// status: 0 when AA normal text passes, 1 when not, 2 for a colour that cannot be read.
int RunContrast(const QString& first, const QString& second, SystemColours& colours);

} // namespace lumivik

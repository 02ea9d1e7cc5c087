/*
 * Prints the contrast ratio of two colours, then a pass or fail line for each entry of Levels. A
 * colour that ReadColourArgument refuses has already been reported there, so RunContrast returns 2
 * without adding a message and prints no partial report.
 */
#include "app/contrast_command.h"

#include <array>
#include <string>

#include "app/colour_argument.h"
#include "app/standard_output.h"
#include "colour/contrast.h"

namespace lumivik {

namespace {

struct Level {
    const char* name; // with its least ratio, as WCAG 2 names it
    double least;
};

// AA normal text first: it decides the exit status.
constexpr std::array<Level, 4> Levels = {{{"AA normal text (4.5:1)", 4.5},
                                          {"AA large text (3:1)", 3},
                                          {"AAA normal text (7:1)", 7},
                                          {"AAA large text (4.5:1)", 4.5}}};

} // namespace

int RunContrast(const QString& first, const QString& second, SystemColours& colours) {
    const std::optional<PackedColour> a = ReadColourArgument(first, colours);
    if (!a)
        return 2;
    const std::optional<PackedColour> b = ReadColourArgument(second, colours);
    if (!b)
        return 2;
    const double ratio = ContrastRatio(*a, *b);
    std::string report = ContrastRatioText(ratio) + "\n";
    for (const Level& level : Levels) {
        // A ratio equal to the minimum passes: 4.5 passes both AA levels and AAA large text, and
        // fails only AAA normal text at 7.
        report += std::string(level.name) + ": " + (ratio >= level.least ? "pass" : "fail") + "\n";
    }
    if (!PrintStandardOutput(report))
        return 2;
    return ratio >= Levels[0].least ? 0 : 1;
}

} // namespace lumivik

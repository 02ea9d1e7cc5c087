/*
 * Measures how strongly two colours contrast, from the relative luminance of both, and writes the
 * ratio with two decimals.
 */
#include "colour/contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumivik {

namespace {

double LinearChannel(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(Channels channels) {
    // The weights add up to 1, so black gives 0 and white 1.
    return 0.2126 * LinearChannel(channels.red) + 0.7152 * LinearChannel(channels.green) +
           0.0722 * LinearChannel(channels.blue);
}

double ContrastRatio(PackedColour first, PackedColour second) {
    const double a = RelativeLuminance(SplitChannels(first));
    const double b = RelativeLuminance(SplitChannels(second));
    // The order of the colours does not matter; black and white give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string ContrastRatioText(double ratio) {
    // Cut, not rounded, so 4.499 shows as 4.49:1 and never seems to reach 4.5.
    auto hundredths = static_cast<long>(std::floor(ratio * 100));
    // The product may round up past the ratio itself.
    while (hundredths > 0 && static_cast<double>(hundredths) / 100 > ratio)
        --hundredths;
    char text[32];
    std::snprintf(text, sizeof text, "%ld.%02ld:1", hundredths / 100, hundredths % 100);
    return text;
}

} // namespace lumivik

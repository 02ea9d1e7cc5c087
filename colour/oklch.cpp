/*
 * Converts between sRGB fractions and OKLCH. OklchOf undoes the transfer curve, goes through XYZ
 * to LMS, takes cube roots, and turns the resulting OKLab axes into chroma and hue. RgbOfOklch
 * runs the same steps backwards, cubing where the other takes roots. The matrices therefore come
 * in pairs that undo each other, and changing one without its partner would make a colour drift on
 * a round trip.
 */
#include "colour/oklch.h"

#include <array>
#include <cmath>
#include <numbers>

namespace lumivik {

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// CSS Color 4's matrices: sRGB's own in the fractions it gives them, and OKLab's recalculated
// for the same white point.
constexpr Matrix LinearSrgbToXyz = {{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
                                     {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
                                     {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
constexpr Matrix XyzToLinearSrgb = {{{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                                     {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                                     {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}}};
constexpr Matrix XyzToLms = {{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                              {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                              {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr Matrix LmsToXyz = {{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                              {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                              {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
constexpr Matrix LmsToOklab = {{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                                {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                                {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr Matrix OklabToLms = {{{1.0, 0.3963377773761749, 0.2158037573099136},
                                {1.0, -0.1055613458156586, -0.0638541728258133},
                                {1.0, -0.0894841775298119, -1.2914855480194092}}};

// Multiplies row by row, so in nested calls the inner matrix is applied first.
Vector Times(const Matrix& m, const Vector& v) {
    Vector out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return out;
}

// sRGB's transfer curve, mirrored for negative values.
double Linear(double value) {
    const double magnitude = std::abs(value);
    const double linear =
        magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, value);
}

// Undoes Linear: its limit 0.0031308 is about 0.04045 / 12.92, where the straight part ends. The
// power is taken of the magnitude because a negative base with a fractional exponent gives NaN.
double Encoded(double value) {
    const double magnitude = std::abs(value);
    const double encoded =
        magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1 / 2.4) - 0.055;
    return std::copysign(encoded, value);
}

} // namespace

Oklch OklchOf(RgbFractions rgb) {
    Vector lms = Times(
        XyzToLms, Times(LinearSrgbToXyz, {Linear(rgb.red), Linear(rgb.green), Linear(rgb.blue)}));
    // cbrt also takes negative values, which colours outside the gamut can produce.
    for (double& value : lms)
        value = std::cbrt(value);
    const Vector lab = Times(LmsToOklab, lms);
    // For a grey, rounding can leave tiny values on the two colour axes, and atan2 would make a
    // meaningless hue of them. The test is on the input, where equal channels are exactly equal.
    if (rgb.red == rgb.green && rgb.green == rgb.blue)
        return {lab[0], 0, 0};
    // atan2 gives -180 to 180 degrees, so -90 becomes 270 below.
    double hue = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi;
    if (hue < 0)
        hue += 360;
    return {lab[0], std::hypot(lab[1], lab[2]), hue};
}

RgbFractions RgbOfOklch(Oklch oklch) {
    const double angle = oklch.hue * std::numbers::pi / 180;
    // Hue and chroma become the two OKLab axes again. Sine and cosine repeat, so a hue outside 0
    // to 360 needs no folding, and at chroma 0 the hue has no effect.
    Vector lms = Times(OklabToLms, {oklch.lightness, oklch.chroma * std::cos(angle),
                                    oklch.chroma * std::sin(angle)});
    for (double& value : lms)
        value = value * value * value;
    const Vector linear = Times(XyzToLinearSrgb, Times(LmsToXyz, lms));
    return {Encoded(linear[0]), Encoded(linear[1]), Encoded(linear[2])};
}

} // namespace lumivik

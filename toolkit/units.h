#pragma once

namespace lumivik {

// Positions and sizes are designed in twips; the screen shows 15 of them per pixel.
constexpr int TwipsPerPixel = 15;

enum class Align { Left, Right, Centre };

// Labels: none, a flat one-pixel line, or the sunken edge of a three-dimensional border.
enum class Border { None, Flat, Sunken };

} // namespace lumivik

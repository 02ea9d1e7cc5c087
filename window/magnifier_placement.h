#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumivik {

// How far the magnifier keeps from the pointer, in logical pixels: clear of the pixels it reads
// around the pointer and of the pointer's own crosshair.
constexpr int MagnifierGap = 24;

// Where the magnifier of the given size goes for the pointer at a point of a screen (all in
// logical pixels): below and to the right of the pointer, on the other side of it where that
// would cross the screen's right or bottom edge, and kept on that screen.
QPoint MagnifierPlace(QPoint pointer, QSize size, QRect screen);

} // namespace lumivik

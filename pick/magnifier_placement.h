#pragma once

#include <cstddef>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include "platform/screen_reader.h"

namespace lumivik {

// How far the magnifier keeps from the pointer, in logical pixels: clear of the pixels it reads
// around the pointer and of the pointer's own crosshair.
constexpr int MagnifierGap = 24;

// A monitor as the magnifier is placed on it: its rectangle in device pixels, as the display
// server reports it, and how the toolkit maps a window's logical place onto it: a logical point
// p lands on the device pixel device.topLeft() + round((p - logicalOrigin) * scale), and a
// logical size s covers round(s * scale) device pixels.
struct MagnifierMonitor {
    QRect device;
    QPoint logicalOrigin;
    qreal scale = 1;
    bool operator==(const MagnifierMonitor&) const = default;
};

// A screen as the toolkit knows it: its logical rectangle and its device pixels per logical one.
struct ToolkitScreen {
    QRect logical;
    qreal scale = 1;
};

// The monitors with the toolkit's mapping of each: a toolkit screen belongs to the monitor whose
// top left corner is its own, since the toolkit keeps a screen's corner in device pixels and
// scales only its size. Where none of the monitors has a toolkit screen (or none is known), the
// toolkit's screens stand for them, their device sizes rebuilt from the logical ones.
std::vector<MagnifierMonitor> MatchMonitors(const std::vector<ScreenRect>& monitors,
                                            const std::vector<ToolkitScreen>& screens);

// The monitor the magnifier opens on for the pointer at a device point: the first that holds it,
// else the nearest one. monitors must not be empty.
std::size_t MonitorFor(QPoint pointer, const std::vector<MagnifierMonitor>& monitors);

// Where the magnifier of the given logical size goes for the pointer at a device point, as the
// logical place to move it to: below and to the right of the pointer, on the other side of it
// where that would cross the monitor's right or bottom edge, and wholly on the monitor, all
// reckoned in the device pixels the toolkit will give it there.
QPoint MagnifierPlace(QPoint pointer, QSize size, const MagnifierMonitor& monitor);

// The device pixels the toolkit gives a window of that logical place and size on the monitor.
QRect DeviceFrame(QPoint place, QSize size, const MagnifierMonitor& monitor);

} // namespace lumivik

#include "pick/magnifier_placement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <QtMath>

namespace lumivik {

namespace {

// One axis, in device pixels: after the pointer if it fits before the far edge, else before the
// pointer; on a monitor too small for either, against its near edge.
int Beside(int pointer, int length, int gap, int start, int end) {
    int place = pointer + gap;
    if (place + length > end)
        place = pointer - gap - length;
    return std::max(std::min(place, end - length), start);
}

// The toolkit's mapping of a logical coordinate to a device one, rounded as it rounds.
int ToDevice(int logical, int deviceOrigin, int logicalOrigin, qreal scale) {
    return deviceOrigin + qRound((logical - logicalOrigin) * scale);
}

// One axis: the logical coordinate whose device place is nearest the one wanted, among those
// that keep the magnifier on the monitor. Logical steps are scale device pixels apart, so the
// nearest lies within one step of the exact quotient.
int PlaceAxis(int pointer, int length, int start, int end, int logicalOrigin, qreal scale) {
    const int span = qRound(length * scale);
    const int wanted = Beside(pointer, span, qCeil(MagnifierGap * scale), start, end);
    const qreal exact = logicalOrigin + (wanted - start) / scale;
    int best = qRound(exact);
    bool bestFits = false;
    int bestMiss = std::numeric_limits<int>::max();
    for (int logical = qFloor(exact) - 1; logical <= qCeil(exact) + 1; ++logical) {
        const int at = ToDevice(logical, start, logicalOrigin, scale);
        const bool fits = at >= start && at + span <= end;
        const int miss = std::abs(at - wanted);
        if ((fits && !bestFits) || (fits == bestFits && miss < bestMiss)) {
            best = logical;
            bestFits = fits;
            bestMiss = miss;
        }
    }
    return best;
}

std::int64_t Squared(std::int64_t value) {
    return value * value;
}

// How far a device point lies from a rectangle, squared; 0 inside it.
std::int64_t DistanceSquared(QPoint point, const QRect& rect) {
    const int dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const int dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return Squared(dx) + Squared(dy);
}

} // namespace

std::vector<MagnifierMonitor> MatchMonitors(const std::vector<ScreenRect>& monitors,
                                            const std::vector<ToolkitScreen>& screens) {
    std::vector<MagnifierMonitor> matched;
    for (const ScreenRect& monitor : monitors) {
        const QRect device(monitor.x, monitor.y, monitor.width, monitor.height);
        const auto screen = std::find_if(screens.begin(), screens.end(), [&](const auto& s) {
            return s.logical.topLeft() == device.topLeft();
        });
        if (screen != screens.end())
            matched.push_back({device, screen->logical.topLeft(), screen->scale});
    }
    if (!matched.empty())
        return matched;
    for (const ToolkitScreen& screen : screens) {
        matched.push_back({QRect(screen.logical.topLeft(), screen.logical.size() * screen.scale),
                           screen.logical.topLeft(), screen.scale});
    }
    return matched;
}

std::size_t MonitorFor(QPoint pointer, const std::vector<MagnifierMonitor>& monitors) {
    std::size_t nearest = 0;
    std::int64_t nearestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const std::int64_t distance = DistanceSquared(pointer, monitors[i].device);
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

QPoint MagnifierPlace(QPoint pointer, QSize size, const MagnifierMonitor& monitor) {
    const QRect& device = monitor.device;
    return {PlaceAxis(pointer.x(), size.width(), device.left(), device.left() + device.width(),
                      monitor.logicalOrigin.x(), monitor.scale),
            PlaceAxis(pointer.y(), size.height(), device.top(), device.top() + device.height(),
                      monitor.logicalOrigin.y(), monitor.scale)};
}

QRect DeviceFrame(QPoint place, QSize size, const MagnifierMonitor& monitor) {
    return {ToDevice(place.x(), monitor.device.left(), monitor.logicalOrigin.x(), monitor.scale),
            ToDevice(place.y(), monitor.device.top(), monitor.logicalOrigin.y(), monitor.scale),
            qRound(size.width() * monitor.scale), qRound(size.height() * monitor.scale)};
}

} // namespace lumivik

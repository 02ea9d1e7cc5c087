#pragma once

#include <QString>

class QWindow;
struct wl_event_queue;
struct wl_registry;
struct zxdg_exporter_v2;
struct zxdg_exported_v2;

namespace lumivik {

// A window's name for other Wayland clients: the handle that the compositor gives for a toplevel
// exported through xdg-foreign, by which the desktop's own dialogs can sit over it. Empty where
// the compositor does not offer the protocol or the window is no Wayland one. The export is made
// once and lives as long as this object; asking costs a round trip on a queue of its own.
class WaylandWindowExport {
public:
    WaylandWindowExport() = default;
    ~WaylandWindowExport();
    WaylandWindowExport(const WaylandWindowExport&) = delete;
    WaylandWindowExport& operator=(const WaylandWindowExport&) = delete;

    QString HandleFor(const QWindow* window);

    // For the protocol's listeners.
    void Offered(wl_registry* registry, unsigned name, const char* interface);
    void Named(const char* handle);

private:
    void Unexport();

    wl_event_queue* queue_ = nullptr;
    wl_registry* registry_ = nullptr;
    zxdg_exporter_v2* exporter_ = nullptr;
    zxdg_exported_v2* exported_ = nullptr;
    const QWindow* exportedWindow_ = nullptr;
    QString handle_;
};

} // namespace lumivik

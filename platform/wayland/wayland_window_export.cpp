/*
 * Exports one window at a time through xdg-foreign and returns the handle the compositor gives it.
 * The first call with a native surface sets up a private queue and looks for the exporter among
 * the globals; later calls reuse both. Listeners run inside the blocking round trips and pass
 * their results to Offered and Named, which fill the members that HandleFor then reads.
 */
#include "platform/wayland/wayland_window_export.h"

#include <cstring>

#include "xdg-foreign-unstable-v2-client-protocol.h"
#include <wayland-client.h>

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace lumivik {

namespace {

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t) {
    static_cast<WaylandWindowExport*>(data)->Offered(registry, name, interface);
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener RegistryListener{.global = OnGlobal,
                                                .global_remove = OnGlobalRemove};

void OnHandle(void* data, zxdg_exported_v2*, const char* handle) {
    static_cast<WaylandWindowExport*>(data)->Named(handle);
}

constexpr zxdg_exported_v2_listener ExportedListener{.handle = OnHandle};

} // namespace

// The queue goes last, since libwayland wants the proxies attached to it destroyed first.
WaylandWindowExport::~WaylandWindowExport() {
    Unexport();
    if (exporter_)
        zxdg_exporter_v2_destroy(exporter_);
    if (registry_)
        wl_registry_destroy(registry_);
    if (queue_)
        wl_event_queue_destroy(queue_);
}

QString WaylandWindowExport::HandleFor(const QWindow* window) {
    if (window && window == exportedWindow_)
        return handle_;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!window || !native)
        return {};
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_surface*>(
        native->nativeResourceForWindow("surface", const_cast<QWindow*>(window)));
    if (!display || !surface)
        return {};
    // Qt reads the display's default queue; this one is read only here.
    if (!queue_) {
        queue_ = wl_display_create_queue(display);
        // The registry is created through a wrapper already set to queue_, so no event of it can
        // reach Qt's queue. The exporter and the export inherit that queue in turn.
        auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
        registry_ = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        wl_registry_add_listener(registry_, &RegistryListener, this);
        wl_display_roundtrip_queue(display, queue_);
    }
    // The globals are read once: without an exporter then, later calls end here too.
    if (!exporter_)
        return {};
    // This also empties handle_, so an unanswered export yields an empty string, not the previous
    // window's handle.
    Unexport();
    exported_ = zxdg_exporter_v2_export_toplevel(exporter_, surface);
    zxdg_exported_v2_add_listener(exported_, &ExportedListener, this);
    wl_display_roundtrip_queue(display, queue_);
    exportedWindow_ = window;
    return handle_;
}

void WaylandWindowExport::Offered(wl_registry* registry, unsigned name, const char* interface) {
    if (!exporter_ && std::strcmp(interface, zxdg_exporter_v2_interface.name) == 0)
        exporter_ = static_cast<zxdg_exporter_v2*>(
            wl_registry_bind(registry, name, &zxdg_exporter_v2_interface, 1));
}

void WaylandWindowExport::Named(const char* handle) {
    // Copied, since the event's string lasts only for the callback.
    handle_ = QString::fromUtf8(handle);
}

// Resets the members, so calling it again or with nothing exported does no harm.
void WaylandWindowExport::Unexport() {
    if (exported_)
        zxdg_exported_v2_destroy(exported_);
    exported_ = nullptr;
    exportedWindow_ = nullptr;
    handle_.clear();
}

} // namespace lumivik

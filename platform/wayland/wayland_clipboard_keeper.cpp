#include "platform/wayland/wayland_clipboard_keeper.h"

#include <cerrno>
#include <cstring>

#include <wayland-client.h>

#include <QClipboard>
#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include "platform/process/detached_process.h"
#include "platform/reports.h"

namespace lumivik {

namespace {

void OnGlobal(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, "zwlr_data_control_manager_v1") == 0 ||
        std::strcmp(interface, "ext_data_control_manager_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener RegistryListener{.global = OnGlobal,
                                                .global_remove = OnGlobalRemove};

// Whether the compositor offers a data-control protocol: one look at its globals, on a queue of
// our own so that Qt's events wait for Qt.
bool OffersDataControl(wl_display* display) {
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    bool offered = false;
    wl_registry_add_listener(registry, &RegistryListener, &offered);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_event_queue_destroy(queue);
    return offered;
}

void Report(const char* why) {
    qCWarning(Reports, "the copied code could not be kept after closing: %s", why);
}

} // namespace

std::unique_ptr<WaylandClipboardKeeper> WaylandClipboardKeeper::Open() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display =
        native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"))
               : nullptr;
    if (!display)
        return nullptr;
    return std::make_unique<WaylandClipboardKeeper>(display);
}

WaylandClipboardKeeper::WaylandClipboardKeeper(wl_display* display) : display_(display) {}

void WaylandClipboardKeeper::KeepAfterExit() noexcept {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard())
        return;
    Keep(clipboard->text().toStdString());
}

void WaylandClipboardKeeper::Keep(const std::string& text) noexcept {
    if (text.empty() || !OffersDataControl(display_))
        return;
    // posix_spawn leaves its arguments as they are, whatever its signature says. The type is
    // named, so that wl-copy offers the text forms without guessing the type from the content.
    char* const arguments[] = {const_cast<char*>("wl-copy"), const_cast<char*>("--type"),
                               const_cast<char*>("text/plain;charset=utf-8"), nullptr};
    const int error = StartDetached("wl-copy", arguments, text);
    if (error == ENOENT)
        Report("wl-copy is not installed (package wl-clipboard)");
    else if (error != 0)
        Report(std::strerror(error));
}

} // namespace lumivik

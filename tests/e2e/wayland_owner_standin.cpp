// A Wayland program that takes the clipboard offering text, as wl-copy offers it, and never
// answers: each request's pipe is kept open and nothing is written into it. It holds the
// selection through the compositor's data-control protocol, so it needs no window and no input.
// It prints "ready" once it holds the selection and "asked MIME" for each request, and runs
// until another program takes the clipboard or it is killed.
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

#include <wayland-client.h>

#include "wlr-data-control-unstable-v1-client-protocol.h"

namespace {

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_data_control_manager_v1* manager = nullptr;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t /*version*/) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
        globals->manager = static_cast<zwlr_data_control_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
}

void GlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {Global, GlobalRemove};

std::vector<int> unanswered;
bool cancelled = false;

void Send(void*, zwlr_data_control_source_v1*, const char* mimeType, int32_t fd) {
    unanswered.push_back(fd);
    std::printf("asked %s\n", mimeType);
    std::fflush(stdout);
}

void Cancelled(void*, zwlr_data_control_source_v1*) {
    cancelled = true;
}

const zwlr_data_control_source_v1_listener SourceListener = {Send, Cancelled};

} // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 2;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager) {
        std::fprintf(stderr, "the compositor offers no data control\n");
        return 2;
    }
    zwlr_data_control_source_v1* source =
        zwlr_data_control_manager_v1_create_data_source(globals.manager);
    zwlr_data_control_source_v1_add_listener(source, &SourceListener, nullptr);
    for (const char* type :
         {"text/plain;charset=utf-8", "text/plain", "TEXT", "STRING", "UTF8_STRING"})
        zwlr_data_control_source_v1_offer(source, type);
    zwlr_data_control_device_v1* device =
        zwlr_data_control_manager_v1_get_data_device(globals.manager, globals.seat);
    zwlr_data_control_device_v1_set_selection(device, source);
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);
    while (!cancelled && wl_display_dispatch(display) != -1) {
    }
    for (const int fd : unanswered)
        ::close(fd);
    wl_display_disconnect(display);
    return 0;
}

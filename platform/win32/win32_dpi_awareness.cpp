/*
 * Reads the process's DPI awareness and raises it to per-monitor, through whichever Windows calls
 * Lookup finds at run time. MakePerMonitorDpiAware reads the state, changes it only if it is not
 * yet per-monitor, and reads it again, so its answer rests on the state reached and not on what
 * the setters returned. Nothing is cached: each reading looks its functions up anew.
 */
#include "platform/win32/win32_dpi_awareness.h"

#include <cstdint>

#include <windows.h>

namespace lumivik {

namespace {

// Declared here as the system's documentation gives them: older headers and import libraries
// lack them, so they are looked up by name.
using GetThreadContext = void*(WINAPI*)();
using AwarenessOfContext = int(WINAPI*)(void*);
using SetProcessContext = BOOL(WINAPI*)(void*);
using GetProcessAwareness = HRESULT(WINAPI*)(HANDLE, int*);
using SetProcessAwareness = HRESULT(WINAPI*)(int);

// DPI_AWARENESS_CONTEXT values and the PROCESS_DPI_AWARENESS of shcore.dll.
const auto PerMonitorAwareContext = reinterpret_cast<void*>(static_cast<std::intptr_t>(-3));
const auto PerMonitorAwareV2Context = reinterpret_cast<void*>(static_cast<std::intptr_t>(-4));
constexpr int ProcessPerMonitorDpiAware = 2;

// A library loaded here is not freed, so the function pointers stay valid. Null means that the
// library or the name is absent.
template <typename Function> Function Lookup(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (!module)
        module = LoadLibraryW(library);
    if (!module)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Both the thread's awareness and the older process awareness use these numbers; -1, which Windows
// gives for an invalid context, becomes Unknown.
DpiAwareness FromLevel(int level) {
    switch (level) {
    case 0:
        return DpiAwareness::Unaware;
    case 1:
        return DpiAwareness::System;
    case 2:
        return DpiAwareness::PerMonitor;
    default:
        return DpiAwareness::Unknown;
    }
}

bool PerMonitor(DpiAwareness awareness) {
    return awareness == DpiAwareness::PerMonitor || awareness == DpiAwareness::PerMonitorV2;
}

// Asked only once PerMonitor has said no, so the default case stands for Unknown.
QString Described(DpiAwareness awareness) {
    switch (awareness) {
    case DpiAwareness::Unaware:
        return QStringLiteral("it is not DPI aware");
    case DpiAwareness::System:
        return QStringLiteral("it is DPI aware for the main monitor only");
    default:
        return QStringLiteral("Windows does not tell how it scales");
    }
}

} // namespace

DpiAwareness CurrentDpiAwareness() {
    const auto threadContext =
        Lookup<GetThreadContext>(L"user32.dll", "GetThreadDpiAwarenessContext");
    const auto awarenessOf =
        Lookup<AwarenessOfContext>(L"user32.dll", "GetAwarenessFromDpiAwarenessContext");
    const auto same =
        Lookup<BOOL(WINAPI*)(void*, void*)>(L"user32.dll", "AreDpiAwarenessContextsEqual");
    if (threadContext && awarenessOf) {
        void* context = threadContext();
        // The level is 2 for both per-monitor versions, so the second has to be told apart by its
        // context before FromLevel is asked.
        if (same && same(context, PerMonitorAwareV2Context))
            return DpiAwareness::PerMonitorV2;
        return FromLevel(awarenessOf(context));
    }
    if (const auto processAwareness =
            Lookup<GetProcessAwareness>(L"shcore.dll", "GetProcessDpiAwareness")) {
        int level = -1;
        // A null handle means the calling process; a failure falls through to the oldest call.
        if (SUCCEEDED(processAwareness(nullptr, &level)))
            return FromLevel(level);
    }
    // This call answers only yes or no, so any yes counts as System.
    if (const auto aware = Lookup<BOOL(WINAPI*)()>(L"user32.dll", "IsProcessDPIAware"))
        return aware() ? DpiAwareness::System : DpiAwareness::Unaware;
    return DpiAwareness::Unknown;
}

QString MakePerMonitorDpiAware() {
    if (PerMonitor(CurrentDpiAwareness()))
        return {};
    if (const auto setContext =
            Lookup<SetProcessContext>(L"user32.dll", "SetProcessDpiAwarenessContext")) {
        // A Windows that has this call but not the second version refuses it, and the first is
        // tried.
        if (!setContext(PerMonitorAwareV2Context))
            setContext(PerMonitorAwareContext);
    } else if (const auto setAwareness =
                   Lookup<SetProcessAwareness>(L"shcore.dll", "SetProcessDpiAwareness")) {
        setAwareness(ProcessPerMonitorDpiAware);
    }
    const DpiAwareness now = CurrentDpiAwareness();
    return PerMonitor(now) ? QString() : Described(now);
}

} // namespace lumivik

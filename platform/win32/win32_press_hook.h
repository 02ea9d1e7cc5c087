#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>

namespace lumivik {

// Takes every press of a mouse button on the whole desktop, and its release, from the programs
// under the pointer, with a low-level mouse hook (WH_MOUSE_LL), and posts it to a Qt object as a
// press. SetCapture alone brings a press over another program's window only while a button is
// down. The pointer moves freely and the screen stays as it is: a window over the desktop to
// catch the press would itself be in the pixels read. One hook at a time in the process.
class Win32PressHook {
public:
    Win32PressHook() = default;
    ~Win32PressHook();
    Win32PressHook(const Win32PressHook&) = delete;
    Win32PressHook& operator=(const Win32PressHook&) = delete;

    // Hooks the presses for target while holds says so (always, without it): once it no longer
    // does, the next mouse event removes the hook and passes on. Empty when hooked, otherwise why
    // not. Takes the hook from another object that has it.
    QString Install(QObject& target, std::function<bool()> holds = {});
    // Presses pass on from now; the releases of those taken are taken still, then the hook goes.
    void Remove();
    // Whether this object's hook takes presses.
    bool Installed() const;
};

} // namespace lumivik

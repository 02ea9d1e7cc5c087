#pragma once

#include <cstdint>
#include <memory>

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QSet>
#include <QString>

#include "platform/desktop_colour_picker.h"
#include "platform/wayland/wayland_window_export.h"

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace lumivik {

// How the desktop knows the program's windows: by their X11 ids, or by handles exported over
// Wayland.
enum class PortalWindows { X11, Wayland };

// The parent window as the desktop portal names it: "x11:" and the window id in hexadecimal on
// X11, "wayland:" and the window's exported handle on Wayland, empty where the program has no
// name for its window that the desktop would know.
QString PortalParentWindow(PortalWindows windows, std::uintptr_t windowId,
                           const QString& waylandHandle);

// A portal channel, a double in [0, 1], as a byte: rounded, so that 0.99999 is 255.
int PortalChannelByte(double channel);

// The desktop portal's colour picker (org.freedesktop.portal.Screenshot.PickColor). The portal
// answers with a Request.Response signal on a request object; the subscription to the path it
// will use is made before the call, so that an answer sent before the call's reply is not lost.
// A pick abandoned while the picker is open closes its request (Request.Close), and whatever the
// portal still sends for it is ignored.
class PortalColourPicker : public QObject, public DesktopColourPicker {
    Q_OBJECT

public:
    PortalColourPicker(QDBusConnection bus, PortalWindows windows);
    ~PortalColourPicker() override;

    void Pick(const QWindow* parent, Answer answer) override;
    void Abandon() override;

private slots:
    void OnResponse(const QDBusMessage& message);

private:
    struct Request;
    void AskVersion();
    void CallPickColor(std::uint64_t id);
    void OnPickColorReply(std::uint64_t id, QDBusPendingCallWatcher* watcher);
    void Follow(const QString& path);
    void Unfollow();
    void CloseRequest(const QString& path);
    void Finish(const DesktopPick& pick);
    void Fail(const QString& why);
    void FailLater(const QString& why);
    bool IsCurrent(std::uint64_t id) const;

    QDBusConnection bus_;
    PortalWindows windows_;
    // A portal that goes away while its picker is open would otherwise leave the pick waiting.
    QDBusServiceWatcher portalWatcher_;
    WaylandWindowExport windowExport_;
    std::unique_ptr<Request> request_;
    std::uint64_t lastId_ = 0;
    // Picks abandoned while PickColor awaited its reply: their request is closed when it comes.
    QSet<std::uint64_t> givenUp_;
};

} // namespace lumivik

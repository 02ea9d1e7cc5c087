/*
 * Has the desktop portal pick a colour over D-Bus and hands the outcome to the caller's answer
 * function. A pick goes from Pick through AskVersion and CallPickColor to OnResponse, returning to
 * the event loop between the steps. request_ holds the one current pick; replies to calls are
 * matched to it by id, and the Response signal by object path, because either may arrive after the
 * pick has been replaced. Success, cancellation and failure all end in Finish, while Abandon drops
 * the pick without calling its answer.
 */
#include "platform/wayland/portal_colour_picker.h"

#include <algorithm>
#include <cmath>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMetaObject>
#include <QVariantMap>
#include <QWindow>

namespace lumivik {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
constexpr unsigned FirstVersionWithPickColor = 2;

// Turns a D-Bus error into a line for the user. An error without a message is shown by its name.
QString DescribeError(const QDBusError& error) {
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
        return QStringLiteral("no desktop portal is running on the session bus");
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownProperty:
    case QDBusError::UnknownMethod:
        return QStringLiteral("the desktop portal offers no screenshot service");
    default:
        return QStringLiteral("the desktop portal answered with an error: %1")
            .arg(error.message().isEmpty() ? error.name() : error.message());
    }
}

// Gives none unless the results hold a structure of exactly three finite doubles. Qt leaves such a
// structure packed in a QDBusArgument, so the signature is checked before anything is extracted.
std::optional<PackedColour> ColourOf(const QVariantMap& results) {
    const QVariant value = results.value(QStringLiteral("color"));
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double channels[3] = {};
    argument.beginStructure();
    argument >> channels[0] >> channels[1] >> channels[2];
    argument.endStructure();
    // Clamping would turn an infinity into a plausible 0 or 1 and would let a NaN through, so both
    // are refused here.
    for (const double channel : channels) {
        if (!std::isfinite(channel))
            return std::nullopt;
    }
    // Red goes in the lowest byte: channels 1.0, 0.5 and 0.0 give 255, 128 and 0, packed as
    // 0x0080FF.
    return PortalChannelByte(channels[0]) | PortalChannelByte(channels[1]) << 8 |
           PortalChannelByte(channels[2]) << 16;
}

} // namespace

QString PortalParentWindow(PortalWindows windows, std::uintptr_t windowId,
                           const QString& waylandHandle) {
    // The id is written in hexadecimal without a prefix, so 255 becomes "x11:ff"; id 0 stands for
    // no window.
    if (windows == PortalWindows::X11 && windowId != 0)
        return QStringLiteral("x11:%1").arg(windowId, 0, 16);
    if (windows == PortalWindows::Wayland && !waylandHandle.isEmpty())
        return QStringLiteral("wayland:") + waylandHandle;
    return QString();
}

int PortalChannelByte(double channel) {
    // Without the clamp a channel of 1.2 would give 306, which needs more than eight bits and
    // would spill into the next colour when packed.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0));
}

// Everything that belongs to one pick, created and dropped as a whole so that nothing carries over
// into the next.
struct PortalColourPicker::Request {
    std::uint64_t id = 0;
    QString parentWindow;
    QString token;
    // The request object whose Response is awaited.
    QString followedPath;
    // PickColor has been called; its reply has named the request object.
    bool called = false;
    bool replied = false;
    Answer answer;
};

PortalColourPicker::PortalColourPicker(QDBusConnection bus, PortalWindows windows)
    : bus_(std::move(bus)), windows_(windows),
      portalWatcher_(PortalService, bus_, QDBusServiceWatcher::WatchForUnregistration) {
    // The watcher outlives single picks, so the portal may also go away while no request is open.
    connect(&portalWatcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (request_)
            Fail(QStringLiteral("the desktop portal ended while its picker was open"));
    });
}

PortalColourPicker::~PortalColourPicker() {
    Abandon();
}

// Starting a pick drops one that is still open, whose answer is then never called. A null parent
// counts as window id 0.
void PortalColourPicker::Pick(const QWindow* parent, Answer answer) {
    Abandon();
    request_ = std::make_unique<Request>();
    request_->id = ++lastId_;
    request_->parentWindow = PortalParentWindow(
        windows_, parent ? parent->winId() : 0,
        windows_ == PortalWindows::Wayland ? windowExport_.HandleFor(parent) : QString());
    // The id makes the token differ for each pick of this object: the third uses "lumivik3".
    request_->token = QStringLiteral("lumivik%1").arg(request_->id);
    request_->answer = std::move(answer);
    if (!bus_.isConnected()) {
        // Failing through the event loop lets Pick return before the answer runs.
        FailLater(QStringLiteral("there is no session bus to reach the desktop portal"));
        return;
    }
    AskVersion();
}

// The portal closes its picker when the request is closed; a request whose path is not known
// yet is closed once the call's reply names it.
void PortalColourPicker::Abandon() {
    if (!request_)
        return;
    // Before PickColor is called the portal has nothing to close, and a late version reply is
    // stopped by its id.
    if (request_->called) {
        if (request_->replied)
            CloseRequest(request_->followedPath);
        else
            givenUp_.insert(request_->id);
    }
    // This comes after CloseRequest, which needs the path that Unfollow clears, and before the
    // reset, as Unfollow reads it from request_.
    Unfollow();
    request_.reset();
}

void PortalColourPicker::CloseRequest(const QString& path) {
    if (path.isEmpty() || !bus_.isConnected())
        return;
    // Nobody waits for the reply: a portal that is gone or already done answers with an error.
    bus_.asyncCall(QDBusMessage::createMethodCall(PortalService, path, RequestInterface,
                                                  QStringLiteral("Close")));
}

// Callbacks test this before touching request_, which may by then be null or belong to a later
// pick.
bool PortalColourPicker::IsCurrent(std::uint64_t id) const {
    return request_ && request_->id == id;
}

// PickColor came with version 2 of the interface; an older portal would answer with an error
// only after showing nothing, or not at all.
void PortalColourPicker::AskVersion() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        PortalService, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << ScreenshotInterface << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(get), this);
    const std::uint64_t id = request_->id;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, id](QDBusPendingCallWatcher* finished) {
                // The watcher is still emitting its signal here, so it is deleted later rather
                // than at once.
                finished->deleteLater();
                if (!IsCurrent(id))
                    return;
                const QDBusPendingReply<QDBusVariant> reply = *finished;
                if (reply.isError()) {
                    Fail(DescribeError(reply.error()));
                    return;
                }
                bool isNumber = false;
                const unsigned version = reply.value().variant().toUInt(&isNumber);
                // A version that is not a number is refused in the same way as one that is too
                // low.
                if (!isNumber || version < FirstVersionWithPickColor) {
                    Fail(QStringLiteral("the desktop portal's screenshot service is version %1; "
                                        "picking a colour needs version %2")
                             .arg(reply.value().variant().toString())
                             .arg(FirstVersionWithPickColor));
                    return;
                }
                CallPickColor(id);
            });
}

void PortalColourPicker::CallPickColor(std::uint64_t id) {
    // The request path contains the caller's bus name without its colon and with dots as
    // underscores: ":1.42" with token "lumivik3" gives a path ending in "1_42/lumivik3".
    QString sender = bus_.baseService();
    sender.remove(0, sender.startsWith(u':') ? 1 : 0).replace(u'.', u'_');
    Follow(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
               .arg(sender, request_->token));
    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalService, PortalPath, ScreenshotInterface, QStringLiteral("PickColor"));
    call << request_->parentWindow
         << QVariantMap{{QStringLiteral("handle_token"), request_->token}};
    // From here until the reply, Abandon can only note the id in givenUp_, as the portal may
    // already be opening its picker.
    request_->called = true;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, id](QDBusPendingCallWatcher* finished) { OnPickColorReply(id, finished); });
}

void PortalColourPicker::OnPickColorReply(std::uint64_t id, QDBusPendingCallWatcher* watcher) {
    watcher->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    // Removing the id both tests for an abandoned pick and forgets it. This comes before the
    // IsCurrent check, which would return without closing the portal's request.
    if (givenUp_.remove(id)) {
        if (!reply.isError())
            CloseRequest(reply.value().path());
        return;
    }
    // Also when the Response came first and the pick is already over.
    if (!IsCurrent(id))
        return;
    if (reply.isError()) {
        Fail(DescribeError(reply.error()));
        return;
    }
    request_->replied = true;
    // A portal that does not honour handle_token answers on a path of its own.
    const QString handle = reply.value().path();
    if (handle != request_->followedPath)
        Follow(handle);
}

// Follows one path at a time. The old subscription is dropped first because Unfollow clears
// followedPath.
void PortalColourPicker::Follow(const QString& path) {
    Unfollow();
    request_->followedPath = path;
    bus_.connect(PortalService, path, RequestInterface, QStringLiteral("Response"), this,
                 SLOT(OnResponse(QDBusMessage)));
}

void PortalColourPicker::Unfollow() {
    if (!request_ || request_->followedPath.isEmpty())
        return;
    bus_.disconnect(PortalService, request_->followedPath, RequestInterface,
                    QStringLiteral("Response"), this, SLOT(OnResponse(QDBusMessage)));
    request_->followedPath.clear();
}

void PortalColourPicker::OnResponse(const QDBusMessage& message) {
    // A signal for a path followed earlier may still be delivered after the switch, and is dropped
    // here.
    if (!request_ || message.path() != request_->followedPath)
        return;
    const QVariantList arguments = message.arguments();
    bool isNumber = false;
    // value(0) gives an invalid variant for an empty list, so that case fails the number test; the
    // size test covers the at(1) below.
    const unsigned response = arguments.value(0).toUInt(&isNumber);
    if (!isNumber || arguments.size() < 2) {
        Fail(QStringLiteral("the desktop portal sent an answer that cannot be read"));
        return;
    }
    switch (response) {
    case 0: {
        const auto results = qdbus_cast<QVariantMap>(arguments.at(1));
        if (const auto colour = ColourOf(results))
            Finish({.colour = colour, .failure = {}});
        else
            Fail(QStringLiteral("the desktop portal answered without a colour"));
        return;
    }
    // A cancel carries its own flag besides the failure text, so the caller can tell it from an
    // error.
    case 1:
        Finish({.colour = std::nullopt,
                .failure = QStringLiteral("the pick was cancelled"),
                .cancelled = true});
        return;
    case 2:
        Fail(QStringLiteral("the desktop ended the pick"));
        return;
    default:
        Fail(QStringLiteral("the desktop ended the pick (response %1)").arg(response));
        return;
    }
}

// The answer may open the next pick, so the request is gone before it runs.
void PortalColourPicker::Finish(const DesktopPick& pick) {
    // Unfollow needs the request, and the answer is moved out before the reset would destroy it.
    // No member is used once the answer has been called.
    Unfollow();
    const Answer answer = std::move(request_->answer);
    request_.reset();
    answer(pick);
}

void PortalColourPicker::Fail(const QString& why) {
    Finish({.colour = std::nullopt, .failure = why});
}

void PortalColourPicker::FailLater(const QString& why) {
    // The id is captured because another pick may start, or this one be abandoned, before the
    // queued call runs; the failure then must not reach the newer pick.
    const std::uint64_t id = request_->id;
    QMetaObject::invokeMethod(
        this,
        [this, id, why] {
            if (IsCurrent(id))
                Fail(why);
        },
        Qt::QueuedConnection);
}

} // namespace lumivik

#include "pick/magnifier.h"

#include <utility>
#include <vector>

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "colour/colour_codes.h"
#include "colour/packed_colour.h"
#include "pick/accessible_magnifier.h"
#include "pick/magnifier_placement.h"

namespace lumivik {

namespace {

constexpr int Border = 1;
constexpr int CaptionHeight = 18;
constexpr int GridSide = Border + Magnifier::Span * Magnifier::CellSize + Border;

const QColor GridColour(0x30, 0x30, 0x30);
const QColor CaptionColour(0xF0, 0xF0, 0xF0);

// A pixel read is always a plain colour; taken apart by its bytes, nothing here can throw into
// the painting.
QColor ToQColor(PackedColour colour) {
    const Channels c = ChannelBytes(colour);
    return QColor(c.red, c.green, c.blue);
}

// The monitors in device pixels, each with the toolkit's mapping of it.
std::vector<MagnifierMonitor> Monitors(ScreenReader* reader) {
    std::vector<ToolkitScreen> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back({screen->geometry(), screen->devicePixelRatio()});
    return MatchMonitors(reader ? reader->Monitors() : std::vector<ScreenRect>{}, screens);
}

} // namespace

Magnifier::Magnifier(QWidget* owner, ScreenReader* screen)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint),
      screen_(screen) {
    setObjectName(QStringLiteral("magnifier"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(GridSide, GridSide + CaptionHeight);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    if (owner)
        owner->installEventFilter(this);
    InstallAccessibleMagnifier();
}

bool Magnifier::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Hide)
        hide();
    return false;
}

void Magnifier::Follow(const ScreenArea& area) {
    if (parentWidget() && !parentWidget()->isVisible()) {
        hide();
        return;
    }
    const bool shown = isVisible();
    if (shown && area == area_) {
        TellAtRest();
        return;
    }
    // A new text beneath, or a new pick, starts a rest of its own.
    if (!shown || CentreOf(area) != CentreOf(area_)) {
        restingSince_.start();
        told_ = false;
    }
    const bool moved = !shown || area.origin != area_.origin;
    area_ = area;
    if (moved)
        Place();
    setWindowTitle(Caption());
    update();
    show();
    TellAtRest();
}

// A notification shown is what a screen reader speaks: one for each rest of the pointer (or of
// the pixel under it), none while the text keeps changing. Asked on every tick, it compares two
// numbers and builds no text.
void Magnifier::TellAtRest() {
    if (told_ || restingSince_.elapsed() < RestMilliseconds)
        return;
    told_ = true;
    if (!QAccessible::isActive())
        return;
    // The name first: a reader keeps names it has seen and would speak the old one.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

Magnifier::Centre Magnifier::CentreOf(const ScreenArea& area) {
    return {{area.origin.x + Radius, area.origin.y + Radius}, area.At(Radius, Radius)};
}

QString Magnifier::Caption() const {
    const Centre centre = CentreOf(area_);
    const QString position = QStringLiteral("%1, %2").arg(centre.place.x).arg(centre.place.y);
    if (centre.colour == InvalidColour)
        return position;
    return position + QStringLiteral("  ") +
           QString::fromStdString(HexCodeText(HexCode(ChannelBytes(centre.colour))));
}

// Placed in the device pixels of the monitor under the pointer, as the display server counts
// them: the toolkit's logical screens, scaled back, can miss a monitor's last row or column.
void Magnifier::Place() {
    const std::vector<MagnifierMonitor> monitors = Monitors(screen_);
    if (monitors.empty())
        return;
    const QPoint pointer(area_.origin.x + Radius, area_.origin.y + Radius);
    move(MagnifierPlace(pointer, size(), monitors[MonitorFor(pointer, monitors)]));
}

// Each pixel fills its cell but for the cell's top and left line, which are the grid: so the
// inside of a cell is exactly the pixel's colour. Pixels that could not be read are hatched.
void Magnifier::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), GridColour);
    const int cell = CellSize;
    for (int row = 0; row < Span; ++row) {
        for (int column = 0; column < Span; ++column) {
            const QRect inside(Border + column * cell + 1, Border + row * cell + 1, cell - 1,
                               cell - 1);
            const PackedColour colour = area_.At(column, row);
            if (colour == InvalidColour)
                painter.fillRect(inside, QBrush(QColor(0x80, 0x80, 0x80), Qt::BDiagPattern));
            else
                painter.fillRect(inside, ToQColor(colour));
        }
    }
    // The centre cell outlined in white on its grid line and black just outside it, so that the
    // outline shows on any colour and leaves the cell's inside alone.
    const QRect centre(Border + Radius * cell, Border + Radius * cell, cell + 1, cell + 1);
    painter.setPen(Qt::NoPen);
    const std::pair<int, QColor> rings[] = {{0, QColor(Qt::white)}, {1, QColor(Qt::black)}};
    for (const auto& [grow, colour] : rings) {
        const QRect ring = centre.adjusted(-grow, -grow, grow, grow);
        const QRect inner = ring.adjusted(1, 1, -1, -1);
        painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), colour);
        painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), colour);
        painter.fillRect(QRect(ring.left(), inner.top(), 1, inner.height()), colour);
        painter.fillRect(QRect(ring.right(), inner.top(), 1, inner.height()), colour);
    }
    painter.setPen(CaptionColour);
    painter.drawText(QRect(0, GridSide, width(), CaptionHeight), Qt::AlignCenter, Caption());
}

} // namespace lumivik

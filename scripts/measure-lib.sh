# shellcheck shell=bash
# Shared by the measuring scripts: a private X server and session bus that are gone when the
# script ends, the floor program that Lumivik is measured against, CPU time from /proc and the
# summary of several rounds. Source it; then call measure_begin.

MEASURE_TMP=""
MEASURE_XVFB=""
MEASURE_BUS=""

measure_cleanup() {
    local status=$?
    if [[ -n ${MEASURE_PIDS:-} ]]; then
        # shellcheck disable=SC2086
        kill $MEASURE_PIDS 2>/dev/null || true
    fi
    [[ -n $MEASURE_BUS ]] && kill "$MEASURE_BUS" 2>/dev/null
    [[ -n $MEASURE_XVFB ]] && kill "$MEASURE_XVFB" 2>/dev/null
    [[ -n $MEASURE_BUS ]] && wait "$MEASURE_BUS" 2>/dev/null
    [[ -n $MEASURE_XVFB ]] && wait "$MEASURE_XVFB" 2>/dev/null
    [[ -n $MEASURE_TMP ]] && rm -rf "$MEASURE_TMP"
    return "$status"
}

# A private Xvfb (1280 x 1024, 24 bits, no window manager) and a private session bus. Without a
# bus, Qt's accessibility code would autolaunch one per display and leave it running. The bus
# activates no services, so nothing else is started behind the script's back.
measure_begin() {
    MEASURE_TMP=$(mktemp -d)
    trap measure_cleanup EXIT
    trap 'exit 130' INT TERM
    export XDG_RUNTIME_DIR=$MEASURE_TMP/runtime XDG_CONFIG_HOME=$MEASURE_TMP/config
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    mkdir -p "$XDG_CONFIG_HOME"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE SESSION_MANAGER

    # shellcheck source=tests/e2e/xvfb.sh
    source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xvfb.sh"
    # shellcheck source=tests/e2e/private_bus.sh
    source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/private_bus.sh"
    if ! start_xvfb "$MEASURE_TMP/xvfb.log"; then
        cat "$MEASURE_TMP/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        exit 1
    fi
    MEASURE_XVFB=$XVFB_PID

    start_private_bus "$MEASURE_TMP" || { echo "the session bus did not start" >&2 && exit 1; }
    MEASURE_BUS=$BUS_PID
}

# User plus system time of a process, all its threads, in nanoseconds.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'
}

# The floor: what Qt 6 itself costs for a window of Lumivik's size (569 x 345) with 60 children
# that draw text. With --slider it also has a focused scroll bar where Lumivik has its red
# slider (Escape prints its value and quits); with --reader it reads the pixel under the
# pointer every 10 ms, as Lumivik's armed picker does, on an X connection of its own, and shows
# it as the back colour of its first label when it changes.
measure_build_floor() {
    cat >"$MEASURE_TMP/floor.cpp" <<'CPP'
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <xcb/xcb.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
class EscapeQuits : public QObject {
public:
    explicit EscapeQuits(QScrollBar* bar) : bar_(bar) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            std::printf("%d\n", bar_->value());
            std::fflush(stdout);
            QCoreApplication::quit();
            return true;
        }
        return false;
    }
    QScrollBar* bar_;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool slider = false, reader = false;
    for (int i = 1; i < argc; ++i) {
        slider |= std::strcmp(argv[i], "--slider") == 0;
        reader |= std::strcmp(argv[i], "--reader") == 0;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setFixedSize(569, 345);
    for (int i = 0; i < 60; ++i) {
        auto* label = new QLabel(QStringLiteral("Röd %1").arg(i), &window);
        label->setGeometry(i % 10 * 56 + 4, 40 + i / 10 * 50, 50, 20);
    }
    QScrollBar* bar = nullptr;
    if (slider) {
        bar = new QScrollBar(Qt::Horizontal, &window);
        bar->setGeometry(8, 16, 241, 17);
        bar->setRange(0, 255);
        bar->setPageStep(10);
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setFocus();
        app.installEventFilter(new EscapeQuits(bar));
    }
    QTimer timer;
    xcb_connection_t* own = nullptr;
    xcb_window_t root = 0;
    if (reader) {
        own = xcb_connect(nullptr, nullptr);
        root = xcb_setup_roots_iterator(xcb_get_setup(own)).data->root;
        auto* swatch = window.findChild<QLabel*>();
        swatch->setAutoFillBackground(true);
        QObject::connect(&timer, &QTimer::timeout, &timer, [&, swatch] {
            auto* p = xcb_query_pointer_reply(own, xcb_query_pointer(own, root), nullptr);
            if (!p)
                return;
            auto* image = xcb_get_image_reply(
                own, xcb_get_image(own, XCB_IMAGE_FORMAT_Z_PIXMAP, root, p->root_x, p->root_y, 1,
                                   1, ~0u), nullptr);
            std::free(p);
            if (!image)
                return;
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, xcb_get_image_data(image), 4);
            std::free(image);
            const QColor colour = QColor::fromRgb(pixel & 0xFFFFFF);
            if (swatch->palette().color(QPalette::Window) != colour) {
                QPalette palette = swatch->palette();
                palette.setColor(QPalette::Window, colour);
                swatch->setPalette(palette);
            }
        });
        timer.start(10);
    }
    window.show();
    const int status = app.exec();
    if (own)
        xcb_disconnect(own);
    return status;
}
CPP
    # shellcheck disable=SC2046
    g++ -std=c++20 -O2 -fPIC -o "$MEASURE_TMP/floor" "$MEASURE_TMP/floor.cpp" \
        $(pkg-config --cflags --libs Qt6Widgets xcb)
}

# Waits for a visible window with this title and prints its id.
measure_wait_window() {
    local title=$1 win=""
    for _ in $(seq 100); do
        win=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1 || true)
        [[ -n $win ]] && break
        sleep 0.1
    done
    [[ -n $win ]] || { echo "the window '$title' did not appear" >&2 && exit 1; }
    echo "$win"
}

# "median (min to max)" of the numbers on standard input, with the given printf format.
summary() {
    local format=${1:-%.2f}
    sort -g | awk -v f="$format" '{ v[NR] = $1 } END {
        if (!NR) { print "n/a"; exit }
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf f " (" f " to " f ")", m, v[1], v[NR] }'
}

# The median alone.
median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (!NR) { print 0; exit }
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

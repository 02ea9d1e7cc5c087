#include "platform/qt/qt_clipboard.h"
#include "platform/reports.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWindow>

#include <QtGlobal>

#include <utility>

namespace lumivik {

namespace {

bool Write(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    // On X11 the text is served by the owner of the selection; not owning it means another
    // program holds the clipboard and nothing was copied. Other platforms do not report it.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return clipboard->ownsClipboard();
    return true;
}

} // namespace

QtClipboard::QtClipboard(Writes writes, std::chrono::milliseconds patience) : writes_(writes) {
    giveUp_.setSingleShot(true);
    giveUp_.setInterval(patience);
    QObject::connect(&giveUp_, &QTimer::timeout, &context_, [this] {
        held_.reset();
        qCWarning(Reports,
                  "the clipboard may not hold the new code: it was written while Lumivik "
                  "had no keyboard, which some desktops refuse, and the keyboard did not return");
    });
    if (writes_ == Writes::WithKeyboardFocus)
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &context_,
                         [this] { WriteHeld(); });
}

bool QtClipboard::SetText(const QString& text) {
    held_.reset();
    giveUp_.stop();
    // Some desktops take it anyway (or there is no keyboard on the seat at all); the others get
    // it again when the keyboard is back, soon enough not to overwrite a later copy elsewhere.
    if (writes_ == Writes::WithKeyboardFocus && !QGuiApplication::focusWindow()) {
        held_ = text;
        giveUp_.start();
    }
    return Write(text);
}

void QtClipboard::WriteHeld() {
    if (!held_ || !QGuiApplication::focusWindow())
        return;
    giveUp_.stop();
    const QString text = *std::exchange(held_, std::nullopt);
    if (!Write(text))
        qCWarning(Reports, "the clipboard could not be written");
}

} // namespace lumivik

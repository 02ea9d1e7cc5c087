#include "platform/qt/qt_clipboard.h"

#include <utility>

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWindow>
#include <QtGlobal>

#include "platform/reports.h"

namespace lumivik {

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
    // Only a text changed in place has an owner change left to announce.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (writes_ == Writes::InPlace && dispatcher)
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &context_,
                         [this] { Announce(); });
}

bool QtClipboard::Write(const QString& text) {
    if (writes_ != Writes::InPlace) {
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        return true;
    }
    if (served_ && QGuiApplication::clipboard()->ownsClipboard()) {
        served_->setText(text);
        announce_ = true;
        return true;
    }
    return Take(text);
}

bool QtClipboard::Take(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    data->setText(text);
    served_ = data;
    announce_ = false;
    clipboard->setMimeData(data, QClipboard::Clipboard);
    // The text is served by the owner of the selection; not owning it means another program
    // holds the clipboard and nothing was copied.
    return clipboard->ownsClipboard();
}

// Taking the clipboard anew with the same text: a reader gets what it got before, a manager
// that keeps a history hears of the newest code.
void QtClipboard::Announce() {
    if (!announce_)
        return;
    announce_ = false;
    if (served_)
        Take(served_->text());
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

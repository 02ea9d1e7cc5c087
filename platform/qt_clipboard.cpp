#include "platform/qt_clipboard.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace lumivik {

namespace {

bool OnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

QtClipboard::QtClipboard() {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &context_,
                         [this] { Announce(); });
}

bool QtClipboard::SetText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (served_ && clipboard->ownsClipboard()) {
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
    // On X11 the text is served by the owner of the selection; not owning it means another
    // program holds the clipboard and nothing was copied. Other platforms do not report it.
    return !OnX11() || clipboard->ownsClipboard();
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

} // namespace lumivik

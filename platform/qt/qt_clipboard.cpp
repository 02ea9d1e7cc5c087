#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lumivik {

bool QtClipboard::SetText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    // On X11 the text is served by the owner of the selection; not owning it means another
    // program holds the clipboard and nothing was copied. Other platforms do not report it.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return clipboard->ownsClipboard();
    return true;
}

} // namespace lumivik

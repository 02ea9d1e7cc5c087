/*
 * Reads the text of the clipboard or the selection through Qt, or gives a message when there is
 * none.
 */
#include "platform/qt/qt_clipboard_reader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace lumivik {

PastedText QtClipboardReader::TextToPaste(qsizetype maxCharacters, PasteSource source) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(
        source == PasteSource::Selection ? QClipboard::Selection : QClipboard::Clipboard);
    if (!data || !data->hasText())
        return {std::nullopt, QStringLiteral("the clipboard holds no text")};
    // Shorter text comes back whole; with a limit of 5, "#ff8800" becomes "#ff88".
    return {data->text().left(maxCharacters), {}};
}

} // namespace lumivik

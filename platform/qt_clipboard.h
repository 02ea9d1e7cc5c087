#pragma once

#include "platform/clipboard.h"

#include <QObject>
#include <QPointer>

class QMimeData;

namespace lumivik {

// The system clipboard through QClipboard. While the program still owns the clipboard, a new
// text only replaces the text it serves, at once and without a word to the window system; the
// change of owner that clipboard managers watch for is announced once the event loop has
// nothing left to do, so a burst of colours costs one announcement and not one each.
class QtClipboard : public Clipboard {
public:
    QtClipboard();
    bool SetText(const QString& text) override;

private:
    bool Take(const QString& text);
    void Announce();

    QObject context_;
    // What the clipboard serves while the program owns it; Qt deletes it when another program
    // takes the clipboard.
    QPointer<QMimeData> served_;
    bool announce_ = false;
};

} // namespace lumivik

#pragma once

#include "platform/clipboard.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

class QMimeData;

namespace lumivik {

// The system clipboard through QClipboard. While the program still owns the clipboard, a new
// text only replaces the text it serves, at once and without a word to the window system; the
// change of owner that clipboard managers watch for is announced once the event loop has
// nothing left to do, so a burst of colours costs one announcement and not one each.
class QtClipboard : public Clipboard {
public:
    // On Wayland a desktop may take the clipboard only from the program whose window has the
    // keyboard: a text written while another has it (the desktop's own colour picker, say) is
    // written again when a window of the program has it back, and reported if that does not
    // happen within the patience.
    enum class Writes { Anytime, WithKeyboardFocus };
    explicit QtClipboard(Writes writes = Writes::Anytime,
                         std::chrono::milliseconds patience = std::chrono::seconds(3));

    bool SetText(const QString& text) override;

private:
    bool Write(const QString& text);
    bool Take(const QString& text);
    void Announce();
    void WriteHeld();

    Writes writes_;
    std::optional<QString> held_;
    QObject context_;
    QTimer giveUp_;
    // What the clipboard serves while the program owns it; Qt deletes it when another program
    // takes the clipboard.
    QPointer<QMimeData> served_;
    bool announce_ = false;
};

} // namespace lumivik

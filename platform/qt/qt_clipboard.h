#pragma once

#include <chrono>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "platform/clipboard.h"

class QMimeData;

namespace lumivik {

// The system clipboard through QClipboard.
class QtClipboard : public Clipboard {
public:
    enum class Writes {
        // On X11 the program serves the clipboard itself: while it still owns it, a new text only
        // replaces the text it serves, at once and without a word to the window system; the
        // change of owner that clipboard managers watch for is announced once the event loop has
        // nothing left to do, so a burst of colours costs one announcement and not one each.
        InPlace,
        // Elsewhere the desktop keeps the offer it was given and may refuse a new one, so every
        // text is a new offer, made as Qt makes it.
        Anytime,
        // As Anytime, but a Wayland desktop may take the clipboard only from the program whose
        // window has the keyboard: a text written while another has it (the desktop's own colour
        // picker, say) is written again when a window of the program has it back, and reported
        // if that does not happen within the patience.
        WithKeyboardFocus,
    };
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

#pragma once

#include "platform/clipboard.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

namespace lumivik {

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
    void WriteHeld();

    Writes writes_;
    std::optional<QString> held_;
    QObject context_;
    QTimer giveUp_;
};

} // namespace lumivik

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace lumivik {

// A question to the user in a modal box over the window, answered with one of a few buttons.
class QuestionBox {
public:
    virtual ~QuestionBox() = default;
    // Waits for the answer while the event loop goes on, and gives the index of the button
    // chosen; the first is the default. A box closed without a choice, or ended by Dismiss,
    // gives the last.
    virtual int Ask(QWidget* parent, const QString& text, const QString& details,
                    const QStringList& answers) = 0;
    // Ends the open question, if any, as if the last button had been chosen.
    virtual void Dismiss() = 0;
};

} // namespace lumivik

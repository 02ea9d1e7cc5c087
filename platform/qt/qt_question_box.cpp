/*
 * Asks a question in a modal box and returns the index of the answer. Ask blocks in exec, whose
 * event loop lets Dismiss reach the box through the shared pointer.
 */
#include "platform/qt/qt_question_box.h"

#include <QAbstractButton>
#include <QList>
#include <QMessageBox>
#include <QPushButton>

namespace lumivik {

int QtQuestionBox::Ask(QWidget* parent, const QString& text, const QString& details,
                       const QStringList& answers) {
    QMessageBox box(QMessageBox::Warning, parent ? parent->windowTitle() : QString(), text,
                    QMessageBox::NoButton, parent);
    box.setInformativeText(details);
    QList<QAbstractButton*> buttons;
    for (const QString& answer : answers)
        buttons.append(box.addButton(answer, QMessageBox::AcceptRole));
    // Without answers nothing is shown, and front and back below would have no element to return.
    if (buttons.isEmpty())
        return -1;
    box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    box.setEscapeButton(buttons.back());
    open_ = &box;
    box.exec();
    open_ = nullptr;
    const auto chosen = static_cast<int>(buttons.indexOf(box.clickedButton()));
    // A box closed without a click, as by Dismiss, counts as the last answer: with three answers,
    // indexOf gives -1 and the result is 2.
    return chosen < 0 ? static_cast<int>(buttons.size()) - 1 : chosen;
}

void QtQuestionBox::Dismiss() {
    if (open_)
        open_->reject();
}

} // namespace lumivik

#pragma once

#include <QPointer>

#include "platform/question_box.h"

class QMessageBox;

namespace lumivik {

// A QMessageBox with a warning icon and the parent window's title.
class QtQuestionBox : public QuestionBox {
public:
    int Ask(QWidget* parent, const QString& text, const QString& details,
            const QStringList& answers) override;
    void Dismiss() override;

private:
    QPointer<QMessageBox> open_;
};

} // namespace lumivik

#pragma once

#include <cstring>

#include <QStringList>

#include "platform/reports.h"

namespace lumivik {

// Catches the lines reported through the program's report category, in place of standard
// error; every other message goes on to the handler that was there before. The one that
// listened last catches.
class CaughtReports {
public:
    CaughtReports() { Listen(); }
    ~CaughtReports() {
        if (current_ != this)
            return;
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    CaughtReports(const CaughtReports&) = delete;
    CaughtReports& operator=(const CaughtReports&) = delete;

    // Catches from now on. A test runner installs its own handler when it starts, after the
    // fixtures that are members of the test object were made, so they listen again in each test.
    void Listen() {
        const QtMessageHandler before = qInstallMessageHandler(&Catch);
        if (before != &Catch)
            previous_ = before;
        current_ = this;
    }

    QStringList lines;

private:
    static void Catch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (current_ && context.category &&
            std::strcmp(context.category, Reports().categoryName()) == 0) {
            current_->lines.append(message);
            return;
        }
        previous_(type, context, message);
    }

    static inline CaughtReports* current_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
};

} // namespace lumivik

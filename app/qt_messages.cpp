#include "app/qt_messages.h"

#include <cstdlib>

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include "platform/reports.h"

namespace lumivik {

namespace {

QtMessageHandler standardHandler = nullptr;
bool qtStarting = true;

bool IsRuntimeFolderNote(const QMessageLogContext& context, const QString& message) {
    return qstrcmp(context.category, "default") == 0 &&
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

// Qt ends with an abort when its display cannot be opened; end plainly instead. A message
// handler cannot log itself, so it hands the report to the standard handler as the report
// category would.
void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsRuntimeFolderNote(context, message))
        return;
    if (type != QtFatalMsg || !qtStarting) {
        standardHandler(type, context, message);
        return;
    }
    if (Reports().isCriticalEnabled()) {
        const QMessageLogContext reports(nullptr, 0, nullptr, Reports().categoryName());
        const QString display = qEnvironmentVariable("DISPLAY");
        standardHandler(QtCriticalMsg, reports,
                        QStringLiteral("cannot open the display") +
                            (display.isEmpty() ? QString() : QLatin1Char(' ') + display));
    }
    std::_Exit(2);
}

} // namespace

void InstallQtMessageHandler() {
    standardHandler = qInstallMessageHandler(HandleQtMessage);
}

void QtHasStarted() {
    qtStarting = false;
}

void KeepQtQuietOnTheCommandLine() {
    QLoggingCategory::setFilterRules(QStringLiteral("*=false\n") +
                                     QLatin1String(Reports().categoryName()) +
                                     QStringLiteral("=true"));
}

} // namespace lumivik

/*
 * Converts the program's UTF-8 text to the local 8-bit encoding, writes it, and reports a failure
 * as a critical message in the report category.
 */
#include "app/standard_output.h"

#include <QString>

#include "app/standard_streams.h"
#include "platform/reports.h"

namespace lumivik {

bool PrintStandardOutput(const std::string& text) {
    const QString why = WriteStandardOutput(QString::fromStdString(text).toLocal8Bit());
    if (!why.isEmpty())
        qCCritical(Reports).noquote()
            << QStringLiteral("the output could not be written to standard output: ") + why;
    return why.isEmpty();
}

} // namespace lumivik

/*
 * Reads a whole file through FileReplacement::Examine and turns each outcome into either its
 * content or a reason fit to show the user.
 */
#include "app/input_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "settings/file_replacement.h"

namespace lumivik {

namespace {

// 1,048,576 bytes; the message for TooLarge spells this limit out, so the two must change
// together.
constexpr qint64 LargestFile = 1 << 20;

InputFile Problem(const QString& why) {
    return {{}, why};
}

} // namespace

InputFile ReadInputFile(const QString& fileName) {
    ExaminedFile file = FileReplacement::Examine(fileName, LargestFile);
    switch (file.kind) {
    case ExaminedFile::Regular:
        return {std::move(file.content), {}};
    case ExaminedFile::Missing:
        return Problem(QString::fromLocal8Bit(std::strerror(ENOENT)));
    case ExaminedFile::TooLarge:
        return Problem(QStringLiteral("it is larger than 1 MiB"));
    case ExaminedFile::NotRegular:
    case ExaminedFile::Unreadable:
        break;
    }
    return Problem(file.why);
}

} // namespace lumivik

#include "app/input_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace lumivik {

namespace {

constexpr qint64 LargestFile = 1 << 20;

InputFile Problem(const QString& why) {
    return {{}, why};
}

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether what is under the name, or open, is a file to read.
QString Refusal(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("it is a folder");
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("it is not a regular file");
    if (info.st_size > LargestFile)
        return QStringLiteral("it is larger than 1 MiB");
    return {};
}

} // namespace

InputFile ReadInputFile(const QString& fileName) {
    const QByteArray encoded = QFile::encodeName(fileName);
    struct stat info {};
    // Looked at before opening: opening a FIFO would wait for a writer.
    if (::stat(encoded.constData(), &info) != 0)
        return Problem(ErrorText(errno));
    if (const QString refusal = Refusal(info); !refusal.isEmpty())
        return Problem(refusal);
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Problem(ErrorText(errno));
    // It may have been replaced since the look: what is open now counts.
    if (::fstat(fd, &info) != 0 || !Refusal(info).isEmpty()) {
        const QString refusal = Refusal(info);
        ::close(fd);
        return Problem(refusal.isEmpty() ? ErrorText(errno) : refusal);
    }
    QFile reader;
    if (!reader.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Problem(reader.errorString());
    }
    InputFile file;
    file.content = reader.read(LargestFile + 1);
    if (reader.error() != QFileDevice::NoError)
        return Problem(reader.errorString());
    if (file.content.size() > LargestFile)
        return Problem(QStringLiteral("it is larger than 1 MiB"));
    return file;
}

} // namespace lumivik

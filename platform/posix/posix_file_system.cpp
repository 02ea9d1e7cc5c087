/*
 * Examines, creates, links and replaces files through POSIX calls, with names turned into the
 * system's encoding first. The checks and writes that report by text return an empty string for
 * success and the error's text otherwise. A file can be swapped whole by writing a new one beside
 * it and renaming that over the target; TargetOf gives the name behind any links, as a rename onto
 * a link would replace the link itself.
 */
#include "platform/file_system.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumivik::file_system {

namespace {

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray Encoded(const QString& fileName) {
    return QFile::encodeName(fileName);
}

} // namespace

QString UserSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

ExaminedFile Examine(const QString& fileName, qint64 largest) {
    ExaminedFile file;
    struct stat info {};
    if (::stat(Encoded(fileName).constData(), &info) != 0) {
        if (errno != ENOENT)
            return {ExaminedFile::Unreadable, {}, 0, ErrorText(errno)};
        // A missing file, or a link that leads nowhere, is no error: the result keeps its defaults
        // and has no error text.
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        return {ExaminedFile::NotRegular,
                {},
                0,
                S_ISDIR(info.st_mode) ? QStringLiteral("it is a folder")
                                      : QStringLiteral("it is not a regular file")};
    }
    if (info.st_size > largest)
        return {ExaminedFile::TooLarge, {}, info.st_mode, {}};
    // The name may have come to mean something else since stat: O_NONBLOCK keeps a FIFO from
    // blocking the open, and O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd =
        ::open(Encoded(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {ExaminedFile::Unreadable, {}, 0, ErrorText(errno)};
    // Replaced since the look: what is open now counts.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > largest) {
        ::close(fd);
        return Examine(fileName, largest);
    }
    QFile reader;
    if (!reader.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {ExaminedFile::Unreadable, {}, 0, reader.errorString()};
    // One byte over the limit is asked for, to notice a file that grew after fstat: with a limit
    // of 100, 100 bytes pass and 101 mean too large.
    file.content = reader.read(largest + 1);
    if (reader.error() != QFileDevice::NoError)
        return {ExaminedFile::Unreadable, {}, 0, reader.errorString()};
    if (file.content.size() > largest)
        return {ExaminedFile::TooLarge, {}, info.st_mode, {}};
    file.kind = ExaminedFile::Regular;
    file.mode = info.st_mode;
    return file;
}

FileIdentity IdentityOf(const QString& fileName) {
    struct stat info {};
    if (::stat(Encoded(fileName).constData(), &info) != 0)
        return {};
    // Whole seconds and nanoseconds become one number, so 2 s and 5 ns give 2000000005 and two
    // writes within one second can still differ.
    return {true, info.st_dev, info.st_ino, info.st_size,
            std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec};
}

QString TargetOf(const QString& fileName) {
    // As many links as the system follows in one path.
    constexpr int MostLinks = 40;
    QString name = QFileInfo(fileName).absoluteFilePath();
    for (int links = 0; links < MostLinks; ++links) {
        QByteArray linked(PATH_MAX, '\0');
        const ssize_t length = ::readlink(Encoded(name).constData(), linked.data(),
                                          static_cast<size_t>(linked.size()));
        // readlink fails on a name that is no link or does not exist, which ends the chain. A
        // result that fills the buffer may be cut short, so it is not followed.
        if (length < 0 || length >= linked.size())
            return name;
        linked.truncate(length);
        // A relative link is read from its own folder; its ".." is left to the system, which
        // knows where a linked folder leads.
        const QString next = QFile::decodeName(linked);
        // From /a/b/link, a link to ../c gives /a/b/../c.
        name = next.startsWith(QLatin1Char('/'))
                   ? next
                   : name.left(name.lastIndexOf(QLatin1Char('/')) + 1) + next;
    }
    // A loop: the name as given, which examining then finds unreadable.
    return fileName;
}

// The room is reserved in an unnamed file of the same folder, and given back at once.
QString MissingRoom(const QString& folder, qint64 bytes) {
    const QByteArray path = Encoded(folder);
    int fd = ::open(path.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    // Kernels and file systems that lack O_TMPFILE answer with different errors; others, such as a
    // missing folder, go straight to the report below.
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: a named one, removed at once.
        QByteArray name = path + "/.Lumivik-room-XXXXXX";
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0)
            ::unlink(name.constData());
    }
    if (fd < 0) {
        return errno == ENOENT ? QStringLiteral("the folder %1 does not exist").arg(folder)
                               : ErrorText(errno);
    }
    // posix_fallocate returns its error and leaves errno alone, so closing the descriptor cannot
    // disturb it.
    const int error = ::posix_fallocate(fd, 0, bytes);
    ::close(fd);
    return error == 0 ? QString() : ErrorText(error);
}

qint64 BlockSize(const QString& folder) {
    struct statvfs info {};
    return ::statvfs(Encoded(folder).constData(), &info) == 0 && info.f_bsize > 0
               ? static_cast<qint64>(info.f_bsize)
               : 4096;
}

QString NotWritable(const QString& fileName) {
    return ::access(Encoded(fileName).constData(), W_OK) == 0 ? QString() : ErrorText(errno);
}

QString WriteNewFile(const QString& fileName, const QByteArray& content,
                     std::optional<Permissions> permissions) {
    // O_EXCL makes the open fail if the name exists, even as a dangling link, so nothing is
    // overwritten. Without given permissions, 0666 less the umask applies.
    const int fd =
        ::open(Encoded(fileName).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return ErrorText(errno);
    // fchmod ignores the umask. The mask drops the file type bits, and the owner can always read
    // and write: 0100444 becomes 0644.
    if (permissions && ::fchmod(fd, (*permissions & 07777) | S_IRUSR | S_IWUSR) != 0) {
        const int error = errno;
        ::close(fd);
        return ErrorText(error);
    }
    qint64 written = 0;
    // write may take only part of the content, so each round goes on from what is already written.
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + written,
                                  static_cast<size_t>(content.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of nothing sets no errno; it counts as a full disk, which also keeps the
            // loop from running forever.
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return ErrorText(error);
        }
        written += n;
    }
    ::close(fd);
    return {};
}

// link fails when the new name exists, so of several programs adding the same name only one
// succeeds.
QString AddName(const QString& existing, const QString& newName) {
    return ::link(Encoded(existing).constData(), Encoded(newName).constData()) == 0
               ? QString()
               : ErrorText(errno);
}

bool ProcessEnded(qint64 process) {
    // Signal 0 only checks that the process exists. EPERM means it runs under another user, so
    // only ESRCH counts as ended. Zero and negative numbers would address process groups and never
    // reach kill.
    return process <= 0 || (::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH);
}

QString Replace(const QString& replacement, const QString& target) {
    // rename swaps the name in one step, so a reader finds the old file or the new one; both names
    // must be on the same file system.
    if (::rename(Encoded(replacement).constData(), Encoded(target).constData()) != 0)
        return ErrorText(errno);
    return {};
}

} // namespace lumivik::file_system

#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

namespace lumivik {

// The few things a safe save of a small file needs from the operating system, where the systems
// differ. Each system's build links its own implementation (platform/posix/, platform/win32/).
// Every call that can fail gives why, or an empty text.
namespace file_system {

// Permission bits as POSIX counts them; Windows keeps permissions in the folder's rights, and
// gives and takes none here.
using Permissions = std::uint32_t;

// Which file is under a name, and as of when: a replacement puts a new one there.
struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0; // nanoseconds
    bool operator==(const FileIdentity&) const = default;
};

// The file under a name, examined without opening anything that is not a regular file: a FIFO
// would block an open for as long as nobody writes into it.
struct ExaminedFile {
    enum Kind { Missing, Regular, TooLarge, NotRegular, Unreadable } kind = Missing;
    QByteArray content; // Regular only
    Permissions mode = 0;
    QString why; // Unreadable, NotRegular
};

// The folder QSettings keeps a user's INI files in, below which each organisation has its own.
QString UserSettingsFolder();
// The file at most largest bytes long, read whole; a link is followed.
ExaminedFile Examine(const QString& fileName, qint64 largest);
FileIdentity IdentityOf(const QString& fileName);
// The file that a replacement under the name replaces: where the name is a link (or a chain of
// them), the file it names, also one that is not there yet, so the link stays.
QString TargetOf(const QString& fileName);
// Why the folder lacks room for so many more bytes.
QString MissingRoom(const QString& folder, qint64 bytes);
// The size the folder's disk gives out room in.
qint64 BlockSize(const QString& folder);
// Why the file that is there may not be written.
QString NotWritable(const QString& fileName);
// Makes a new file that no other has the name of, with the bytes; with the permissions given, or
// with those a new file gets.
QString WriteNewFile(const QString& fileName, const QByteArray& content,
                     std::optional<Permissions> permissions);
// A second name for the same file, where the file system has them.
QString AddName(const QString& existing, const QString& newName);
// Whether the process of this machine that a lock file names has ended.
bool ProcessEnded(qint64 process);
// Puts the file replacement in place of target in one step: a reader sees the old file or the
// new one, whole. Where another program holds the target open so that it cannot be replaced
// (Windows), it is asked again for a moment before the refusal.
QString Replace(const QString& replacement, const QString& target);

} // namespace file_system

} // namespace lumivik

#include "settings/qsettings_store.h"

#include "settings/settings_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace lumivik {

namespace {

const QString Organisation = QStringLiteral("Lumivik");
constexpr qint64 LargestFile = 1 << 20;

// Where QSettings keeps an application's file in user scope on this system.
QString FileName(const QString& application) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + Organisation + QLatin1Char('/') + application +
           QStringLiteral(".ini");
}

QString Path(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void Refuse(const QString& fileName, const QString& why) {
    throw SettingsStoreError(QStringLiteral("the settings could not be written to %1 (%2)")
                                 .arg(fileName, why)
                                 .toStdString());
}

QByteArray Encoded(const QString& fileName) {
    return QFile::encodeName(fileName);
}

// The file under a name, examined without opening anything that is not a regular file: a FIFO
// would block an open for as long as nobody writes into it.
struct Examined {
    enum Kind { Missing, Regular, TooLarge, NotRegular, Unreadable } kind = Missing;
    QByteArray content; // Regular only
    mode_t mode = 0;
    QString why; // Unreadable, NotRegular
};

Examined Examine(const QString& fileName) {
    Examined file;
    struct stat info {};
    if (::stat(Encoded(fileName).constData(), &info) != 0) {
        if (errno != ENOENT)
            return {Examined::Unreadable, {}, 0, ErrorText(errno)};
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        return {Examined::NotRegular,
                {},
                0,
                S_ISDIR(info.st_mode) ? QStringLiteral("it is a folder")
                                      : QStringLiteral("it is not a regular file")};
    }
    if (info.st_size > LargestFile)
        return {Examined::TooLarge, {}, info.st_mode, {}};
    const int fd =
        ::open(Encoded(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {Examined::Unreadable, {}, 0, ErrorText(errno)};
    // Replaced since the look: what is open now counts.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > LargestFile) {
        ::close(fd);
        return Examine(fileName);
    }
    QFile reader;
    if (!reader.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {Examined::Unreadable, {}, 0, reader.errorString()};
    file.content = reader.read(LargestFile + 1);
    if (reader.error() != QFileDevice::NoError)
        return {Examined::Unreadable, {}, 0, reader.errorString()};
    if (file.content.size() > LargestFile)
        return {Examined::TooLarge, {}, info.st_mode, {}};
    file.kind = Examined::Regular;
    file.mode = info.st_mode;
    return file;
}

// A new file beside the settings file, for this process alone, hidden.
QString ScratchName(const QString& fileName, const char* what) {
    static std::atomic<int> counter = 0;
    const QFileInfo info(fileName);
    return info.absolutePath() + QStringLiteral("/.%1.%2-%3.%4")
                                     .arg(info.fileName())
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(++counter)
                                     .arg(QLatin1String(what));
}

// Scratch files of earlier saves that were cut off; only the holder of the lock saves.
void RemoveLeftovers(const QString& fileName) {
    const QFileInfo info(fileName);
    QDir folder(info.absolutePath());
    const QStringList names =
        folder.entryList({QLatin1Char('.') + info.fileName() + QStringLiteral(".*")},
                         QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        folder.remove(name);
}

// Writes the bytes into a new file; QSettings' save of it goes through to the disk. Its permissions
// are those of the old file, or, for a first one, those QSettings gives a new file: as the umask
// has them.
QString WriteNew(const QString& fileName, const QByteArray& content,
                 std::optional<mode_t> oldMode) {
    const int fd =
        ::open(Encoded(fileName).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return ErrorText(errno);
    if (oldMode && ::fchmod(fd, (*oldMode & 07777) | S_IRUSR | S_IWUSR) != 0) {
        const int error = errno;
        ::close(fd);
        return ErrorText(error);
    }
    qint64 written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + written,
                                  static_cast<size_t>(content.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return ErrorText(error);
        }
        written += n;
    }
    ::close(fd);
    return {};
}

// Qt 6.4 ignores a short write when QSettings saves: on a nearly full disk sync() puts a
// cut-off or empty file in place and reports no error. So the room is reserved first, in an
// unnamed file of the same folder: where it is lacking the write is refused before anything is
// changed. Returns why the room is lacking, or nothing.
QString MissingRoom(const QString& folder, qint64 bytes) {
    const QByteArray path = Encoded(folder);
    int fd = ::open(path.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: a named one, removed at once.
        QByteArray name = path + "/.Lumivik-room-XXXXXX";
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0)
            ::unlink(name.constData());
    }
    if (fd < 0)
        return ErrorText(errno);
    const int error = ::posix_fallocate(fd, 0, bytes);
    ::close(fd);
    return error == 0 ? QString() : ErrorText(error);
}

// What a save puts on the disk besides the old file: the copy of it, the new file (the copy with
// the texts, each escaped to at most six bytes a byte) and QSettings' lock file, each rounded
// up to whole blocks.
qint64 RoomFor(const QString& folder, qint64 oldSize, const QList<SettingText>& texts) {
    struct statvfs info {};
    const qint64 block = ::statvfs(Encoded(folder).constData(), &info) == 0 && info.f_bsize > 0
                             ? info.f_bsize
                             : 4096;
    qint64 added = 0;
    for (const SettingText& entry : texts)
        added += 6 * (entry.section.toUtf8().size() + entry.key.toUtf8().size() +
                      entry.text.toUtf8().size()) +
                 8;
    const auto blocks = [block](qint64 bytes) { return (bytes + block - 1) / block * block; };
    return blocks(oldSize) + blocks(oldSize + added) + block;
}

bool IsUtf8(const QByteArray& content) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    static_cast<void>(QString(decoder.decode(content)));
    return !decoder.hasError();
}

using FileIdentity = SettingsFileIdentity;

FileIdentity IdentityOf(const QString& fileName) {
    struct stat info {};
    if (::stat(Encoded(fileName).constData(), &info) != 0)
        return {};
    return {true, info.st_dev, info.st_ino, info.st_size,
            std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec};
}

// Keeps the file as it is under <file>.bak: a second name for it where the file system allows,
// a copy elsewhere.
QString KeepCopy(const QString& fileName, const QString& copyName) {
    QFile::remove(copyName);
    if (::link(Encoded(fileName).constData(), Encoded(copyName).constData()) == 0)
        return {};
    QFile original(fileName);
    if (!original.copy(copyName))
        return original.errorString();
    return {};
}

} // namespace

QSettingsStore::Loaded& QSettingsStore::Load(const QString& application) {
    if (const auto it = loaded_.find(application); it != loaded_.end())
        return it->second;
    Loaded& loaded = loaded_[application];
    const QString fileName = FileName(application);
    const Examined file = Examine(fileName);
    switch (file.kind) {
    case Examined::Missing:
        break;
    case Examined::Unreadable:
        notes_ << QStringLiteral("the settings could not be read from %1 (%2); the defaults are "
                                 "used")
                      .arg(fileName, file.why);
        break;
    case Examined::NotRegular:
        loaded.neverWrite = true;
        notes_ << QStringLiteral("the settings could not be read from %1 (%2); the defaults are "
                                 "used and nothing is saved there")
                      .arg(fileName, file.why);
        break;
    case Examined::TooLarge:
        loaded.keepBeforeWrite = true;
        notes_ << QStringLiteral("the settings file %1 is larger than 1 MiB, so this program did "
                                 "not write it; it is not loaded and the defaults are used")
                      .arg(fileName);
        break;
    case Examined::Regular: {
        loaded.identity = IdentityOf(fileName);
        QSettings settings(fileName, QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            loaded.values.insert(key, settings.value(key));
        // A file that cannot be read, or only in part, gives what it holds: FormatError is no
        // reason to give up the values QSettings did read.
        if (settings.status() == QSettings::AccessError) {
            notes_ << QStringLiteral("the settings could not be read from %1; the defaults are "
                                     "used")
                          .arg(fileName);
        }
        break;
    }
    }
    return loaded;
}

// A stored value that QSettings reads as something else than a plain string (a hand-typed
// "a, b" is a list, "@Variant(...)" a serialised variant) is taken as its text when QVariant
// converts it to one (a byte array, a number, a one-item list) and is no text otherwise (a
// longer list, a rectangle, a variant that cannot be read): the load procedure then uses the
// key's default, as for any value it cannot use.
QString QSettingsStore::ReadSetting(const QString& application, const QString& section,
                                    const QString& key, const QString& defaultText) {
    const Loaded& loaded = Load(application);
    const QString path = Path(section, key);
    const auto it = loaded.values.constFind(path);
    if (it == loaded.values.constEnd())
        return defaultText;
    QVariant value = *it;
    if (value.typeId() != QMetaType::QString && !value.convert(QMetaType::fromType<QString>()))
        throw SettingsStoreError(QStringLiteral("%1 holds no text under %2")
                                     .arg(FileName(application), path)
                                     .toStdString());
    QString text = value.toString();
    // A stored empty text is one, not a missing one.
    return text.isNull() ? QStringLiteral("") : text;
}

void QSettingsStore::KeepUnusable(const QString& application) {
    Load(application).keepBeforeWrite = true;
}

QStringList QSettingsStore::TakeNotes() {
    QStringList notes;
    notes.swap(notes_);
    return notes;
}

void QSettingsStore::WriteSettings(const QString& application, const QList<SettingText>& texts) {
    Loaded& loaded = Load(application);
    // Loading has said so already.
    if (loaded.neverWrite)
        return;
    const QString fileName = FileName(application);
    // A close that changed nothing in a file nobody has touched since it was read writes
    // nothing, and keeps a hand-edited file as it is.
    const auto unchanged = [&] {
        for (const SettingText& entry : texts) {
            const QVariant stored = loaded.values.value(Path(entry.section, entry.key));
            if (stored.typeId() != QMetaType::QString || stored.toString() != entry.text)
                return false;
        }
        return true;
    };
    if (loaded.identity.exists && IdentityOf(fileName) == loaded.identity && unchanged())
        return;
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        Refuse(fileName, QStringLiteral("its folder cannot be made"));
    // A link keeps naming the same file: that file is the one replaced.
    const QFileInfo info(fileName);
    const QString target = info.isSymLink() && !info.canonicalFilePath().isEmpty()
                               ? info.canonicalFilePath()
                               : fileName;
    const QString folder = QFileInfo(target).absolutePath();
    // QSettings refuses a read-only file; a rename would not.
    if (QFileInfo::exists(target) && ::access(Encoded(target).constData(), W_OK) != 0)
        Refuse(fileName, ErrorText(errno));
    if (const QString why = MissingRoom(folder, RoomFor(folder, QFileInfo(target).size(), texts));
        !why.isEmpty())
        Refuse(fileName, why);

    SettingsLock lock(fileName);
    if (const QString why = lock.Acquire(); !why.isEmpty())
        Refuse(fileName, why);
    RemoveLeftovers(target);
    // Under the lock the file is what the last save of any copy left.
    const Examined old = Examine(target);
    switch (old.kind) {
    case Examined::Unreadable:
    case Examined::NotRegular:
        Refuse(fileName, old.why);
    case Examined::Missing:
    case Examined::Regular:
    case Examined::TooLarge:
        break;
    }
    const QString scratch = ScratchName(target, "new");
    const auto oldMode = old.kind == Examined::Missing ? std::nullopt : std::optional(old.mode);
    if (const QString why = WriteNew(scratch, old.content, oldMode); !why.isEmpty()) {
        QFile::remove(scratch);
        Refuse(fileName, why);
    }
    struct RemoveOnExit {
        const QString& name;
        ~RemoveOnExit() {
            QFile::remove(name);
            QFile::remove(name + QStringLiteral(".lock"));
        }
    } removeScratch{scratch};

    bool unusable = loaded.keepBeforeWrite;
    {
        QSettings settings(scratch, QSettings::IniFormat);
        static_cast<void>(settings.allKeys());
        // Lines QSettings could not parse, or bytes that are no UTF-8, would come out of a
        // rewrite changed or not at all: the new file starts afresh, the old one is kept.
        const bool unreadable = old.kind == Examined::TooLarge ||
                                settings.status() == QSettings::FormatError || !IsUtf8(old.content);
        unusable = unusable || unreadable;
        // QSettings rewrites the whole file; a save that would change nothing is left out, so a
        // close that changed nothing keeps a hand-edited file as it is.
        bool changes = false;
        for (const SettingText& entry : texts) {
            const QVariant stored = settings.value(Path(entry.section, entry.key));
            changes =
                changes || stored.typeId() != QMetaType::QString || stored.toString() != entry.text;
        }
        if (!changes)
            return;
        if (unreadable)
            settings.clear();
        for (const SettingText& entry : texts)
            settings.setValue(Path(entry.section, entry.key), entry.text);
        const FileIdentity before = IdentityOf(scratch);
        settings.sync();
        // A FormatError hides an AccessError that follows it: whether QSettings put a new file
        // in place tells if its save happened.
        if (settings.status() == QSettings::AccessError || IdentityOf(scratch) == before)
            Refuse(fileName, QStringLiteral("QSettings could not save it"));
    }
    if (unusable && old.kind != Examined::Missing) {
        const QString copyName = fileName + QStringLiteral(".bak");
        if (const QString why = KeepCopy(target, copyName); !why.isEmpty())
            Refuse(fileName,
                   QStringLiteral("the old file could not be kept as %1: %2").arg(copyName, why));
        notes_ << QStringLiteral("the settings file %1 held something that could not be read; "
                                 "it is kept as %2")
                      .arg(fileName, copyName);
    }
    if (::rename(Encoded(scratch).constData(), Encoded(target).constData()) != 0)
        Refuse(fileName, ErrorText(errno));
    loaded.keepBeforeWrite = false;
    for (const SettingText& entry : texts)
        loaded.values.insert(Path(entry.section, entry.key), entry.text);
    loaded.identity = IdentityOf(fileName);
}

} // namespace lumivik

#include "settings/qsettings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace lumivik {

namespace {

const QString Organisation = QStringLiteral("Lumivik");

// Only the application's own file: QSettings would otherwise also read the organisation's file
// and the system's ones under /etc/xdg.
std::unique_ptr<QSettings> Open(const QString& application) {
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                Organisation, application);
    settings->setFallbacksEnabled(false);
    return settings;
}

QString Path(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

[[noreturn]] void Refuse(const QString& fileName, const QString& why) {
    throw SettingsStoreError(QStringLiteral("the settings could not be written to %1 (%2)")
                                 .arg(fileName, why)
                                 .toStdString());
}

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Qt 6.4 ignores a short write when QSettings saves: on a nearly full disk sync() renames a
// cut-off or empty file into place and reports no error. So the room is reserved first, in an
// unnamed file of the same folder: where it is lacking the write is refused before anything is
// changed. Returns why the room is lacking, or nothing.
QString MissingRoom(const QString& folder, qint64 bytes) {
    const QByteArray path = QFile::encodeName(folder);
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

// QSettings rewrites the whole file, and its escapes turn one byte into at most six (an invalid
// byte in a key becomes "%UFFFD"); the lock file it takes needs a block of its own, at most
// 64 KiB on common file systems.
qint64 RoomFor(const QString& fileName, const QString& section, const QString& key,
               const QString& text) {
    constexpr qint64 Growth = 6;
    constexpr qint64 LockFileRoom = 64 * 1024;
    const qint64 entry = section.toUtf8().size() + key.toUtf8().size() + text.toUtf8().size() + 8;
    return Growth * (QFileInfo(fileName).size() + entry) + LockFileRoom;
}

// Which file is under the name now: QSettings saves into a new file, so a save that happened
// leaves another inode there.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const QString& fileName) {
    struct stat info {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0)
        return {};
    return {true, info.st_dev, info.st_ino};
}

} // namespace

// A stored value that QSettings reads as something else than a plain string (a hand-typed
// "a, b" is a list, "@Variant(...)" a serialised variant) is taken as its text when QVariant
// converts it to one (a byte array, a number, a one-item list) and is no text otherwise (a
// longer list, a rectangle, a variant that cannot be read): the load procedure then uses the
// key's default, as for any value it cannot use.
QString QSettingsStore::ReadSetting(const QString& application, const QString& section,
                                    const QString& key, const QString& defaultText) {
    const auto settings = Open(application);
    const QString path = Path(section, key);
    // A file that cannot be read, or only in part, gives what it holds: FormatError is no reason
    // to give up the values QSettings did read.
    if (!settings->contains(path))
        return defaultText;
    QVariant value = settings->value(path);
    if (value.typeId() != QMetaType::QString && !value.convert(QMetaType::fromType<QString>()))
        throw SettingsStoreError(QStringLiteral("%1 holds no text under %2")
                                     .arg(settings->fileName(), path)
                                     .toStdString());
    QString text = value.toString();
    // A stored empty text is one, not a missing one.
    return text.isNull() ? QStringLiteral("") : text;
}

void QSettingsStore::WriteSetting(const QString& application, const QString& section,
                                  const QString& key, const QString& text) {
    const auto settings = Open(application);
    const QString path = Path(section, key);
    // QSettings rewrites the whole file at every save; a write that would change nothing is
    // left out, so a close that changed nothing rewrites nothing and keeps a hand-edited file.
    // Not after an access error: the stored text may then be one that an earlier refused write
    // left pending in Qt's cache, not one on disk.
    if (const QVariant stored = settings->value(path);
        settings->status() != QSettings::AccessError && stored.typeId() == QMetaType::QString &&
        stored.toString() == text)
        return;
    const QString fileName = settings->fileName();
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder))
        Refuse(fileName, QStringLiteral("its folder cannot be made"));
    if (const QString why = MissingRoom(folder, RoomFor(fileName, section, key, text));
        !why.isEmpty())
        Refuse(fileName, why);

    const FileIdentity before = IdentityOf(fileName);
    settings->setValue(path, text);
    settings->sync();
    // FormatError says only that some lines of the old file could not be read (the rewrite has
    // dropped them), and it hides an AccessError that follows: whether a new file is in place
    // tells if the save happened.
    if (settings->status() == QSettings::AccessError)
        Refuse(fileName, QStringLiteral("QSettings reports an access error"));
    if (IdentityOf(fileName) == before)
        Refuse(fileName, QStringLiteral("no new file was put in place"));
}

} // namespace lumivik

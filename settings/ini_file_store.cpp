#include "settings/ini_file_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace lumivik {

namespace {

QString Path(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

[[noreturn]] void Refuse(const QString& fileName, const QString& why) {
    throw SettingsStoreError(QStringLiteral("the settings could not be written to %1 (%2)")
                                 .arg(fileName, why)
                                 .toStdString());
}

} // namespace

QString IniFileStore::FileName(const QString& application) const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + organisation_ + QLatin1Char('/') + application +
           QStringLiteral(".ini");
}

IniFileStore::Stamp IniFileStore::StampOf(const QString& fileName) {
    struct stat info {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0)
        return {};
    return {true,
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

// A missing or unreadable file holds nothing: the program then starts as on its first run.
const IniValues& IniFileStore::Current(const QString& fileName) {
    const Stamp stamp = StampOf(fileName);
    if (fileName == cachedFile_ && stamp == cachedStamp_)
        return cached_;
    QFile file(fileName);
    cached_ = file.open(QIODevice::ReadOnly) ? ParseIni(file.readAll()) : IniValues();
    cachedFile_ = fileName;
    cachedStamp_ = stamp;
    return cached_;
}

QString IniFileStore::ReadSetting(const QString& application, const QString& section,
                                  const QString& key, const QString& defaultText) {
    return Current(FileName(application)).value(Path(section, key), defaultText);
}

void IniFileStore::WriteSetting(const QString& application, const QString& section,
                                const QString& key, const QString& text) {
    const QString fileName = FileName(application);
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        Refuse(fileName, QStringLiteral("its folder cannot be made"));
    // Another copy of the program writing at the same moment waits here for this one.
    QLockFile lock(fileName + QStringLiteral(".lock"));
    if (!lock.tryLock(10000))
        Refuse(fileName, QStringLiteral("its lock cannot be taken"));

    IniValues values = Current(fileName);
    const auto stored = values.constFind(Path(section, key));
    // Each write stores the whole file; one that would change nothing is left out, so a close
    // that changed little stays quick even with a large file.
    if (stored != values.constEnd() && *stored == text)
        return;
    values.insert(Path(section, key), text);
    const QByteArray content = FormatIni(values);

    QSaveFile out(fileName);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        Refuse(fileName, out.errorString());
    // The flush is checked here: QSaveFile::commit does not notice a buffered write that failed.
    if (out.write(content) != content.size() || !out.flush()) {
        const QString why = out.errorString();
        out.cancelWriting();
        Refuse(fileName, why);
    }
    if (!out.commit())
        Refuse(fileName, out.errorString());
    cached_ = std::move(values);
    cachedFile_ = fileName;
    cachedStamp_ = StampOf(fileName);
}

} // namespace lumivik

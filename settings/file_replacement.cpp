/*
 * Builds a file's new content under a scratch name in the target's own folder, then puts it in the
 * target's place in one last step. RemoveLeftovers has to run before the scratch file is written,
 * since its pattern matches that file too, and KeepCopy before Commit, while the target still
 * holds the old content.
 */
#include "settings/file_replacement.h"

#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumivik {

namespace {

// A new file beside the target, for this process alone, hidden.
QString NewScratchName(const QString& fileName) {
    static std::atomic<int> counter = 0;
    const QFileInfo info(fileName);
    // For settings.ini in process 42 the first name is .settings.ini.42-1.new and the next
    // .settings.ini.42-2.new, so two replacements in one process never share a scratch file.
    return info.absolutePath() + QStringLiteral("/.%1.%2-%3.new")
                                     .arg(info.fileName())
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(++counter);
}

} // namespace

// The target is taken as given; a name that may be a link goes through TargetOf first.
FileReplacement::FileReplacement(const QString& target)
    : target_(target), scratch_(NewScratchName(target)) {}

// The scratch file's own lock is that of whoever wrote into it through QSettings.
FileReplacement::~FileReplacement() {
    QFile::remove(scratch_);
    QFile::remove(scratch_ + QStringLiteral(".lock"));
}

ExaminedFile FileReplacement::Examine(const QString& fileName, qint64 largest) {
    return file_system::Examine(fileName, largest);
}

FileIdentity FileReplacement::IdentityOf(const QString& fileName) {
    return file_system::IdentityOf(fileName);
}

QString FileReplacement::TargetOf(const QString& fileName) {
    return file_system::TargetOf(fileName);
}

QString FileReplacement::MissingRoom(const QString& folder, qint64 bytes) {
    return file_system::MissingRoom(folder, bytes);
}

void FileReplacement::RemoveLeftovers(const QString& fileName) {
    const QFileInfo info(fileName);
    QDir folder(info.absolutePath());
    // The leading dot hides these files, so without QDir::Hidden none would be listed. The pattern
    // also takes in their .lock files.
    const QStringList names =
        folder.entryList({QLatin1Char('.') + info.fileName() + QStringLiteral(".*")},
                         QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        folder.remove(name);
}

QString FileReplacement::WriteScratch(const QByteArray& content,
                                      std::optional<file_system::Permissions> oldMode) {
    return file_system::WriteNewFile(scratch_, content, oldMode);
}

// A second name for the file where the file system allows, a copy elsewhere.
QString FileReplacement::KeepCopy(const QString& copyName) const {
    // An earlier copy has to go first, as QFile::copy does not overwrite.
    QFile::remove(copyName);
    if (file_system::AddName(target_, copyName).isEmpty())
        return {};
    QFile original(target_);
    if (!original.copy(copyName))
        return original.errorString();
    return {};
}

QString FileReplacement::Commit() {
    return file_system::Replace(scratch_, target_);
}

} // namespace lumivik

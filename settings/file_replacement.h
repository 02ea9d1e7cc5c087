#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/file_system.h"

namespace lumivik {

// The system's own file primitives do the work (platform/file_system.h).
using FileIdentity = file_system::FileIdentity;
using ExaminedFile = file_system::ExaminedFile;

// Replaces a small file by a new one of the same folder, so that the name always holds the old
// file or the new one, whole. The new content goes into a scratch file beside the target, hidden
// and for this process alone, which Commit renames into place; one that is not committed is
// removed with this object. The caller holds a lock that keeps other writers out.
//
// It stands in for QSettings' own replacement, which Qt 6.4 gets wrong on a nearly full disk:
// QSettings::sync() renames a short (cut off or empty) file into place through QSaveFile and still
// reports NoError. So QSettings writes only the scratch file, after MissingRoom has made sure of
// the room for it. Once Qt reports a short write, QSettings can save in place and this can go.
class FileReplacement {
public:
    explicit FileReplacement(const QString& target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The file at most largest bytes long, read whole.
    static ExaminedFile Examine(const QString& fileName, qint64 largest);
    static FileIdentity IdentityOf(const QString& fileName);
    // The file that a replacement under the name replaces: where the name is a link (or a chain
    // of them), the file it names, also one that is not there yet, so the link stays.
    static QString TargetOf(const QString& fileName);
    // Why the folder lacks room for so many more bytes, or nothing.
    static QString MissingRoom(const QString& folder, qint64 bytes);
    // Removes the scratch files of earlier replacements of the file that were cut off.
    static void RemoveLeftovers(const QString& fileName);

    const QString& ScratchName() const { return scratch_; }
    // Writes the bytes into the scratch file, with the old file's permissions, or for a first
    // one with those the umask gives. Returns why it failed, or nothing.
    QString WriteScratch(const QByteArray& content,
                         std::optional<file_system::Permissions> oldMode);
    // Keeps the target as it is under another name. Returns why it failed, or nothing.
    QString KeepCopy(const QString& copyName) const;
    // Puts the scratch file in place of the target. Returns why it failed, or nothing.
    QString Commit();

private:
    QString target_;
    QString scratch_;
};

} // namespace lumivik

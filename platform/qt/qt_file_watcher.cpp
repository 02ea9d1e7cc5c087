/*
 * Calls back when a watched file or its folder changes. Watch drops the earlier watches, stores
 * the name and callback and arms the new ones; each signal from the watcher then arms again before
 * the callback runs.
 */
#include "platform/qt/qt_file_watcher.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace lumivik {

QtFileWatcher::QtFileWatcher() = default;

// Defined here because unique_ptr needs the complete QFileSystemWatcher to delete it, and the
// header only declares that class.
QtFileWatcher::~QtFileWatcher() = default;

void QtFileWatcher::Watch(const QString& fileName, std::function<void()> onChange) {
    if (!watcher_) {
        watcher_ = std::make_unique<QFileSystemWatcher>();
        QObject::connect(watcher_.get(), &QFileSystemWatcher::fileChanged, watcher_.get(),
                         [this] { Changed(); });
        QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, watcher_.get(),
                         [this] { Changed(); });
    }
    const QStringList watched = watcher_->files() + watcher_->directories();
    // QFileSystemWatcher prints a warning when given an empty list.
    if (!watched.isEmpty())
        watcher_->removePaths(watched);
    fileName_ = QFileInfo(fileName).absoluteFilePath();
    onChange_ = std::move(onChange);
    Arm();
}

void QtFileWatcher::Arm() {
    QStringList wanted;
    if (QFileInfo::exists(fileName_))
        wanted << fileName_;
    QDir folder = QFileInfo(fileName_).absoluteDir();
    while (!folder.exists() && !folder.isRoot())
        folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
    wanted << folder.absolutePath();
    const QStringList watched = watcher_->files() + watcher_->directories();
    QStringList added;
    for (const QString& path : wanted) {
        if (!watched.contains(path))
            added << path;
    }
    if (!added.isEmpty())
        watcher_->addPaths(added);
    // A folder above that stood in is let go once the nearer one is watched.
    QStringList gone;
    for (const QString& path : watched) {
        if (!wanted.contains(path))
            gone << path;
    }
    if (!gone.isEmpty())
        watcher_->removePaths(gone);
}

void QtFileWatcher::Changed() {
    // Arming comes first, so a file that was just replaced is watched again before the callback
    // looks at it. A folder's signal may concern a neighbouring file, so the callback can run
    // although this one is unchanged.
    Arm();
    if (onChange_)
        onChange_();
}

} // namespace lumivik

#pragma once

#include <memory>

#include "platform/file_watcher.h"

class QFileSystemWatcher;

namespace lumivik {

// Over QFileSystemWatcher (inotify on Linux): the file itself, for writes in place, and its
// folder, for a file replaced by a rename, which the watch on the old file does not see. Where
// the folder is not there yet, the nearest folder above it that is stands in until it comes.
class QtFileWatcher : public FileWatcher {
public:
    QtFileWatcher();
    ~QtFileWatcher() override;

    void Watch(const QString& fileName, std::function<void()> onChange) override;

private:
    // Watches what there is of the file's road now: a watch on a replaced file is gone.
    void Arm();
    void Changed();

    // Made at the first watch: a program that watches nothing pays nothing.
    std::unique_ptr<QFileSystemWatcher> watcher_;
    QString fileName_;
    std::function<void()> onChange_;
};

} // namespace lumivik

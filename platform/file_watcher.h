#pragma once

#include <functional>

#include <QString>

namespace lumivik {

// Tells, from the event loop, when a file may have changed: written in place, replaced by a
// rename, made, or removed. It may tell more than once for one change, and of changes to its
// neighbours in the folder too; it waits for the system to tell it and asks nothing in between.
class FileWatcher {
public:
    virtual ~FileWatcher() = default;
    // From now on runs onChange after each change to the file; a later call replaces the file
    // and the handler. The file and its folder need not exist yet.
    virtual void Watch(const QString& fileName, std::function<void()> onChange) = 0;
};

} // namespace lumivik

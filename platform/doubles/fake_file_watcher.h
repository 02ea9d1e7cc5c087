#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "platform/file_watcher.h"

namespace lumivik {

// Keeps what it is told to watch; a test plays a change with Change().
class FakeFileWatcher : public FileWatcher {
public:
    void Watch(const QString& fileName, std::function<void()> onChange) override {
        watched.append(fileName);
        onChange_ = std::move(onChange);
    }
    // As the system tells of a change to the file watched last.
    void Change() {
        if (onChange_)
            onChange_();
    }
    bool Watching() const { return static_cast<bool>(onChange_); }

    QStringList watched;

private:
    std::function<void()> onChange_;
};

} // namespace lumivik

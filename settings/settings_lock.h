#pragma once

#include <QLockFile>
#include <QString>

namespace lumivik {

// The lock that QSettings takes beside a settings file (<file>.lock), had without a long wait.
// QLockFile alone takes a lock file that names no process for a live one until it is 30 s old;
// a copy killed between creating the file and writing its process id into it leaves such an
// empty one. Nor does it remove a lock of a process that has ended while the removal lock
// beside it (<file>.lock.rmlock) stays, as a copy killed in the middle of a removal leaves it.
// Here a lock file that names no live process is stale at once, with its removal lock, and one
// that a live copy holds is waited for about a second.
class SettingsLock {
public:
    explicit SettingsLock(const QString& settingsFile);
    // Empty once the lock is held; otherwise why it could not be had. Released on destruction.
    QString Acquire();

private:
    enum class Leftover { None, LockWithoutId, RemovalLock };
    Leftover LeftoverNow(qint64& holder);

    QLockFile lock_;
    QString removalLock_;
};

} // namespace lumivik

#include "settings/settings_lock.h"

#include <QDeadlineTimer>
#include <QThread>

namespace lumivik {

namespace {

constexpr int WaitMilliseconds = 1000;
constexpr unsigned long PollMilliseconds = 25;

} // namespace

SettingsLock::SettingsLock(const QString& settingsFile)
    : lock_(settingsFile + QStringLiteral(".lock")) {
    // Never stale by age alone: a live copy holding the lock is not pushed aside.
    lock_.setStaleLockTime(0);
}

QString SettingsLock::Acquire() {
    const QDeadlineTimer deadline(WaitMilliseconds);
    bool seenWithoutId = false;
    for (;;) {
        // Qt removes a lock of a process that has ended by itself.
        if (lock_.tryLock(0))
            return {};
        if (lock_.error() != QLockFile::LockFailedError)
            return QStringLiteral("its lock file %1 cannot be made").arg(lock_.fileName());
        qint64 holder = 0;
        if (lock_.getLockInfo(&holder, nullptr, nullptr)) {
            seenWithoutId = false;
        } else if (seenWithoutId) {
            // Still without a process id one poll later: a live copy writes its id right after
            // creating the file, so this one is left over from a copy killed in between.
            lock_.removeStaleLockFile();
            seenWithoutId = false;
            continue;
        } else {
            seenWithoutId = true;
        }
        if (deadline.hasExpired()) {
            return holder > 0
                       ? QStringLiteral("another copy of the program, process %1, is "
                                        "saving them")
                             .arg(holder)
                       : QStringLiteral("its lock file %1 stays taken").arg(lock_.fileName());
        }
        QThread::msleep(PollMilliseconds);
    }
}

} // namespace lumivik

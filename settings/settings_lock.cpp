#include "settings/settings_lock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include "platform/file_system.h"

namespace lumivik {

namespace {

constexpr int WaitMilliseconds = 1000;
constexpr unsigned long PollMilliseconds = 25;

// A process that a lock file of this host names and that has ended; Qt writes an empty host
// name for this one where it knows none.
bool Gone(qint64 process, const QString& host) {
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false;
    return file_system::ProcessEnded(process);
}

} // namespace

SettingsLock::SettingsLock(const QString& settingsFile)
    : lock_(settingsFile + QStringLiteral(".lock")),
      removalLock_(lock_.fileName() + QStringLiteral(".rmlock")) {
    // Never stale by age alone: a live copy holding the lock is not pushed aside.
    lock_.setStaleLockTime(0);
}

// What a copy killed at the wrong moment may have left in the way, or nothing.
SettingsLock::Leftover SettingsLock::LeftoverNow(qint64& holder) {
    QString host;
    const bool named = lock_.getLockInfo(&holder, &host, nullptr);
    if (named && !Gone(holder, host))
        return Leftover::None;
    if (!QFile::exists(removalLock_))
        return named ? Leftover::None : Leftover::LockWithoutId;
    // A live copy removing the lock holds the removal lock for a moment only.
    QLockFile removal(removalLock_);
    qint64 remover = 0;
    QString removerHost;
    if (removal.getLockInfo(&remover, &removerHost, nullptr) && !Gone(remover, removerHost))
        return Leftover::None;
    return named ? Leftover::RemovalLock : Leftover::LockWithoutId;
}

QString SettingsLock::Acquire() {
    const QDeadlineTimer deadline(WaitMilliseconds);
    Leftover seen = Leftover::None;
    for (;;) {
        // Qt removes a lock of a process that has ended by itself, when nothing is in the way.
        if (lock_.tryLock(0))
            return {};
        if (lock_.error() != QLockFile::LockFailedError)
            return QStringLiteral("its lock file %1 cannot be made").arg(lock_.fileName());
        qint64 holder = 0;
        const Leftover now = LeftoverNow(holder);
        if (now != Leftover::None && now == seen) {
            // Still so one poll later: a live copy writes its id right after creating the lock
            // file, and removes a stale one right after taking the removal lock, so this is left
            // over from a copy killed in between.
            if (now == Leftover::LockWithoutId)
                lock_.removeStaleLockFile();
            QFile::remove(removalLock_);
            seen = Leftover::None;
            continue;
        }
        seen = now;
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

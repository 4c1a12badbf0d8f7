#include "platform/files/guardedsave.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/files/filechanges.h"
#include "platform/logging.h"

namespace platform {

namespace {

// How long a save waits for a folder another process holds: its saves hold it for a moment
// each. A folder still held after the wait fails the save; while it stays held, the next saves
// into it try once and do not wait again, so that a folder held for good freezes nothing.
constexpr int kFolderWaitMs = 2000;
constexpr int kRetryMs = 20;
// After the wait the timer signals again this often, in case its first signal came before the
// flock began.
constexpr long kTimerRepeatNs = 50L * 1000 * 1000;

void onWaitTimer(int) {}

// The signal that ends a flock that waits too long: its handler does nothing, and without
// SA_RESTART the interrupted flock returns EINTR.
int waitTimerSignal() {
    static const int chosen = [] {
        const int signal = SIGRTMIN + 4;
        struct sigaction action {};
        action.sa_handler = onWaitTimer;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
        return signal;
    }();
    return chosen;
}

// Takes the exclusive flock, waiting at most `waitMs`: 0 when taken, else the error
// (EWOULDBLOCK when the wait ran out). The flock blocks, so the kernel keeps the order of the
// waiters: a process that saves again and again cannot starve another, as it could a waiter
// that only tries now and then. A timer of this thread interrupts it when the wait is over.
int lockWithin(int descriptor, int waitMs) {
    if (waitMs <= 0)
        return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    sigevent event {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = waitTimerSignal();
    event._sigev_un._tid = static_cast<pid_t>(::syscall(SYS_gettid));
    timer_t timer {};
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0)
        return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    itimerspec when {};
    when.it_value.tv_sec = waitMs / 1000;
    when.it_value.tv_nsec = (waitMs % 1000) * 1000L * 1000;
    when.it_interval.tv_nsec = kTimerRepeatNs;
    ::timer_settime(timer, 0, &when, nullptr);
    QElapsedTimer waited;
    waited.start();
    int result = 0;
    while (::flock(descriptor, LOCK_EX) != 0) {
        if (errno != EINTR) {
            result = errno;
            break;
        }
        if (waited.elapsed() >= waitMs) {
            result = EWOULDBLOCK;
            break;
        }
    }
    ::timer_delete(timer);
    return result;
}

// How many waits for a held folder this thread's event loop runs within (lockWhileEventsRun).
// A save started from an event handled during such a wait does not wait itself: the wait it
// would end within cannot end before it.
thread_local int waitsUnderway = 0;

// Waits for the flock on a thread of its own while this thread handles its events, all but the
// user's input (the busy pointer shows why clicks and keys do nothing meanwhile): the window
// keeps painting, and its timers and queued calls run.
int lockWhileEventsRun(int descriptor) {
    std::atomic<bool> ended{false};
    int result = 0;
    QObject wakeTarget;  // of this thread: the waiter's call on it ends the wait for events
    std::thread waiter([&] {
        result = lockWithin(descriptor, kFolderWaitMs);
        ended.store(true);
        QMetaObject::invokeMethod(&wakeTarget, [] {}, Qt::QueuedConnection);
    });
    const bool showsPointer = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (showsPointer)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    ++waitsUnderway;
    // Not a QEventLoop::exec: a program that has been told to quit ends such loops at once.
    while (!ended.load())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    --waitsUnderway;
    if (showsPointer)
        QGuiApplication::restoreOverrideCursor();
    waiter.join();
    return result;
}

// A child forked from the program has a copy of its application object but no event loop of
// its own (the copy shares its wake-ups with the parent's): its waits block.
std::atomic<bool> inForkedChild{false};
[[maybe_unused]] const int forkNoted = ::pthread_atfork(nullptr, nullptr, [] { inForkedChild = true; });

// Takes the exclusive flock when no one holds it, else waits for it at most kFolderWaitMs: on
// the thread of the program's windows without freezing them, elsewhere blocking.
int lockOrWait(int descriptor) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return 0;
    if (errno != EWOULDBLOCK)
        return errno;
    const QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && !inForkedChild && QThread::currentThread() == application->thread())
        return lockWhileEventsRun(descriptor);
    return lockWithin(descriptor, kFolderWaitMs);
}

struct HeldFolder {
    int descriptor = -1;  // -1: held within this process only
    int depth = 0;
    std::thread::id owner;
    int takenWithinWaits = 0;  // the owner's waitsUnderway when it took the folder
};

// The folders this process holds. The mutex guards the tables only; nobody waits while holding it.
QMutex& tableMutex() {
    static QMutex mutex;
    return mutex;
}

QHash<QString, HeldFolder>& heldFolders() {
    static QHash<QString, HeldFolder> held;
    return held;
}

QSet<QString>& foldersFoundHeld() {
    static QSet<QString> found;
    return found;
}

void warnOnceWithoutLock(const QString& folder, int error) {
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true))
        qCWarning(lcPlatform) << "saves in" << folder << "go on without a folder lock:" << qt_error_string(error);
}

}  // namespace

std::optional<FileSnapshot> snapshotOf(const QString& nativePath) {
    if (nativePath.isEmpty())
        return std::nullopt;
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(nativePath) && !QFileInfo(nativePath).isSymLink())
            return FileSnapshot{};
        return std::nullopt;
    }
    return FileSnapshot{true, file.readAll()};
}

void FolderWriteLock::notTaken(const QString& problem, WithoutIt withoutIt) {
    problem_ = problem;
    if (withoutIt == WithoutIt::NotSaved)
        qCWarning(lcPlatform).noquote() << "not saved:" << problem_;
    else
        qCWarning(lcPlatform).noquote() << "going on without the folder's write lock, the save tries it again:"
                                        << problem_;
}

FolderWriteLock::FolderWriteLock(const QString& nativeFolder, WithoutIt withoutIt) {
    // A folder that is not there yet holds no file to keep (its first save makes it), and one
    // that cannot be opened cannot be locked: both are kept from this process's other saves only.
    int descriptor = -1;
    QString key = QStringLiteral("path:") + nativeFolder;
    if (!nativeFolder.isEmpty()) {
        descriptor = ::open(QFile::encodeName(nativeFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat info {};
        if (descriptor >= 0 && ::fstat(descriptor, &info) == 0) {
            key = QString::number(info.st_dev) + u':' + QString::number(info.st_ino);
        } else {
            const int error = errno;
            if (descriptor >= 0)
                ::close(descriptor);
            descriptor = -1;
            if (error != ENOENT)
                warnOnceWithoutLock(nativeFolder, error);
        }
    }
    const std::thread::id me = std::this_thread::get_id();
    // A save started while another save of this thread waits tries once: see waitsUnderway.
    const bool mayWait = waitsUnderway == 0;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        bool waitedBefore = false;
        {
            QMutexLocker locker(&tableMutex());
            waitedBefore = foldersFoundHeld().contains(key);
            auto held = heldFolders().find(key);
            if (held != heldFolders().end() && held->owner == me) {
                if (held->takenWithinWaits != waitsUnderway) {
                    // Held by a save of this thread that waits for another folder meanwhile:
                    // sharing it would change the file under that save's feet.
                    if (descriptor >= 0)
                        ::close(descriptor);
                    notTaken(QStringLiteral("the folder %1 is held by another save").arg(nativeFolder), withoutIt);
                    return;
                }
                // A save within a save of the same thread shares the folder it holds.
                ++held->depth;
                if (descriptor >= 0)
                    ::close(descriptor);
                key_ = key;
                return;
            }
            if (held == heldFolders().end() && descriptor < 0) {
                heldFolders().insert(key, HeldFolder{descriptor, 1, me, waitsUnderway});
                key_ = key;
                return;
            }
        }
        if (descriptor >= 0) {
            // Another thread of this process holds the folder through a descriptor of its own:
            // the flock waits for it as for another process.
            const bool waits = mayWait && !waitedBefore;
            const int error = waits ? lockOrWait(descriptor) : lockWithin(descriptor, 0);
            QMutexLocker locker(&tableMutex());
            if (error == 0) {
                heldFolders().insert(key, HeldFolder{descriptor, 1, me, waitsUnderway});
                foldersFoundHeld().remove(key);
                key_ = key;
                return;
            }
            if (error != EWOULDBLOCK) {
                warnOnceWithoutLock(nativeFolder, error);
                ::close(descriptor);
                descriptor = -1;
                continue;
            }
            if (waits)
                foldersFoundHeld().insert(key);
            break;
        }
        // Kept within this process only, and another thread holds it.
        if (!mayWait || waitedBefore || waited.elapsed() >= kFolderWaitMs)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
    }
    if (descriptor >= 0)
        ::close(descriptor);
    notTaken(QStringLiteral("the folder %1 is held by another program").arg(nativeFolder), withoutIt);
}

FolderWriteLock::~FolderWriteLock() {
    if (key_.isEmpty())
        return;
    QMutexLocker locker(&tableMutex());
    auto held = heldFolders().find(key_);
    if (held != heldFolders().end() && --held->depth == 0) {
        if (held->descriptor >= 0)
            ::close(held->descriptor);  // closing the last descriptor lets go of the lock
        heldFolders().erase(held);
    }
}

GuardedSave saveIfUnchanged(const QString& nativePath, const QByteArray& bytes, const FileSnapshot& basis,
                            FileAccess access, QString* error) {
    const FolderWriteLock lock(QFileInfo(nativePath).absolutePath());
    if (!lock.isHeld()) {
        if (error)
            *error = lock.problem();
        return GuardedSave::Failed;
    }
    const std::optional<FileSnapshot> now = snapshotOf(nativePath);
    if (!now) {
        if (error)
            *error = QStringLiteral("the file cannot be read again before it is written");
        return GuardedSave::Failed;
    }
    if (*now != basis) {
        qCInfo(lcPlatform) << "not saved over a file that changed since it was read:" << nativePath;
        return GuardedSave::ChangedOnDisk;
    }
    return saveFileAtomically(nativePath, bytes, access, error) ? GuardedSave::Saved : GuardedSave::Failed;
}

FileChange changeFile(const QString& nativePath,
                      const std::function<std::optional<QByteArray>(const FileSnapshot& current)>& change,
                      FileAccess access, QString* error) {
    if (nativePath.isEmpty())
        return FileChange::Unreadable;
    const FolderWriteLock lock(QFileInfo(nativePath).absolutePath());
    if (!lock.isHeld()) {
        if (error)
            *error = lock.problem();
        return FileChange::Failed;
    }
    const std::optional<FileSnapshot> current = snapshotOf(nativePath);
    if (!current) {
        if (error)
            *error = QStringLiteral("the file cannot be read");
        return FileChange::Unreadable;
    }
    const std::optional<QByteArray> bytes = change(*current);
    if (!bytes)
        return FileChange::LeftAlone;
    return saveFileAtomically(nativePath, *bytes, access, error) ? FileChange::Saved : FileChange::Failed;
}

}  // namespace platform

#pragma once
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>

#include "support/forkedchild.h"

namespace testsupport {

// Another process that holds a folder's lock as every guarded save takes it (an exclusive flock
// on the folder itself), until it lets go (is killed). `readOnly`: a process of a user who can
// only read the folder (as root, the child becomes the user "nobody" first; the folder's owner
// keeps the right to write). Make the folders on the way readable by every user first
// (openToEveryone): a temporary folder is its owner's alone.
class FolderLockHolder {
public:
    FolderLockHolder(const QString& folder, bool readOnly) : child_([folder, readOnly] { return hold(folder, readOnly); }) {}

    // Waits until the child holds the lock; false when it could not take it.
    [[nodiscard]] bool holds() { return child_.waitForSteps(1); }
    void letGo() { child_.kill(); }

    // Lets every user read and enter each of `folders`.
    static bool openToEveryone(const QStringList& folders) {
        for (const QString& folder : folders) {
            if (::chmod(QFile::encodeName(folder).constData(), 0755) != 0)
                return false;
        }
        return true;
    }

private:
    static bool hold(const QString& folder, bool readOnly) {
        if (readOnly && ::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return false;
        const QByteArray name = QFile::encodeName(folder);
        if (readOnly && ::access(name.constData(), W_OK) == 0)
            return false;
        const int descriptor = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0 || ::flock(descriptor, LOCK_EX) != 0)
            return false;
        ForkedChild::reportStep();
        for (;;)
            ::pause();
    }

    ForkedChild child_;
};

}  // namespace testsupport

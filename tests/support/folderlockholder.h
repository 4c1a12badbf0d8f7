#pragma once
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>

#include "support/forkedchild.h"
#include "support/readonlyprocess.h"

namespace testsupport {

// Another process that holds a folder's lock as every guarded save takes it (an exclusive flock
// on the folder itself), until it lets go (is killed). `readOnly`: a process that can only read
// the folder (readonlyprocess.h: as root, the user "nobody"; the folder's owner keeps the right
// to write); a test asks whyNoProcessCanOnlyRead() first. Make the folders on the way readable
// by every user first (openToEveryone): a temporary folder is its owner's alone.
class FolderLockHolder {
public:
    FolderLockHolder(const QString& folder, bool readOnly)
        : child_([folder, readOnly] { return hold(folder, readOnly); }) {}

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
    // Whether a file can be made in the folder (access() would not see what Landlock refuses).
    static bool canWriteInto(const QByteArray& folder) {
        const QByteArray probe = folder + "/.write-probe";
        const int descriptor = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0)
            return false;
        ::close(descriptor);
        ::unlink(probe.constData());
        return true;
    }
    static bool hold(const QString& folder, bool readOnly) {
        if (readOnly && !makeThisProcessOnlyRead())
            return false;
        const QByteArray name = QFile::encodeName(folder);
        if (readOnly && canWriteInto(name))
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

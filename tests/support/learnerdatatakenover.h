#pragma once
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

#include "platform/runtime/datafolderlock.h"
#include "support/forkedchild.h"

namespace testsupport {

// A folder of learner data as it is after its lock file was deleted while this program kept it
// and another program took the new one: this process still holds its lock on the deleted file,
// and another process holds the new lock file, naming itself OtherProgram in it. Every write of
// this process into the folder must then fail and name that program.
class LearnerDataTakenOver {
public:
    static constexpr const char* OtherProgram = "the other program";

    explicit LearnerDataTakenOver(QString folder) : folder_(std::move(folder)) {}

    // This program takes the folder (as at its start).
    [[nodiscard]] bool keep() {
        return own_.take(folder_, QStringLiteral("this program")) == platform::DataFolderLock::Result::Taken;
    }

    // The lock file is deleted and the other program takes the new one; false when a step failed.
    [[nodiscard]] bool takeOver() {
        const QString lockFile = folder_ + u'/' + QString::fromUtf16(platform::DataFolderLock::LockFileName);
        if (!QFile::remove(lockFile))
            return false;
        // The other program locks the file itself: a forked copy of this process would find the
        // folder in its copy of this process's table of held locks and share the lock it finds.
        other_.emplace([lockFile] {
            const int descriptor = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (descriptor < 0 || ::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
                return false;
            const QByteArray holder = "process=" + QByteArray::number(::getpid()) + "\nprogram=" + OtherProgram + '\n';
            if (::write(descriptor, holder.constData(), size_t(holder.size())) != holder.size())
                return false;
            ForkedChild::reportStep();
            for (;;)
                ::pause();
        });
        return other_->waitForSteps(1);
    }

    // Both: this program keeps the folder, then loses it to the other program.
    [[nodiscard]] bool keepAndLose() { return keep() && takeOver(); }

    const QString& folder() const { return folder_; }

private:
    QString folder_;
    platform::DataFolderLock own_;
    std::optional<ForkedChild> other_;
};

}  // namespace testsupport

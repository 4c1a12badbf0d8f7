#pragma once
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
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

// Learner data that a link reaches as well as its real path: a home folder that is a link, a
// program folder reached through one. `<root>/real` is the real folder, `<root>/link` a link to
// it; the data lies below both. A program may take the folder's lock by one path and write by
// the other: every write must keep the lock all the same.
class LinkedLearnerData {
public:
    struct Way {
        const char* name;
        bool lockThroughLink;    // the lock is taken through the link
        bool writesThroughLink;  // the writes go through the link
    };
    static constexpr Way Ways[] = {
        {"the real path only", false, false},
        {"the lock taken through a link, the writes by the real path", true, false},
        {"the lock taken by the real path, the writes through a link", false, true},
    };

    explicit LinkedLearnerData(const QString& root)
        : real_(root + QStringLiteral("/real")), link_(root + QStringLiteral("/link")) {
        made_ = QDir().mkpath(real_) && QFile::link(real_, link_);
    }

    [[nodiscard]] bool made() const { return made_; }
    // `relative` below the real folder, by its real path or through the link.
    QString path(const QString& relative, bool throughLink) const {
        return (throughLink ? link_ : real_) + u'/' + relative;
    }
    QString forLock(const Way& way, const QString& relative) const {
        return path(relative, way.lockThroughLink);
    }
    QString forWrites(const Way& way, const QString& relative) const {
        return path(relative, way.writesThroughLink);
    }

private:
    QString real_;
    QString link_;
    bool made_ = false;
};

}  // namespace testsupport

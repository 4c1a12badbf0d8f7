#pragma once
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <optional>
#include <vector>

#include "platform/runtime/datafolderlock.h"
#include "support/forkedchild.h"

namespace testsupport {

// A folder of learner data as it is after this program lost it while it kept it, and another
// program took what stands in its place now: this process still holds its lock on what it
// locked, and another process holds the lock file now at the folder's place, naming itself
// OtherProgram in it. Every write of this process into the folder must then fail and name that
// program. The folder is lost in one of these ways (Losses):
// - its lock file deleted;
// - the folder renamed away and a copy of it made in its place (a learner restoring a copy by
//   hand, a sync tool);
// - the folder removed and made again from a copy.
// A copy holds everything the folder held, its lock file too (then locked by nobody).
class LearnerDataTakenOver {
public:
    static constexpr const char* OtherProgram = "the other program";

    enum class Loss { LockFileDeleted, FolderRenamedAway, FolderRemovedAndMadeAgain };
    static constexpr Loss Losses[] = {Loss::LockFileDeleted, Loss::FolderRenamedAway, Loss::FolderRemovedAndMadeAgain};
    static const char* lossName(Loss loss) {
        switch (loss) {
            case Loss::LockFileDeleted: return "the lock file deleted";
            case Loss::FolderRenamedAway: return "the folder renamed away and a copy put in its place";
            case Loss::FolderRemovedAndMadeAgain: return "the folder removed and made again";
        }
        return "";
    }

    explicit LearnerDataTakenOver(QString folder) : folder_(std::move(folder)) {}

    // This program takes the folder (as at its start).
    [[nodiscard]] bool keep() {
        return own_.take(folder_, QStringLiteral("this program")) == platform::DataFolderLock::Result::Taken;
    }

    // The folder is lost (without the other program, see lose()) and the other program takes
    // what stands in its place; false when a step failed.
    [[nodiscard]] bool takeOver(Loss loss = Loss::LockFileDeleted) {
        if (!lose(loss))
            return false;
        const QString lockFile = lockFilePath();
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
    [[nodiscard]] bool keepAndLose(Loss loss = Loss::LockFileDeleted) { return keep() && takeOver(loss); }

    // The folder is lost as `loss` says, and nobody takes what stands in its place; false when
    // a step failed.
    [[nodiscard]] bool lose(Loss loss) {
        switch (loss) {
            case Loss::LockFileDeleted: return QFile::remove(lockFilePath());
            case Loss::FolderRenamedAway: {
                const QString away = folder_ + QStringLiteral(".away");
                return QFile::rename(folder_, away) && copyFolder(away, folder_);
            }
            case Loss::FolderRemovedAndMadeAgain: {
                const QString copy = folder_ + QStringLiteral(".copy");
                return copyFolder(folder_, copy) && QDir(folder_).removeRecursively() && copyFolder(copy, folder_);
            }
        }
        return false;
    }

    const QString& folder() const { return folder_; }

private:
    QString lockFilePath() const {
        return folder_ + u'/' + QString::fromUtf16(platform::DataFolderLock::LockFileName);
    }

    // Everything in `from`, hidden files too, copied into the new folder `to`.
    static bool copyFolder(const QString& from, const QString& to) {
        if (!QDir().mkpath(to))
            return false;
        const QDir source(from);
        for (const QFileInfo& entry :
             source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = to + u'/' + entry.fileName();
            if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
                return false;
        }
        return true;
    }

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

// A way of reaching learner data together with a way of losing it.
struct WayAndLoss {
    LinkedLearnerData::Way way;
    LearnerDataTakenOver::Loss loss;
};

// Every way of reaching learner data with every way of losing it.
inline std::vector<WayAndLoss> eachWayAndLoss() {
    std::vector<WayAndLoss> all;
    for (const LinkedLearnerData::Way& way : LinkedLearnerData::Ways) {
        for (const LearnerDataTakenOver::Loss loss : LearnerDataTakenOver::Losses)
            all.push_back({way, loss});
    }
    return all;
}

}  // namespace testsupport

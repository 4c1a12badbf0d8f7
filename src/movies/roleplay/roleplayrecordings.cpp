/*
 * Finds, checks and deletes the learner's recordings of one role play. The names are not searched
 * for on disk but worked out from the page's line start times by roleRecordingPaths, on which the
 * other two functions rest. The page must therefore still know the sound's lines when they are
 * called.
 */
#include "movies/roleplay/roleplayrecordings.h"

#include <QFileInfo>

#include "contracts/roleplaypage.h"
#include "core/files/files.h"
#include "coursedata/progress/rolelinerecording.h"
#include "movies/logging.h"
#include "platform/files/filechanges.h"
#include "platform/files/winpath.h"

namespace movies {

QStringList roleRecordingPaths(const contracts::RolePlayPage* page, const core::PathManager& paths,
                               const QString& sound) {
    QStringList result;
    if (page == nullptr || sound.trimmed().isEmpty())
        return result;
    const int count = page->getMaxRolePlay(sound);
    // Lines are numbered from 1. Two lines with the same start time lead to the same file, hence
    // the test for a path already listed.
    for (int n = 1; n <= count; ++n) {
        const QString path =
            coursedata::roleLineRecordingPath(paths, sound, page->getNextRoleStartTime(n, sound));
        if (!path.isEmpty() && !result.contains(path))
            result.append(path);
    }
    return result;
}

bool hasRoleRecordings(const contracts::RolePlayPage* page, const core::PathManager& paths,
                       const QString& sound) {
    const QStringList recordings = roleRecordingPaths(page, paths, sound);
    return std::any_of(recordings.begin(), recordings.end(),
                       [](const QString& p) { return core::fileExists(p); });
}

QStringList deleteRoleRecordings(const contracts::RolePlayPage* page, const core::PathManager& paths,
                                 const QString& sound) {
    QStringList notDeleted;
    for (const QString& recording : roleRecordingPaths(page, paths, sound)) {
        const QString path = platform::resolvePath(recording);
        // A line that was never recorded has no file; that is no failure and is not reported.
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        // A failure does not end the loop, so the remaining recordings are still tried. The log
        // gets the full path, the caller only the file name.
        if (!platform::removeFile(path)) {
            qCWarning(lcMovies) << "a role-play recording could not be deleted:" << path;
            notDeleted.append(QFileInfo(path).fileName());
        }
    }
    return notDeleted;
}

}  // namespace movies

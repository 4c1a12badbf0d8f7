#pragma once
#include <QString>
#include <QStringList>

namespace contracts {
class RolePlayPage;
}
namespace core {
class PathManager;
}

namespace movies {

// The learner's recordings of one role play (`RoleLineRecording`): for each line n of the
// sound, the sound's name less its last four characters, "_", the start of line n, ".wav", in
// the learner's folder. Each name once, in line order; none without a page or a sound.
QStringList roleRecordingPaths(const contracts::RolePlayPage* page, const core::PathManager& paths,
                               const QString& sound);

// `HasRoleRecordings`: one of them exists.
bool hasRoleRecordings(const contracts::RolePlayPage* page, const core::PathManager& paths,
                       const QString& sound);

// Delete: removes exactly those recordings (never another sound's whose name begins alike);
// answers the names of the files that exist and could not be removed.
QStringList deleteRoleRecordings(const contracts::RolePlayPage* page, const core::PathManager& paths,
                                 const QString& sound);

}  // namespace movies

/*
 * Derives the file name, path and folder of a learner's recording from the line's sound and its
 * start time.
 */
#include "player/audio/rolelinerecording.h"

#include "core/paths/pathmanager.h"
#include "player/audio/dialoguelines.h"

namespace player {

// A sound "u01.mp3" with a line starting at 1500 ms gives "u01_1500.wav".
QString roleLineRecordingName(const QString& soundFile, qint32 startMs) {
    return withoutExtension(soundFile) + u'_' + QString::number(startMs) + QStringLiteral(".wav");
}

QString roleLineRecordingPath(const core::PathManager& paths, const QString& soundFile, qint32 startMs) {
    return paths.pathmanager(roleLineRecordingName(soundFile, startMs), false,
                             core::PathManager::LearnerSounds);
}

QString learnerRecordingFolder(const core::PathManager& paths) {
    // Asking for a bare ".wav" yields the folder plus four characters, which are then cut off.
    const QString path = paths.pathmanager(QStringLiteral(".wav"), false, core::PathManager::LearnerSounds);
    return path.left(qMax<qsizetype>(0, path.size() - 4));
}

}  // namespace player

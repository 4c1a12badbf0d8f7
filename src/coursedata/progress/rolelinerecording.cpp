/*
 * Builds the name of a learner's recording from the sound file's name and the line's start time,
 * and asks the path manager where it lies. The path function goes through the name function, so a
 * refused name gives an empty path too.
 */
#include "coursedata/progress/rolelinerecording.h"

#include "core/paths/pathmanager.h"
#include "coursedata/logging.h"
#include "coursedata/pageobjects/pageobject.h"
#include "platform/files/winpath.h"

namespace coursedata {

namespace {

// The sound file's name, trimmed, less its last four characters (its dot and extension).
QString withoutExtension(const QString& soundFile) {
    const QString name = trimmedFieldText(soundFile);
    // The cut goes by count, not by the dot: "a.mpeg" leaves "a.". Without the clamp, a name under
    // four characters would pass left a negative length, which returns the whole string.
    return name.left(qMax<qsizetype>(0, name.size() - 4));
}

}  // namespace

QString roleLineRecordingName(const QString& soundFile, qint32 startMs) {
    const QString name =
        withoutExtension(soundFile) + u'_' + QString::number(startMs) + QStringLiteral(".wav");
    if (platform::isPlainFileName(name))
        return name;
    qCWarning(lcCoursedata) << "refused a recording name that would lead out of the learner's folder:"
                            << name;
    return {};
}

QString roleLineRecordingPath(const core::PathManager& paths, const QString& soundFile, qint32 startMs) {
    const QString name = roleLineRecordingName(soundFile, startMs);
    if (name.isEmpty())
        return {};
    return paths.filePath(name, {.mode = core::PathManager::LearnerSounds});
}

QString learnerRecordingFolder(const core::PathManager& paths) {
    const QString path = paths.filePath(QStringLiteral(".wav"), {.mode = core::PathManager::LearnerSounds});
    return path.left(qMax<qsizetype>(0, path.size() - 4));
}

}  // namespace coursedata

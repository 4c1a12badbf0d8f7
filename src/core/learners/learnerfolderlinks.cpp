/*
 * Finds a link at the "Res" folder or the learner's folder and words the message about it.
 */
#include "core/learners/learnerfolderlinks.h"

#include <QFileInfo>

namespace core {

namespace {

bool isLink(QString path) {
    // With a closing slash the system would follow the link and report the folder behind it; a
    // lone "/" stays.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return !path.isEmpty() && QFileInfo(path).isSymLink();
}

}  // namespace

QString linkOnLearnerPath(const QString& nativeRes, const QString& nativeLearnerFolder) {
    if (isLink(nativeRes))
        return nativeRes;
    if (isLink(nativeLearnerFolder))
        return nativeLearnerFolder;
    return {};
}

QString learnerFolderLinkText(const QString& learner, const QString& link) {
    const QString target = QFileInfo(link).symLinkTarget();
    // All three values go in at once, so a "%1" inside a name is not replaced.
    return QStringLiteral("The folder of the learner %1 is not used: %2 is a link%3. A learner's files are "
                          "kept only in a folder of its own, never through a link.")
        .arg(learner.trimmed(), link,
             target.isEmpty() ? QString() : QStringLiteral(" to %1").arg(target));
}

}  // namespace core

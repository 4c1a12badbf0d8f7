#include "speech/audio/recordingtemplate.h"

#include <QFile>
#include <QFileInfo>

#include "core/paths/pathmanager.h"
#include "platform/files/atomicsave.h"
#include "platform/files/missingfiles.h"
#include "platform/files/winpath.h"
#include "speech/logging.h"

namespace speech {

namespace {

// Templates are short sounds; anything bigger is not a template.
constexpr qint64 MaxTemplateBytes = qint64(64) << 20;

}  // namespace

QString recordingTemplatePath(const core::PathManager& paths, const QString& templateName) {
    return paths.filePath(templateName, {.courseData = true, .mode = core::PathManager::SharedSounds});
}

bool prepareRecordingTarget(const QString& templatePath, const QString& targetPath) {
    QFile source(platform::resolvePath(templatePath));
    if (!source.open(QIODevice::ReadOnly)) {
        // Looked up at every recording; the course's lack is noted once a run.
        if (platform::firstNoteOfMissingFile(source.fileName()))
            qCWarning(lcSpeech) << "No recording template" << templatePath;
        return false;
    }
    if (source.size() > MaxTemplateBytes) {
        qCWarning(lcSpeech) << "No recording template" << templatePath << "(too big for one)";
        return false;
    }
    const QByteArray bytes = source.readAll();
    const QString target = platform::resolvePath(targetPath);
    // The atomic save leaves alone a file its user cannot write (only root writes over any), but
    // an old recording made read-only is still the learner's own, replaced by design: it is made
    // writable for the save, and given back its permissions when the save fails. A link in its
    // place is no recording of the learner's: what it leads to keeps its permissions.
    const QFileInfo old(target);
    const QFile::Permissions permissionsBefore = old.permissions();
    const bool madeWritable = old.exists() && !old.isSymLink() && !old.isWritable() &&
                              QFile::setPermissions(target, permissionsBefore | QFile::WriteOwner);
    QString error;
    if (!platform::saveFileAtomically(target, bytes, platform::FileAccess::Shared, &error)) {
        if (madeWritable)
            QFile::setPermissions(target, permissionsBefore);
        qCWarning(lcSpeech) << "Cannot prepare the recording" << targetPath << ":" << error;
        return false;
    }
    // A replaced file keeps its permissions: a read-only old recording must not stay read-only.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

}  // namespace speech

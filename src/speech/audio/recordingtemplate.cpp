#include "speech/audio/recordingtemplate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QUuid>
#include <optional>

#include "core/paths/pathmanager.h"
#include "platform/files/atomicsave.h"
#include "platform/files/filechanges.h"
#include "platform/files/filestamp.h"
#include "platform/files/folderlistings.h"
#include "platform/files/missingfiles.h"
#include "platform/files/winpath.h"
#include "speech/logging.h"

namespace speech {

namespace {

// Templates are short sounds; anything bigger is not a template.
constexpr qint64 MaxTemplateBytes = qint64(64) << 20;

// The copy gets the old recording's permissions, with reading and writing for its owner (the
// device records into it). The copy is changed as the file opened, never by its name, and no
// link is followed to it.
void givePermissionsOfOldRecording(const QString& oldRecording, const QString& copy) {
    const std::optional<platform::FileStamp> old = platform::stampOfEntry(oldRecording);
    if (!old || !old->isFile())
        return;
    const int fd = ::open(QFile::encodeName(copy).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (const std::optional<platform::FileStamp> opened = platform::stampOfOpenFile(fd);
        opened && opened->isFile())
        ::fchmod(fd, (old->mode & 0777) | S_IRUSR | S_IWUSR);
    ::close(fd);
}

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
    if (target.isEmpty()) {
        qCWarning(lcSpeech) << "Cannot prepare the recording" << targetPath;
        return false;
    }
    // The copy is saved under a name of its own beside the old recording and renamed over it.
    // The rename replaces whatever has the recording's name, a read-only old recording too (it is
    // still the learner's own, replaced by design), and never follows a link there: what a link
    // in its place leads to keeps its content and its permissions, however often another process
    // swaps one in. No permissions of the old recording change, so a copy that cannot be saved
    // leaves it as it was.
    const QString copy = target + u'.' + QUuid::createUuid().toString(QUuid::Id128);
    QString error;
    if (!platform::saveFileAtomically(copy, bytes, platform::FileAccess::Shared, &error)) {
        qCWarning(lcSpeech) << "Cannot prepare the recording" << targetPath << ":" << error;
        return false;
    }
    givePermissionsOfOldRecording(target, copy);
    if (!platform::renameIntoPlace(copy, target, &error)) {
        platform::removeFile(copy);
        qCWarning(lcSpeech) << "Cannot prepare the recording" << targetPath << ":" << error;
        return false;
    }
    platform::forgetFolderListings(target);
    return true;
}

}  // namespace speech

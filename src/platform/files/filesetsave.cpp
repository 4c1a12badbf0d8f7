#include "platform/files/filesetsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/files/atomicsave.h"
#include "platform/files/filechanges.h"
#include "platform/files/folderlistings.h"
#include "platform/logging.h"

namespace platform {
namespace {

const QString MarkerSuffix = QStringLiteral(".save-marker");
const QString StagingPrefix = QStringLiteral(".staged.");
const QString Prepared = QStringLiteral("prepared");
const QString Committed = QStringLiteral("committed");

// What a marker says: the files of the save and whether it was committed.
struct Marker {
    bool committed = false;
    QStringList files;
};

// The new content of a file while its save is under way: hidden, in the file's own folder, so
// the rename that puts it in place stays within one file system.
QString stagingPath(const QString& nativePath) {
    const QFileInfo info(nativePath);
    return info.absolutePath() + u'/' + StagingPrefix + info.fileName();
}

bool writeMarker(const QString& markerPath, const Marker& marker, QString* error) {
    const QJsonObject json{{QStringLiteral("state"), marker.committed ? Committed : Prepared},
                           {QStringLiteral("files"), QJsonArray::fromStringList(marker.files)}};
    return saveFileAtomically(markerPath, QJsonDocument(json).toJson(), FileAccess::Shared, error);
}

std::optional<Marker> readMarker(const QString& markerPath) {
    QFile file(markerPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    const QString state = json.value(QStringLiteral("state")).toString();
    if (state != Prepared && state != Committed)
        return std::nullopt;
    Marker marker;
    marker.committed = state == Committed;
    for (const QJsonValue& value : json.value(QStringLiteral("files")).toArray())
        marker.files.append(value.toString());
    return marker;
}

void removeStagingCopies(const QStringList& files) {
    for (const QString& file : files) {
        const QString staged = stagingPath(file);
        if (QFileInfo::exists(staged) && !removeFile(staged))
            qCWarning(lcPlatform) << "cannot remove the staging copy" << staged;
    }
}

// Puts every staging copy still there in its file's place. False with the reason when one
// could not be.
bool renameStagingCopies(const QStringList& files, QString* error) {
    for (const QString& file : files) {
        const QString staged = stagingPath(file);
        if (!QFileInfo::exists(staged))
            continue;  // in place already
        // rename() replaces the file in one step, where QFile::rename refuses an existing one.
        const bool renamed = std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(file).constData()) == 0;
        forgetFolderListings(file);
        if (!renamed) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(file, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    return true;
}

// The save did not get to its commit: the old files stay.
void rollBack(const QString& markerPath, const QStringList& files) {
    removeStagingCopies(files);
    if (!removeFile(markerPath))
        qCWarning(lcPlatform) << "cannot remove the save marker" << markerPath;
}

// A new file takes the permissions of the file it replaces, as a save in place would keep them.
void keepPermissions(const QString& nativePath, const QString& staged) {
    const QFileInfo old(nativePath);
    if (old.isFile())
        QFile::setPermissions(staged, old.permissions());
}

}  // namespace

QString saveMarkerPath(const QString& nativeFolder, const QString& setName) {
    return nativeFolder + QStringLiteral("/.") + setName + MarkerSuffix;
}

bool saveFilesTogether(const QString& markerPath, const std::vector<FileToSave>& files, QString* error) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!finishInterruptedSave(markerPath))
        return fail(QStringLiteral("an earlier save of these files could not be completed"));
    Marker marker;
    for (const FileToSave& file : files)
        marker.files.append(QFileInfo(file.nativePath).absoluteFilePath());
    QString why;
    if (!writeMarker(markerPath, marker, &why))
        return fail(why);
    for (size_t i = 0; i < files.size(); ++i) {
        const QString& target = marker.files[static_cast<qsizetype>(i)];
        const QString staged = stagingPath(target);
        if (!saveFileAtomically(staged, files[i].bytes, FileAccess::Shared, &why)) {
            rollBack(markerPath, marker.files);
            return fail(QStringLiteral("%1: %2").arg(target, why));
        }
        keepPermissions(target, staged);
    }
    marker.committed = true;
    if (!writeMarker(markerPath, marker, &why)) {
        rollBack(markerPath, marker.files);
        return fail(why);
    }
    if (!renameStagingCopies(marker.files, &why))
        return fail(why);
    if (!removeFile(markerPath))
        qCWarning(lcPlatform) << "cannot remove the save marker" << markerPath;
    return true;
}

bool finishInterruptedSave(const QString& markerPath) {
    if (!QFileInfo::exists(markerPath))
        return true;
    const std::optional<Marker> marker = readMarker(markerPath);
    if (!marker) {
        // Markers are written whole; one that cannot be read names nothing to finish.
        qCWarning(lcPlatform) << "removed an unreadable save marker" << markerPath;
        removeFile(markerPath);
        return true;
    }
    if (marker->committed) {
        QString why;
        if (!renameStagingCopies(marker->files, &why)) {
            qCWarning(lcPlatform) << "cannot complete the interrupted save" << markerPath << why;
            return false;
        }
        qCInfo(lcPlatform) << "completed an interrupted save of" << marker->files;
    } else {
        removeStagingCopies(marker->files);
        qCInfo(lcPlatform) << "rolled back an interrupted save of" << marker->files;
    }
    if (!removeFile(markerPath))
        qCWarning(lcPlatform) << "cannot remove the save marker" << markerPath;
    return true;
}

int finishInterruptedSaves(const QString& nativeFolder) {
    if (nativeFolder.isEmpty())
        return 0;
    int finished = 0;
    const QFileInfoList markers =
        QDir(nativeFolder).entryInfoList({u'*' + MarkerSuffix}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& marker : markers) {
        if (finishInterruptedSave(marker.absoluteFilePath()))
            ++finished;
    }
    return finished;
}

}  // namespace platform

#include "platform/files/filesetsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/files/atomicsave.h"
#include "platform/files/filechanges.h"
#include "platform/files/filestamp.h"
#include "platform/files/folderentries.h"
#include "platform/files/folderlistings.h"
#include "platform/logging.h"

namespace platform {
namespace {

const QString MarkerSuffix = QStringLiteral(".save-marker");
const QString StagingPrefix = QStringLiteral(".staged.");
const QString Prepared = QStringLiteral("prepared");
const QString Committed = QStringLiteral("committed");

// One marker: a folder and the files of the save in it. On the disk it names each file by its
// absolute path, as the program has always written it.
struct Marker {
    QString path;
    QString folder;  // absolute, cleaned: the marker's own folder
    bool committed = false;
    QStringList names;  // files of `folder`, each a name that stays in it
};

QString filePathIn(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The new content of a file while its save is under way: hidden, in the file's own folder, so
// the rename that puts it in place stays within one file system.
QString stagingPath(const QString& folder, const QString& name) {
    return filePathIn(folder, StagingPrefix + name);
}

QString markerFileName(const QString& setName) {
    return u'.' + setName + MarkerSuffix;
}

// Markers that could be neither renamed aside nor removed (a disc that cannot be written), with
// the stamp each had then: passed over while it keeps that stamp, so that a page read does not
// read it, or report it, again.
class PassedOverMarkers {
public:
    void add(const QString& path) {
        const std::optional<FileStamp> stamp = stampOfEntry(path);
        if (!stamp)
            return;
        QMutexLocker lock(&mutex_);
        stamps_.insert(path, *stamp);
    }
    bool contains(const QString& path) {
        QMutexLocker lock(&mutex_);
        const auto found = stamps_.constFind(path);
        if (found == stamps_.cend())
            return false;
        if (stampOfEntry(path) == std::optional<FileStamp>(*found))
            return true;
        stamps_.erase(found);
        return false;
    }

private:
    QMutex mutex_;
    QHash<QString, FileStamp> stamps_;
};

PassedOverMarkers& passedOver() {
    static PassedOverMarkers markers;
    return markers;
}

QByteArray markerBytes(const Marker& marker) {
    QStringList files;
    for (const QString& name : marker.names)
        files.append(filePathIn(marker.folder, name));
    const QJsonObject json{{QStringLiteral("state"), marker.committed ? Committed : Prepared},
                           {QStringLiteral("files"), QJsonArray::fromStringList(files)}};
    return QJsonDocument(json).toJson();
}

bool writeMarker(const Marker& marker, QString* error) {
    // The atomic save would write through a link to wherever it leads.
    if (entryKindOf(marker.path) == EntryKind::Other) {
        *error = QStringLiteral("%1 is not a file").arg(marker.path);
        return false;
    }
    return saveFileAtomically(marker.path, markerBytes(marker), FileAccess::Shared, error);
}

// What recovery found at a marker's place.
struct Examined {
    enum class Kind {
        Nothing,  // no marker, or one passed over already
        Usable,
        NoMarker,  // a file that is no marker names nothing: it only goes
        Refused,   // set aside
    };
    Kind kind = Kind::Nothing;
    Marker marker;
    QString why;
};

Examined refused(const QString& why) {
    return {Examined::Kind::Refused, {}, why};
}

// The name of an entry of a marker in the marker's folder: the entry must be a bare name or the
// path of a file directly in that folder, spelled as the save spelled it. A path that merely
// leads there ("..", a link on the way) is refused: the folder that decides is the one the
// marker lies in, never the working folder.
std::optional<QString> nameInMarkerFolder(const QString& entry, const QString& folder) {
    const qsizetype slash = entry.lastIndexOf(u'/');
    if (slash < 0)
        return isNameInFolder(entry) ? std::optional<QString>(entry) : std::nullopt;
    const QString parent = slash == 0 ? QStringLiteral("/") : entry.left(slash);
    const QString name = entry.mid(slash + 1);
    if (parent != folder || !isNameInFolder(name))
        return std::nullopt;
    return name;
}

Examined examineMarker(const QString& path) {
    if (passedOver().contains(path))
        return {};
    const RecordRead read = readRecordFile(path, MaxSaveMarkerBytes);
    switch (read.status) {
    case RecordRead::Status::Missing: return {};
    case RecordRead::Status::NotAFile: return refused(QStringLiteral("the marker is not a file"));
    case RecordRead::Status::TooLarge: return refused(QStringLiteral("the marker is larger than a marker can be"));
    case RecordRead::Status::Unreadable: return refused(QStringLiteral("the marker cannot be read"));
    case RecordRead::Status::Read: break;
    }
    const QJsonObject json = QJsonDocument::fromJson(read.bytes).object();
    const QString state = json.value(QStringLiteral("state")).toString();
    if (state != Prepared && state != Committed)
        return {Examined::Kind::NoMarker, {}, QStringLiteral("not a marker")};
    Marker marker{path, QFileInfo(path).absolutePath(), state == Committed, {}};
    for (const QJsonValue& value : json.value(QStringLiteral("files")).toArray()) {
        const std::optional<QString> name =
            value.isString() ? nameInMarkerFolder(value.toString(), marker.folder) : std::nullopt;
        if (!name)
            return refused(QStringLiteral("the marker names %1, which is no file of its folder")
                               .arg(value.isString() ? value.toString() : QStringLiteral("a value")));
        marker.names.append(*name);
    }
    return {Examined::Kind::Usable, marker, {}};
}

// Why the save cannot be finished without acting on something other than a regular file of a
// marker's folder; empty when it can.
QString entriesInTheWay(const std::vector<Marker>& markers, bool committed) {
    for (const Marker& marker : markers) {
        for (const QString& name : marker.names) {
            const QString staged = stagingPath(marker.folder, name);
            if (entryKindOf(staged) == EntryKind::Other)
                return QStringLiteral("the staging copy %1 is not a file").arg(staged);
            const QString file = filePathIn(marker.folder, name);
            if (committed && entryKindOf(file) == EntryKind::Other)
                return QStringLiteral("%1 is not a file").arg(file);
        }
    }
    return {};
}

void removeStagingCopies(const std::vector<Marker>& markers) {
    for (const Marker& marker : markers) {
        for (const QString& name : marker.names) {
            const QString staged = stagingPath(marker.folder, name);
            if (entryKindOf(staged) == EntryKind::File && !removeFile(staged))
                qCWarning(lcPlatform) << "cannot remove the staging copy" << staged;
        }
    }
}

// Puts every staging copy still there in its file's place. False with the reason when one
// could not be; the others are put in place all the same.
bool renameStagingCopies(const std::vector<Marker>& markers, QString* error) {
    bool all = true;
    for (const Marker& marker : markers) {
        for (const QString& name : marker.names) {
            const QString staged = stagingPath(marker.folder, name);
            if (entryKindOf(staged) != EntryKind::File)
                continue;  // in place already
            const QString file = filePathIn(marker.folder, name);
            // rename() replaces the file in one step, where QFile::rename refuses an existing one.
            const bool renamed =
                std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(file).constData()) == 0;
            const int why = errno;
            forgetFolderListings(file);
            if (!renamed && all) {
                *error = QStringLiteral("%1: %2").arg(file, QString::fromLocal8Bit(std::strerror(why)));
                all = false;
            }
        }
    }
    return all;
}

// Removes each marker; one that cannot be removed is passed over from now on.
void removeMarkers(const QStringList& paths) {
    for (const QString& path : paths) {
        if (!removeFile(path)) {
            qCWarning(lcPlatform) << "cannot remove the save marker" << path;
            passedOver().add(path);
        }
    }
}

// Sets the markers aside, touching nothing else.
SetAsideSave setMarkersAside(const QString& setName, const QStringList& paths, const QString& why) {
    SetAsideSave save{setName, {}, why};
    for (const QString& path : paths) {
        save.folders.append(QFileInfo(path).absolutePath());
        const QString aside = setAside(path);
        if (aside.isEmpty()) {
            qCWarning(lcPlatform) << "passed over the save marker" << path << "that cannot be set aside:" << why;
            passedOver().add(path);
        } else {
            qCWarning(lcPlatform) << "set aside the save marker" << path << "as" << aside << ":" << why;
        }
    }
    return save;
}

// The save did not get to its commit: the old files stay.
void rollBack(const std::vector<Marker>& markers) {
    removeStagingCopies(markers);
    QStringList paths;
    for (const Marker& marker : markers)
        paths.append(marker.path);
    removeMarkers(paths);
}

// A new file takes the permissions of the file it replaces, as a save in place would keep them.
void keepPermissions(const QString& nativePath, const QString& staged) {
    if (entryKindOf(nativePath) == EntryKind::File)
        QFile::setPermissions(staged, QFile::permissions(nativePath));
}

// The staging copy's place holds what no save of ours left there (a link, a folder): a link
// goes, so that the copy is written in the folder rather than where the link leads.
bool clearStagingPlace(const QString& staged, QString* error) {
    if (entryKindOf(staged) != EntryKind::Other)
        return true;
    const QFileInfo info(staged);
    if ((info.isSymLink() || !info.isDir()) && removeFile(staged))
        return true;
    *error = QStringLiteral("%1 is not a file").arg(staged);
    return false;
}

}  // namespace

QString saveMarkerPath(const QString& nativeFolder, const QString& setName) {
    return filePathIn(nativeFolder, markerFileName(setName));
}

bool saveFilesTogether(const QString& setName, const std::vector<FileToSave>& files, QString* error) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!isNameInFolder(markerFileName(setName)))
        return fail(QStringLiteral("%1 cannot name a save").arg(setName));
    for (const FileToSave& file : files) {
        if (QString why; !keepWriteTarget(file.nativePath, &why))
            return fail(why);
    }
    // One marker per folder, the first file's folder first.
    std::vector<Marker> markers;
    QStringList folders;
    for (const FileToSave& file : files) {
        const QFileInfo info(QFileInfo(file.nativePath).absoluteFilePath());
        const QString folder = info.absolutePath();
        if (!folders.contains(folder)) {
            folders.append(folder);
            markers.push_back({saveMarkerPath(folder, setName), folder, false, {}});
        }
        markers[static_cast<size_t>(folders.indexOf(folder))].names.append(info.fileName());
    }
    for (const SetAsideSave& earlier : finishInterruptedSave(folders, setName).setAside)
        qCWarning(lcPlatform) << "an earlier save of" << earlier.setName << "was set aside:" << earlier.reason;
    QString why;
    for (const Marker& marker : markers) {
        if (markerBytes(marker).size() > MaxSaveMarkerBytes)
            return fail(QStringLiteral("the names of the files in %1 are too long for one save").arg(marker.folder));
    }
    for (size_t i = 0; i < markers.size(); ++i) {
        if (!writeMarker(markers[i], &why)) {
            rollBack(std::vector<Marker>(markers.begin(), markers.begin() + static_cast<std::ptrdiff_t>(i)));
            return fail(QStringLiteral("%1: %2").arg(filePathIn(markers[i].folder, markers[i].names.front()), why));
        }
    }
    for (const FileToSave& file : files) {
        const QFileInfo info(QFileInfo(file.nativePath).absoluteFilePath());
        const QString target = info.absoluteFilePath();
        const QString staged = stagingPath(info.absolutePath(), info.fileName());
        if (!clearStagingPlace(staged, &why) ||
            !saveFileAtomically(staged, file.bytes, FileAccess::Shared, &why)) {
            rollBack(markers);
            return fail(QStringLiteral("%1: %2").arg(target, why));
        }
        keepPermissions(target, staged);
    }
    // The first marker's commit is the point of no return; the others say the same so that each
    // folder's marker tells it on its own.
    for (size_t i = 0; i < markers.size(); ++i) {
        markers[i].committed = true;
        if (writeMarker(markers[i], &why))
            continue;
        if (i == 0) {
            rollBack(markers);
            return fail(why);
        }
        qCWarning(lcPlatform) << "cannot mark the save committed in" << markers[i].path << why;
    }
    if (!renameStagingCopies(markers, &why))
        return fail(why);
    QStringList paths;
    for (auto it = markers.rbegin(); it != markers.rend(); ++it)
        paths.append(it->path);
    removeMarkers(paths);
    return true;
}

SaveRecovery finishInterruptedSave(const QStringList& nativeFolders, const QString& setName) {
    SaveRecovery recovery;
    if (!isNameInFolder(markerFileName(setName)))
        return recovery;
    std::vector<Marker> markers;
    QStringList found;  // every marker of the save, usable or not
    QString why;
    QStringList seen;
    for (const QString& folder : nativeFolders) {
        if (folder.isEmpty())
            continue;
        const QString path = saveMarkerPath(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()), setName);
        if (seen.contains(path))
            continue;
        seen.append(path);
        const Examined examined = examineMarker(path);
        switch (examined.kind) {
        case Examined::Kind::Nothing: break;
        case Examined::Kind::NoMarker:
            // Markers are written whole; one that cannot be read names nothing to finish.
            qCWarning(lcPlatform) << "removed a file in the place of a save marker that is no marker" << path;
            removeMarkers({path});
            break;
        case Examined::Kind::Usable:
            markers.push_back(examined.marker);
            found.append(path);
            break;
        case Examined::Kind::Refused:
            found.append(path);
            if (why.isEmpty())
                why = examined.why;
            break;
        }
    }
    if (found.isEmpty())
        return recovery;
    const bool committed = std::any_of(markers.begin(), markers.end(), [](const Marker& m) { return m.committed; });
    if (why.isEmpty())
        why = entriesInTheWay(markers, committed);
    if (why.isEmpty() && committed && !renameStagingCopies(markers, &why))
        why = QStringLiteral("the save cannot be completed: ") + why;
    if (!why.isEmpty()) {
        recovery.setAside.push_back(setMarkersAside(setName, found, why));
        return recovery;
    }
    QStringList names;
    for (const Marker& marker : markers)
        names.append(marker.names);
    if (committed) {
        qCInfo(lcPlatform) << "completed an interrupted save of" << setName << names;
    } else {
        removeStagingCopies(markers);
        qCInfo(lcPlatform) << "rolled back an interrupted save of" << setName << names;
    }
    removeMarkers(found);
    recovery.finished = 1;
    return recovery;
}

SaveRecovery finishInterruptedSaves(const QString& nativeFolder, const QStringList& partnerFolders) {
    SaveRecovery recovery;
    if (nativeFolder.isEmpty())
        return recovery;
    // Every entry of a marker's name: one that is no plain file is set aside, not passed by.
    const QStringList markers =
        QDir(nativeFolder).entryList({u'*' + MarkerSuffix}, QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& marker : markers) {
        if (!marker.startsWith(u'.') || marker.size() <= 1 + MarkerSuffix.size())
            continue;
        const QString setName = marker.mid(1, marker.size() - 1 - MarkerSuffix.size());
        SaveRecovery one = finishInterruptedSave(QStringList{nativeFolder} + partnerFolders, setName);
        recovery.finished += one.finished;
        for (SetAsideSave& save : one.setAside)
            recovery.setAside.push_back(std::move(save));
    }
    return recovery;
}

}  // namespace platform

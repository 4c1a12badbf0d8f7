#include "platform/runtime/privatetempfolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <algorithm>
#include <cerrno>

#include "platform/files/folderlistings.h"
#include "platform/logging.h"

namespace platform {

namespace {

QMutex& liveMutex() {
    static QMutex mutex;
    return mutex;
}

// The folders of the live runs, as written paths: a folder that is gone can only be known by
// its name.
QStringList& liveFolders() {
    static QStringList folders;
    return folders;
}

QString cleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// What stands at the folder's place when it is not a folder of this user; empty when it is.
QString strangerAt(const struct stat& info) {
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("a link");
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("a file");
    if (info.st_uid != ::geteuid())
        return QStringLiteral("a folder of another user");
    return {};
}

// The folder itself or a path within it.
bool liesIn(const QString& path, const QString& folder, Qt::CaseSensitivity sensitivity) {
    return path.compare(folder, sensitivity) == 0 || path.startsWith(folder + u'/', sensitivity);
}

bool failWith(QString* problem, const QString& why) {
    if (problem)
        *problem = why;
    return false;
}

// The folder as it should be, made again when it is gone. The caller holds liveMutex, so two
// threads never race to make it.
bool keepFolder(const QString& folder, QString* problem) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    // Twice at most: a folder made by someone else between the look and the make is looked at.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (::lstat(name.constData(), &info) == 0) {
            if (const QString stranger = strangerAt(info); !stranger.isEmpty())
                return failWith(problem,
                                QStringLiteral("the folder %1 was removed and %2 stands in its place")
                                    .arg(folder, stranger));
            return true;
        }
        if (errno != ENOENT)
            return failWith(
                problem,
                QStringLiteral("the folder %1 cannot be reached (%2)").arg(folder, qt_error_string(errno)));
        if (::mkdir(name.constData(), 0700) == 0) {
            forgetFolderListings(folder);
            qCWarning(lcPlatform) << "the private temp folder" << folder << "was removed; made again";
            return true;
        }
        if (errno != EEXIST)
            return failWith(problem, QStringLiteral("the folder %1 was removed and cannot be made again (%2)")
                                         .arg(folder, qt_error_string(errno)));
    }
    return failWith(problem,
                    QStringLiteral("the folder %1 was removed and cannot be made again").arg(folder));
}

// The folders of the temp folder on the way to `path` (a learner's attempt folder), made again
// as the temp folder is when they went with it. What stands in the way is left to the write.
bool keepFoldersOnTheWay(const QString& folder, const QString& path, QString* problem) {
    QString at = folder;
    const QStringList parts = path.mid(folder.size()).split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        at += u'/' + parts[i];
        const QByteArray name = QFile::encodeName(at);
        if (::mkdir(name.constData(), 0700) == 0)
            forgetFolderListings(at);
        else if (errno != EEXIST)
            return failWith(
                problem,
                QStringLiteral("the folder %1 cannot be made again (%2)").arg(at, qt_error_string(errno)));
    }
    return true;
}

}  // namespace

PrivateTempFolder::PrivateTempFolder() : dir_(QDir::tempPath() + QStringLiteral("/courseplayer-XXXXXX")) {
    if (dir_.isValid()) {
        QMutexLocker locker(&liveMutex());
        liveFolders().append(cleanAbsolute(dir_.path()));
    }
}

PrivateTempFolder::~PrivateTempFolder() {
    remove();
}

void PrivateTempFolder::remove() {
    if (dir_.isValid()) {
        QMutexLocker locker(&liveMutex());
        liveFolders().removeOne(cleanAbsolute(dir_.path()));
    }
    dir_.remove();
}

bool PrivateTempFolder::keepFor(const QString& nativePath, QString* problem) {
    if (nativePath.isEmpty())
        return true;
    const QString path = cleanAbsolute(nativePath);
    QMutexLocker locker(&liveMutex());
    for (const QString& folder : liveFolders()) {
        if (liesIn(path, folder, Qt::CaseSensitive))
            return keepFolder(folder, problem) && keepFoldersOnTheWay(folder, path, problem);
        // A path found by a lookup that ignored case may name someone else's folder that stands
        // where ours was: nothing of ours is written there.
        if (liesIn(path, folder, Qt::CaseInsensitive))
            return failWith(problem, QStringLiteral("%1 is not in the program's own folder %2").arg(path, folder));
    }
    return true;
}

QString PrivateTempFolder::liveFolderOf(const QString& pathText, QString* below) {
    if (pathText.isEmpty())
        return {};
    QMutexLocker locker(&liveMutex());
    // Every path the program resolves comes here: one that does not even name a live folder (a
    // course's, a learner's) is let go before it is taken apart.
    const bool namesOne = std::any_of(liveFolders().cbegin(), liveFolders().cend(), [&pathText](const QString& folder) {
        return pathText.contains(QStringView(folder).mid(folder.lastIndexOf(u'/') + 1));
    });
    if (!namesOne)
        return {};
    QString text = pathText;
    text.replace(u'\\', u'/');
    const QString path = cleanAbsolute(text);
    for (const QString& folder : liveFolders()) {
        if (liesIn(path, folder, Qt::CaseSensitive)) {
            if (below)
                *below = path.mid(folder.size());
            return folder;
        }
    }
    return {};
}

}  // namespace platform

/*
 * Turns the file names held in page objects, or built from book and unit codes, into a loaded
 * picture or a path. Each entry point tests the name with refused() before it asks for a path or
 * reads a file, and gives a null picture or nothing on refusal. Only the picture loader opens a
 * file; the film functions return path text without checking that the file exists.
 */
#include "player/actions/objectfilenames.h"


#include "core/editions/editionbehaviour.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/extractors.h"
#include "platform/files/filechanges.h"
#include "platform/files/winpath.h"
#include "player/logging.h"

namespace player {
namespace {

// True means the caller must give up; the warning is logged here, so callers return quietly.
bool refused(const QString& name) {
    if (isPlainFileName(name))
        return false;
    qCWarning(lcPlayer) << "refused a file name with a folder in it:" << name;
    return true;
}

}  // namespace

QImage loadMessagePicture(const core::PathManager& paths, const QString& trimmedName) {
    if (refused(trimmedName))
        return {};
    const core::AppState& s = core::appState();
    if (s.modes.designMode)
        return QImage(platform::resolvePath(paths.filePath(trimmedName, {.courseData = true})));
    // The entry name drops four characters, so "cat.bmp" asks for "cat". The clamp matters for
    // shorter names: left() with a negative count would return the whole string, while 0 gives an
    // empty one.
    const QString temp = coursedata::extractArchiveEntry(
        paths, trimmedName.left(std::max<qsizetype>(0, trimmedName.size() - 4)),
        s.paths.tempFolder + QStringLiteral("Temp134~2.tmp"), s.paths.archiveIndexName,
        s.paths.archiveDataName, true);
    if (temp.isEmpty())
        return {};
    const QString native = platform::resolvePath(temp);
    // The constructor reads the whole file into memory, so the temp file can be removed before the
    // picture is returned. A file that cannot be decoded gives a null picture and is removed as
    // well.
    QImage picture(native);
    platform::removeFile(native);
    return picture;
}

std::optional<QString> moviePath(const core::PathManager& paths, const QString& trimmedName) {
    if (refused(trimmedName))
        return std::nullopt;
    QString path = paths.filePath(trimmedName, {.courseData = true, .mode = core::PathManager::BookMovies});
    // The replacement runs over the whole path, file name included, and minds case: "\I3\I5.wmv"
    // becomes "\D3\D5.wmv".
    if (core::currentEditionBehaviour().moviesInDBookFolders)
        path.replace(QStringLiteral("\\I"), QStringLiteral("\\D"));
    return path;
}

std::optional<QString> movieGamePath(const core::PathManager& paths, const QString& bookCode,
                                     const QString& unitCode) {
    if (unitCode == QStringLiteral("UAA"))
        return std::nullopt;
    QString name = bookCode;
    name.replace(u'D', u'F');
    // The unit code is added after the replacement, so a "D" in it stays: "BD1" and "UAD" give
    // "BF1UAD.wmv".
    name += unitCode + QStringLiteral(".wmv");
    if (refused(name))
        return std::nullopt;
    return paths.filePath(name, {.courseData = true, .mode = core::PathManager::BookMovies});
}

std::optional<QString> flashPath(const core::PathManager& paths, const QString& trimmedName) {
    if (refused(trimmedName))
        return std::nullopt;
    return paths.filePath(trimmedName, {.courseData = true});
}

}  // namespace player

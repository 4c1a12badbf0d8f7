/*
 * Chooses where the flip album's pages come from and pairs the page list with a loader for single
 * pages. The mode is looked at once, in flipAlbumPages; afterwards the album only calls loadPage
 * with names from the list. Images are read at each call and not kept here.
 */
#include "movies/flip/flippages.h"

#include <QDir>

#include "core/state/appstate.h"
#include "coursedata/archives/extractors.h"
#include "movies/logging.h"
#include "platform/files/winpath.h"

namespace movies {
namespace {

FlipAlbumSource designModePages(const QString& bookCode, const QString& letter) {
    const core::AppState& s = core::appState();
    const QString folder =
        platform::resolvePath(s.paths.programFolder + QStringLiteral("123.tzh\\") + bookCode);
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    FlipAlbumSource source;
    source.pages = flipPagesOfFolder(files, bookCode, letter);
    // The folder is captured by value, since the loader runs after this function has returned.
    source.loadPage = [folder](const QString& page) { return QImage(QDir(folder).filePath(page)); };
    return source;
}

FlipAlbumSource learnerModePages(const core::PathManager& paths, const QStringList& index,
                                 const QString& bookCode, const QString& letter) {
    FlipAlbumSource source;
    source.pages = flipPagesOfIndex(index, bookCode, letter);
    // The path manager is captured by reference and must outlive the returned source. The archive
    // names are read from the program state at each load, not when the list is made.
    source.loadPage = [&paths](const QString& page) {
        const core::ProgramPaths& p = core::appState().paths;
        const std::optional<QByteArray> bytes = coursedata::extractArchiveEntryBytes(
            paths, getProperName(page), p.archiveIndexName, p.archiveDataName, true);
        if (!bytes) {
            // A page that cannot be extracted is logged and becomes a null image, so the album
            // goes on with that half empty.
            qCInfo(lcMovies) << "flip album: no page" << page << "in the picture archive";
            return QImage();
        }
        return QImage::fromData(*bytes);
    };
    return source;
}

}  // namespace

FlipAlbumSource flipAlbumPages(const core::PathManager& paths, const contracts::FlipAlbumRequest& request) {
    const core::AppState& s = core::appState();
    return s.modes.designMode
               ? designModePages(s.edition.bookCode, request.lessonPart)
               : learnerModePages(paths, request.pictureIndex, s.edition.bookCode, request.lessonPart);
}

}  // namespace movies

/*
 * Turns page codes into decoded pictures, HTML files and native paths. File names are placed by
 * the path manager and then resolved to native paths before Qt opens them. Book pictures are found
 * through an index that the caller owns and that loadPictureIndex must have filled before
 * loadPagePicture can use it. Book and design pictures share one decoder, while HTML pages all
 * pass through a single temp file, so the path of an earlier page names the newest one after the
 * next load. The loader keeps only a reference to the path manager, which must outlive it.
 */
#include "player/display/pageloader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/archives/pictureindex.h"
#include "platform/files/winpath.h"
#include "player/display/htmlbackground.h"
#include "player/logging.h"

namespace player {
namespace {

const core::ProgramPaths& programPaths() {
    return core::appState().paths;
}

// Decodes into `picture`: a reader writes into the pixels it already has when the size and
// format agree, so a page turn needs no new picture memory. The format is told by the content,
// whatever the name says; `what` names the picture in the log.
bool decodeInto(QImageReader& reader, const QString& what, QImage& picture) {
    reader.setDecideFormatFromContent(true);
    if (reader.read(&picture) && !picture.isNull())
        return true;
    qCWarning(lcPlayer) << "Not a picture:" << what << reader.errorString();
    return false;
}

QImage decode(const QString& nativePath) {
    QImageReader reader(nativePath);
    QImage picture;
    // A failed read can leave anything in the picture, so a fresh null image is returned in its
    // place.
    return decodeInto(reader, nativePath, picture) ? picture : QImage();
}

}  // namespace

QString PageLoader::updateName(const QString& archiveName) {
    return archiveName + u'u';
}

PageLoader::PageLoader(const core::PathManager& paths) : paths_(paths) {
}

QString PageLoader::tempHtmlFile() {
    // Folder and name are joined without a separator, so the temp folder's text must already end
    // in one.
    return programPaths().tempFolder + QStringLiteral("Temp134~2.htm");
}

bool PageLoader::loadPictureIndex(coursedata::PictureIndex& index) const {
    const QString indexName = programPaths().archiveIndexName;
    const bool loaded = index.load(platform::resolvePath(paths_.filePath(indexName, {.courseData = true})));
    if (!loaded)
        qCWarning(lcPlayer) << "The book's picture index cannot be read:" << indexName;
    const QString update = platform::resolvePath(paths_.filePath(updateName(indexName)));
    // A missing update index is normal and is not logged. The append comes after the load and runs
    // whatever the load returned; the result speaks for the book's own index alone.
    if (QFile::exists(update))
        index.append(update);
    return loaded;
}

bool PageLoader::loadPagePicture(const QString& pageCode, const coursedata::PictureIndex& index,
                                 QImage& picture) const {
    const core::ProgramPaths& p = programPaths();
    std::optional<QByteArray> bytes =
        coursedata::extractIndexedPictureBytes(paths_, index, pageCode, p.archiveIndexName, p.archiveDataName);
    if (!bytes)
        return false;
    // The buffer reads straight from the extracted bytes without copying them, and the reader from
    // the buffer, so both must live until decoding is done.
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return decodeInto(reader, pageCode, picture);
}

std::optional<QString> PageLoader::loadHtmlPage(const QString& pageCode) const {
    const core::ProgramPaths& p = programPaths();
    QString extracted = coursedata::extractArchiveEntry(paths_, pageCode, tempHtmlFile(), p.archiveIndexName,
                                                        p.archiveDataName, true);
    // An empty path means the entry was not extracted. The update pair is tried only then, so a
    // page held by both archives comes from the book's own.
    if (extracted.isEmpty())
        extracted =
            coursedata::extractArchiveEntry(paths_, pageCode, tempHtmlFile(), updateName(p.archiveIndexName),
                                            updateName(p.archiveDataName), false);
    if (extracted.isEmpty()) {
        qCWarning(lcPlayer) << "No HTML page" << pageCode << "in the book's archives";
        return std::nullopt;
    }
    const QString nativePage = platform::resolvePath(extracted);
    const QString background =
        platform::resolvePath(paths_.filePath(QStringLiteral("file.jpg"), {.courseData = true}));
    // Works on the extracted temp copy, so the background has to be put in again after each
    // extraction.
    rewriteHtmlBackground(nativePage, background);
    return nativePage;
}

QImage PageLoader::loadDesignPicture(const QString& pageCode) const {
    return decode(
        platform::resolvePath(paths_.filePath(pageCode + QStringLiteral(".jpg"), {.courseData = true})));
}

QString PageLoader::designHtmlPage(const QString& pageCode) const {
    // The path is looked up under the picture's name, so the HTML page is taken from the folder
    // where the picture is placed. The chop removes the four characters of ".jpg": "p12.jpg"
    // becomes "p12" and then "p12.htm". Whether that file exists is not checked.
    QString path = paths_.filePath(pageCode + QStringLiteral(".jpg"), {.courseData = true});
    path.chop(4);
    return platform::resolvePath(path + QStringLiteral(".htm"));
}

}  // namespace player

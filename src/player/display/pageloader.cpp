#include "player/display/pageloader.h"

#include <QFile>
#include <QImageReader>

#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/archives/pictureindex.h"
#include "platform/files/filechanges.h"
#include "platform/files/winpath.h"
#include "player/display/htmlbackground.h"
#include "player/logging.h"

namespace player {
namespace {

const core::ProgramPaths& programPaths() {
    return core::appState().paths;
}

// Decodes into `picture`: a reader writes into the pixels it already has when the size and
// format agree, so a page turn needs no new picture memory.
bool decodeInto(const QString& nativePath, QImage& picture) {
    QImageReader reader(nativePath);
    reader.setDecideFormatFromContent(true);
    if (reader.read(&picture) && !picture.isNull())
        return true;
    qCWarning(lcPlayer) << "Not a picture:" << nativePath << reader.errorString();
    return false;
}

QImage decode(const QString& nativePath) {
    QImage picture;
    return decodeInto(nativePath, picture) ? picture : QImage();
}

}  // namespace

QString PageLoader::updateName(const QString& archiveName) {
    return archiveName + u'u';
}

PageLoader::PageLoader(const core::PathManager& paths) : paths_(paths) {
}

QString PageLoader::tempPictureFile() {
    return programPaths().tempFolder + QStringLiteral("Temp134~2.tmp");
}

QString PageLoader::tempHtmlFile() {
    return programPaths().tempFolder + QStringLiteral("Temp134~2.htm");
}

bool PageLoader::loadPictureIndex(coursedata::PictureIndex& index) const {
    const QString indexName = programPaths().archiveIndexName;
    const bool loaded = index.load(platform::resolvePath(paths_.filePath(indexName, {.courseData = true})));
    if (!loaded)
        qCWarning(lcPlayer) << "The book's picture index cannot be read:" << indexName;
    const QString update = platform::resolvePath(paths_.filePath(updateName(indexName)));
    if (QFile::exists(update))
        index.append(update);
    return loaded;
}

bool PageLoader::loadPagePicture(const QString& pageCode, const coursedata::PictureIndex& index,
                                 QImage& picture) const {
    const core::ProgramPaths& p = programPaths();
    const QString extracted = coursedata::extractIndexedPicture(paths_, index, pageCode, tempPictureFile(),
                                                                p.archiveIndexName, p.archiveDataName);
    const QString nativeTemp = platform::resolvePath(tempPictureFile());
    const bool loaded = !extracted.isEmpty() && decodeInto(nativeTemp, picture);
    platform::removeFile(nativeTemp);
    return loaded;
}

std::optional<QString> PageLoader::loadHtmlPage(const QString& pageCode) const {
    const core::ProgramPaths& p = programPaths();
    QString extracted = coursedata::extractArchiveEntry(paths_, pageCode, tempHtmlFile(), p.archiveIndexName,
                                                        p.archiveDataName, true);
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
    rewriteHtmlBackground(nativePage, background);
    return nativePage;
}

QImage PageLoader::loadDesignPicture(const QString& pageCode) const {
    return decode(
        platform::resolvePath(paths_.filePath(pageCode + QStringLiteral(".jpg"), {.courseData = true})));
}

QString PageLoader::designHtmlPage(const QString& pageCode) const {
    QString path = paths_.filePath(pageCode + QStringLiteral(".jpg"), {.courseData = true});
    path.chop(4);
    return platform::resolvePath(path + QStringLiteral(".htm"));
}

}  // namespace player

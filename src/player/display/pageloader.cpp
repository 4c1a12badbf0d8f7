#include "player/display/pageloader.h"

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

QImage decode(const QString& nativePath) {
    QImageReader reader(nativePath);
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull())
        qCWarning(lcPlayer) << "Not a picture:" << nativePath << reader.errorString();
    return picture;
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
    const bool loaded = index.load(platform::resolvePath(paths_.pathmanager(indexName, true, 0)));
    if (!loaded)
        qCWarning(lcPlayer) << "The book's picture index cannot be read:" << indexName;
    const QString update = platform::resolvePath(paths_.pathmanager(updateName(indexName), false, 0));
    if (QFile::exists(update))
        index.append(update);
    return loaded;
}

std::optional<QImage> PageLoader::loadPagePicture(const QString& pageCode) const {
    const core::ProgramPaths& p = programPaths();
    const QString extracted = coursedata::extractArchiveEntry(paths_, pageCode, tempPictureFile(),
                                                              p.archiveIndexName, p.archiveDataName, true);
    const QString nativeTemp = platform::resolvePath(tempPictureFile());
    std::optional<QImage> picture;
    if (!extracted.isEmpty()) {
        QImage decoded = decode(nativeTemp);
        if (!decoded.isNull())
            picture = std::move(decoded);
    }
    QFile::remove(nativeTemp);
    return picture;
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
    const QString background = platform::resolvePath(paths_.pathmanager(QStringLiteral("file.jpg"), true, 0));
    rewriteHtmlBackground(nativePage, background);
    return nativePage;
}

QImage PageLoader::loadDesignPicture(const QString& pageCode) const {
    return decode(platform::resolvePath(paths_.pathmanager(pageCode + QStringLiteral(".jpg"), true, 0)));
}

QString PageLoader::designHtmlPage(const QString& pageCode) const {
    QString path = paths_.pathmanager(pageCode + QStringLiteral(".jpg"), true, 0);
    path.chop(4);
    return platform::resolvePath(path + QStringLiteral(".htm"));
}

}  // namespace player

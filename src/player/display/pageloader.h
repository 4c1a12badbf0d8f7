#pragma once
#include <QImage>
#include <QString>
#include <optional>

namespace core {
class PathManager;
}
namespace coursedata {
class PictureIndex;
}

namespace player {

// Takes the pages of the book out of the course files: the picture index into memory, a page
// picture out of the picture archive, an HTML page out of the archive or its update pair (with
// the course's background put in), and in design mode the author's loose files.
class PageLoader {
public:
    explicit PageLoader(const core::PathManager& paths);

    // The temp file of the page window's HTML page shown, "Temp134~2.htm". A path text.
    static QString tempHtmlFile();

    // The file of the update pair of an archive file: its name with "u" appended ("Index.idxu",
    // "joined.dlxu"), which the path resolver places, with fromCourseData False, in the book's
    // folder under the program folder.
    static QString updateName(const QString& archiveName);

    // `FormMain.loadglobalindex`, also run by the window's load: the book's picture index
    // (`ArchiveIndexName`) followed by its update index when that exists. False when the book's
    // own index could not be read (the index is then empty).
    bool loadPictureIndex(coursedata::PictureIndex& index) const;

    // A page picture out of the book's picture archive (the update pair is not searched), found
    // through the picture index in memory and decoded into `picture`, whose pixels are reused
    // when the page has the size and format of what it held; false when the archive lacks it
    // or it is no picture (`picture` is then undefined). The picture is read into memory and
    // decoded from there: no file is written.
    bool loadPagePicture(const QString& pageCode, const coursedata::PictureIndex& index,
                         QImage& picture) const;

    // An HTML page out of the picture archive, or else out of its update pair, into
    // "Temp134~2.htm" with the course's background put in; its native path, or nothing when
    // neither archive holds it.
    std::optional<QString> loadHtmlPage(const QString& pageCode) const;

    // Design mode: the author's loose page picture (the page code + ".jpg" in the book's folder);
    // a null image when it cannot be loaded.
    QImage loadDesignPicture(const QString& pageCode) const;
    // Design mode: the native path of the loose HTML page beside the pictures.
    QString designHtmlPage(const QString& pageCode) const;

private:
    const core::PathManager& paths_;
};

}  // namespace player

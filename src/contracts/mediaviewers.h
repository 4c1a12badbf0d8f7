#pragma once
#include <QString>
#include <QStringList>

namespace contracts {

// What the page window hands the flip album: the lesson part shown and the book's pages.
struct FlipAlbumRequest {
    QString lessonPart;        // the tag of the pressed lesson-part tab: the part's letter
    QStringList pictureIndex;  // the names of the page window's `PictureIndex` (learner mode)
};

// The help viewers, the web-link opener and the flip album.
class MediaViewers {
public:
    virtual ~MediaViewers() = default;
    // The picture help window `FormHelp`, modally, showing the picture set of that name (e.g.
    // "Documnet").
    virtual void showFormHelp(const QString& helpPictureName) = 0;
    // The tutorial help-movie window `FormHelpMovie`, modally.
    virtual void showFormHelpMovie() = 0;
    // Opens the address in the default web browser.
    virtual void navigateToUrl(const QString& url) = 0;
    // The static help picture of the media path dialog `FormHelpMediaPath`, modally.
    virtual void showFormHelpMediaPath() = 0;
    // The flip album `FormFlip`, modally, on the request's lesson part.
    virtual void showFormFlip(const FlipAlbumRequest& request) = 0;
};

}  // namespace contracts

#pragma once
#include <QImage>
#include <QSize>
#include <functional>
#include <vector>

#include "coursedata/pageobjects/pageobjectfiles.h"

namespace player {

// The page's back buffer `PictureTemp`: the page picture at its full size with every page
// object drawn on it. The visible surface `PictureMain` shows the part of it at the scroll
// values from these pixels themselves, holding a share of them; scrolling and repainting show
// them without reading the page again. A repaint draws into pixels nobody else holds, so the
// surface keeps showing the page before until it is given the new one.
class PageCanvas {
public:
    // Draws one page object onto the back buffer (`Module1.DrawPageObject`); it may write the
    // object's Right and Bottom (pictures take their own size).
    using ObjectDrawer = std::function<void(QImage& backBuffer, coursedata::PageObject& object, int index)>;

    // The page picture becomes the back buffer's background (RGB32); a null picture leaves an
    // empty (white) page of `emptySize`.
    void setPagePicture(const QImage& picture, QSize emptySize = {});
    // The same taking the picture's pixels rather than sharing them: `picture` gets the former
    // page picture back, whose pixels the next page can be decoded into.
    void swapPagePicture(QImage& picture, QSize emptySize = {});
    const QImage& pagePicture() const { return pagePicture_; }

    // `PictureTemp`.
    QImage& pictureTemp() { return pictureTemp_; }
    const QImage& pictureTemp() const { return pictureTemp_; }
    QSize size() const { return pictureTemp_.size(); }

    // Clears the back buffer back to the page picture.
    void clear();

    // `FormMain.PrintObjects2PictureBox`: the back buffer cleared, then every object that is not
    // deleted drawn in list order. Without a drawer only the picture is there.
    void printObjects2PictureBox(coursedata::PageObjectList& objects, const ObjectDrawer& draw);

    // `FormMain.BitbltPictureSomeParts`: the listed rectangles of the back buffer (page pixels)
    // onto the surface, less the scroll values.
    void bitbltRect(QImage& surface, const QRect& pageRect, int hScroll, int vScroll) const;

    // The maximum of a page scroll bar: the part of the back buffer the surface cannot show.
    static int scrollMax(int bufferLength, int surfaceLength);

private:
    static constexpr size_t MaxSpares = 2;
    void keepAsSpare(QImage buffer);

    QImage pagePicture_;
    QImage pictureTemp_;
    // Former back buffers, whose pixels the next repaint copies the page into once the surface
    // no longer shows them.
    std::vector<QImage> spares_;
};

}  // namespace player

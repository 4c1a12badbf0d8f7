#include "player/display/pagecanvas.h"

#include <QPainter>
#include <cstring>

namespace player {

void PageCanvas::setPagePicture(const QImage& picture, QSize emptySize) {
    QImage shared = picture;
    swapPagePicture(shared, emptySize);
}

void PageCanvas::swapPagePicture(QImage& picture, QSize emptySize) {
    // The back buffer's own pixels are kept for the next repaint, which copies the new page
    // over them; until then the back buffer is the bare page itself.
    if (pictureTemp_.constBits() != pagePicture_.constBits())
        spare_ = std::move(pictureTemp_);
    pictureTemp_ = QImage();
    if (picture.isNull()) {
        picture = std::move(pagePicture_);
        pagePicture_ = QImage(emptySize.isValid() ? emptySize : QSize(1, 1), QImage::Format_RGB32);
        pagePicture_.fill(Qt::white);
    } else {
        if (picture.format() != QImage::Format_RGB32)
            picture.convertTo(QImage::Format_RGB32);
        std::swap(pagePicture_, picture);
    }
    pictureTemp_ = pagePicture_;
}

void PageCanvas::clear() {
    // Copied in place over pixels the canvas already owns: no new memory for every page and
    // repaint.
    QImage buffer =
        pictureTemp_.constBits() == pagePicture_.constBits() ? std::move(spare_) : std::move(pictureTemp_);
    pictureTemp_ = QImage();
    if (buffer.size() == pagePicture_.size() && buffer.format() == pagePicture_.format() &&
        buffer.isDetached() && buffer.bytesPerLine() == pagePicture_.bytesPerLine()) {
        std::memcpy(buffer.bits(), pagePicture_.constBits(), static_cast<size_t>(pagePicture_.sizeInBytes()));
        pictureTemp_ = std::move(buffer);
    } else {
        pictureTemp_ = pagePicture_.copy();
    }
}

void PageCanvas::printObjects2PictureBox(coursedata::PageObjectList& objects, const ObjectDrawer& draw) {
    clear();
    if (!draw)
        return;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        if (!objects[i].lock)
            draw(pictureTemp_, objects[i], i);
    }
}

void PageCanvas::bitbltPicture(QImage& surface, int hScroll, int vScroll) const {
    if (surface.isNull() || pictureTemp_.isNull())
        return;
    QPainter painter(&surface);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect source(QPoint(hScroll, vScroll), surface.size());
    // Where the page does not reach (a page smaller than the surface) the surface is blank, not
    // what the page before left there.
    if (!pictureTemp_.rect().contains(source))
        painter.fillRect(surface.rect(), Qt::white);
    painter.drawImage(QPoint(0, 0), pictureTemp_, source);
}

void PageCanvas::bitbltRect(QImage& surface, const QRect& pageRect, int hScroll, int vScroll) const {
    if (surface.isNull() || pictureTemp_.isNull())
        return;
    QPainter painter(&surface);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(pageRect.topLeft() - QPoint(hScroll, vScroll), pictureTemp_, pageRect);
}

int PageCanvas::scrollMax(int bufferLength, int surfaceLength) {
    return bufferLength - surfaceLength > 0 ? bufferLength - surfaceLength : 0;
}

}  // namespace player

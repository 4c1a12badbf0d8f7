#include "player/display/pagecanvas.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace player {

void PageCanvas::setPagePicture(const QImage& picture, QSize emptySize) {
    QImage shared = picture;
    swapPagePicture(shared, emptySize);
}

void PageCanvas::swapPagePicture(QImage& picture, QSize emptySize) {
    // The back buffer's own pixels are kept for a later repaint, which copies the new page over
    // them; until then the back buffer is the bare page itself.
    keepAsSpare(std::move(pictureTemp_));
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

void PageCanvas::keepAsSpare(QImage buffer) {
    if (buffer.isNull() || buffer.constBits() == pagePicture_.constBits())
        return;
    // Two are enough: one the surface may still show, one to draw into.
    if (spares_.size() == MaxSpares)
        spares_.erase(spares_.begin());
    spares_.push_back(std::move(buffer));
}

void PageCanvas::clear() {
    keepAsSpare(std::move(pictureTemp_));
    pictureTemp_ = QImage();
    // Copied in place over pixels the canvas already owns and nobody shows: no new memory for
    // every page and repaint.
    for (auto it = spares_.begin(); it != spares_.end(); ++it) {
        if (it->size() == pagePicture_.size() && it->format() == pagePicture_.format() && it->isDetached() &&
            it->bytesPerLine() == pagePicture_.bytesPerLine()) {
            pictureTemp_ = std::move(*it);
            spares_.erase(it);
            std::memcpy(pictureTemp_.bits(), pagePicture_.constBits(),
                        static_cast<size_t>(pagePicture_.sizeInBytes()));
            return;
        }
    }
    pictureTemp_ = pagePicture_.copy();
}

void PageCanvas::printObjects2PictureBox(coursedata::PageObjectList& objects, const ObjectDrawer& draw) {
    const bool drawsAny = draw && std::any_of(objects.begin(), objects.end(),
                                              [](const coursedata::PageObject& object) { return !object.lock; });
    // A page without objects is its bare picture: the back buffer shares its pixels, and a
    // writer of the back buffer gets a copy of its own.
    if (!drawsAny) {
        keepAsSpare(std::move(pictureTemp_));
        pictureTemp_ = pagePicture_;
        return;
    }
    clear();
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        if (!objects[i].lock)
            draw(pictureTemp_, objects[i], i);
    }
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

#include "player/painter/objectpicture.h"

#include <QPainter>

#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "player/painter/paintprimitives.h"

namespace player {
namespace {

QImage load(const PictureLoader& loadPicture, const QString& name) {
    if (!loadPicture || name.isEmpty())
        return {};
    QImage picture = loadPicture(name);
    // The raster operations work on plain 32-bit pixels.
    if (!picture.isNull() && picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    return picture;
}

bool usesMask(const QString& picID, const QString& picmask, const PictureLoader& loadPicture) {
    if (!loadPicture || picmask.isEmpty() || picmask.right(4).toUpper() == u".TIT")
        return false;
    // Only whether the library has it: no conversion for a picture that is not drawn.
    return !loadPicture(picID + QStringLiteral("Mask")).isNull();
}

// Copies the picture onto the target with the raster operation and sizes the object to it.
// A missing picture changes nothing: its rectangle must survive the next save.
void place(coursedata::PageObject& object, QImage& target, const QImage& picture,
           QPainter::CompositionMode operation, QPoint offset) {
    if (picture.isNull())
        return;
    object.right = object.left + picture.width();
    object.bottom = object.top + picture.height();
    QPainter painter(&target);
    painter.setCompositionMode(operation);
    painter.drawImage(QPoint(object.left, object.top) - offset, picture);
}

}  // namespace

void drawObjectPicture(coursedata::PageObject& object, QImage& target, const PictureLoader& loadPicture,
                       QPoint offset) {
    const QString picID = coursedata::trimmedFieldText(object.picID);
    const QString picmask = coursedata::maskPictureName(object);
    if (usesMask(picID, picmask, loadPicture)) {
        place(object, target, load(loadPicture, picmask), QPainter::RasterOp_SourceAndDestination, offset);
        place(object, target, load(loadPicture, picID), QPainter::RasterOp_SourceOrDestination, offset);
        return;
    }
    place(object, target, load(loadPicture, picID), QPainter::CompositionMode_Source, offset);
}

}  // namespace player

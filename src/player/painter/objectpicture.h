#pragma once
#include <QImage>
#include <QPoint>
#include <QString>

#include "coursedata/pageobjects/pageobject.h"
#include "player/painter/paintcontext.h"

namespace player {

// `Module1.DrawObjectPicture`: the object's picture (PicID) at its Left, Top; its Right and
// Bottom become Left and Top plus the picture's size. With a mask (Picmask names one, does not
// end in ".TIT", and the library holds PicID + "Mask") the mask is ANDed onto the target and
// the picture ORed over it, so the page shows wherever the mask is white. A picture the loader
// does not find draws nothing and leaves the rectangle as it is. `offset` is subtracted from
// the page position (the scroll position when drawing on the visible surface).
void drawObjectPicture(coursedata::PageObject& object, QImage& target, const PictureLoader& loadPicture,
                       QPoint offset = {});

}  // namespace player

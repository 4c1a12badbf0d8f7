#include "player/painter/pageobjectpainter.h"

#include <utility>

#include "player/logging.h"
#include "player/painter/paintsteps.h"

namespace player {

using coursedata::PageObject;
using coursedata::PageObjectType;

namespace {

// How far from the page's origin an edge of a drawn object may lie. No page picture comes near
// it, so a record with an edge beyond it is damaged and is not drawn; within it every width,
// height, sum and half-sum of edges that the painter forms fits in 32 bits.
constexpr qint32 DrawableCoordinateLimit = 1 << 24;

bool hasDrawableGeometry(const PageObject& object) {
    for (const qint32 edge : {object.left, object.top, object.right, object.bottom}) {
        if (edge < -DrawableCoordinateLimit || edge > DrawableCoordinateLimit)
            return false;
    }
    return true;
}

}  // namespace

PageObjectPainter::PageObjectPainter(PaintContext context) : context_(std::move(context)) {
}

void PageObjectPainter::drawPageObject(PageObject& object, QImage& target, const QString& overlayText) const {
    if (target.isNull())
        return;
    if (!hasDrawableGeometry(object)) {
        qCDebug(lcPlayer) << "page object of type" << object.type << "lies too far off the page to draw:"
                          << object.left << object.top << object.right << object.bottom;
        return;
    }
    const painting::Canvas canvas{target, context_};
    switch (static_cast<PageObjectType>(object.type)) {
        case PageObjectType::Picture:
        case PageObjectType::Sound:
        case PageObjectType::HLI:
        case PageObjectType::Record:
        case PageObjectType::Movie:
        case PageObjectType::Message:
        case PageObjectType::MessageText:
        case PageObjectType::RolePlay: painting::drawPictureObject(object, canvas); break;
        case PageObjectType::Memo: painting::drawMemo(object, canvas); break;
        case PageObjectType::Text: painting::drawTextObject(object, canvas); break;
        case PageObjectType::CheckMark: painting::drawCheckMark(object, canvas); break;
        case PageObjectType::HyperLink:
        case PageObjectType::SoundHL: painting::drawLinkObject(object, canvas); break;
        case PageObjectType::Box: painting::drawBox(object, canvas); break;
        case PageObjectType::Line: painting::drawLine(object, canvas); break;
        case PageObjectType::Shape: painting::drawShape(object, canvas); break;
        case PageObjectType::ShapeTip: painting::drawShapeTip(object, canvas); break;
        case PageObjectType::Select: painting::drawSelectArea(object, canvas); break;
        case PageObjectType::TextBox: painting::drawTextBox(object, canvas, overlayText); break;
        case PageObjectType::CheckBox: painting::drawCheckBox(object, canvas); break;
        case PageObjectType::Script: break;  // a script draws nothing; nor does 17 or an unknown code
    }
}

void PageObjectPainter::drawPageObjects(std::vector<PageObject>& objects, QImage& target) const {
    for (PageObject& object : objects)
        if (!object.lock)
            drawPageObject(object, target);
}

}  // namespace player

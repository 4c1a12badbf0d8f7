#include "player/painter/pageobjectpainter.h"

#include <utility>

#include "player/painter/paintsteps.h"

namespace player {

using coursedata::PageObject;
using coursedata::PageObjectType;

PageObjectPainter::PageObjectPainter(PaintContext context) : context_(std::move(context)) {
}

void PageObjectPainter::drawPageObject(PageObject& object, QImage& target, const QString& overlayText) const {
    if (target.isNull())
        return;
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

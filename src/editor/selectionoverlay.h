#pragma once
#include <QRect>
#include <vector>

#include "coursedata/pageobjects/pageobject.h"

class QPainter;

namespace coursedata {
class PageDocument;
}

// What the author sees of the current object in design mode, above the page: a frame around it
// and a small square on each grip a press can take. The overlay is never part of the page.
namespace editor {

// Half the side of a grip's square, in pixels.
inline constexpr int GripHalfSide = 2;

// The squares of the object's grips in page pixels: a line's two end points; the bottom-right
// corner and the middles of the four edges of an object with grips, less those withheld even from
// an author holding Ctrl (a TextBox's and CheckBox's while the Check Answers button is up). An
// object without grips has none.
std::vector<QRect> gripSquares(const coursedata::PageObject& object, bool checkAnswersDown);

// The rectangle of the object at `index` in page pixels (a line's two end points span it);
// empty when there is none.
QRect objectFrame(const coursedata::PageDocument& document, int index);

// Paints the frame `frame` (the object's rectangle in page pixels) and the object's grips.
void paintSelection(QPainter& painter, const coursedata::PageObject& object, const QRect& frame,
                    bool checkAnswersDown);

}  // namespace editor

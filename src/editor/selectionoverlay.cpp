/*
 * Works out and paints the selection marks of one object. objectFrame gives the rectangle that a
 * caller can hand to paintSelection, which draws the frame and asks gripSquares where the grips
 * go.
 */
#include "editor/selectionoverlay.h"

#include <QPainter>

#include "coursedata/pageobjects/objectgeometry.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "editor/grips.h"

namespace editor {
namespace {

using T = coursedata::PageObjectType;

QRect gripSquareAt(int x, int y) {
    // The extra 1 is the centre pixel: a half side of 2 gives a 5 pixel square from x - 2 to x +
    // 2.
    return QRect(x - GripHalfSide, y - GripHalfSide, 2 * GripHalfSide + 1, 2 * GripHalfSide + 1);
}

}  // namespace

QRect objectFrame(const coursedata::PageDocument& document, int index) {
    if (!document.contains(index))
        return {};
    const coursedata::ObjectBounds b = coursedata::boundsOf(document.at(index));
    // A line may run leftwards or upwards, which gives a negative width or height; normalized
    // swaps the corners.
    return QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)).normalized();
}

std::vector<QRect> gripSquares(const coursedata::PageObject& o, bool checkAnswersDown) {
    if (o.isType(T::Line))
        return {gripSquareAt(o.left, o.top), gripSquareAt(o.right, o.bottom)};
    if (!hasGrips(o, Qt::NoModifier))
        return {};
    // Asked as if Ctrl were held, so grips that need Ctrl are shown too.
    const GripContext ctrlHeld{Qt::ControlModifier, true, true, checkAnswersDown};
    const int midX = o.left + (o.right - o.left) / 2;
    const int midY = o.top + (o.bottom - o.top) / 2;
    const struct {
        ResizeDirection grip;
        int x, y;
    } grips[] = {{BottomRightCorner, o.right, o.bottom},
                 {LeftEdge, o.left, midY},
                 {TopEdge, midX, o.top},
                 {RightEdge, o.right, midY},
                 {BottomEdge, midX, o.bottom}};
    std::vector<QRect> squares;
    for (const auto& g : grips)
        if (!gripWithheld(o, g.grip, ctrlHeld))
            squares.push_back(gripSquareAt(g.x, g.y));
    return squares;
}

void paintSelection(QPainter& painter, const coursedata::PageObject& object, const QRect& frame,
                    bool checkAnswersDown) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    if (!object.isType(T::Line)) {
        painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DashLine));
        // drawRect with a 1 pixel pen covers one pixel more than the width, so a frame over pixels
        // 10 to 19 is outlined at 9 and 20, just outside the object.
        painter.drawRect(frame.adjusted(-1, -1, 0, 0));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // Shrunk by one for the same reason, so the outline stays inside the square.
    for (const QRect& square : gripSquares(object, checkAnswersDown))
        painter.drawRect(square.adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace editor

#include <cstdlib>

#include "coursedata/pageobjects/objectgeometry.h"
#include "player/painter/paintsteps.h"

namespace player::painting {
namespace {

using coursedata::PageObject;

constexpr qint16 OpaqueShape = -1;  // Solid of a shape that covers the page

QPen objectPen(const PageObject& object, Qt::PenStyle style = Qt::SolidLine) {
    return makePen(vbColor(object.color), coursedata::getLineWidth(object.font.fontSize), style);
}

// An opaque shape covers the page; any other is a marker pen: its colours are ANDed with it.
void prepareShape(QPainter& painter, const PageObject& object) {
    painter.setCompositionMode(object.solid == OpaqueShape ? QPainter::CompositionMode_SourceOver
                                                           : QPainter::RasterOp_SourceAndDestination);
    painter.setPen(objectPen(object));
    painter.setBrush(vbColor(object.backColor, Qt::white));
}

}  // namespace

void drawBox(const PageObject& object, const Canvas& canvas) {
    CanvasPainter painter(canvas);
    painter.setPen(objectPen(object));
    painter.setBrush(Qt::NoBrush);  // the outline only
    drawGdiRectangle(painter, object.left, object.top, object.right, object.bottom);
}

void drawLine(const PageObject& object, const Canvas& canvas) {
    CanvasPainter painter(canvas);
    painter.setPen(objectPen(object));
    painter.setBrush(Qt::NoBrush);
    // The line keeps its direction: (Left, Top) is its start, (Right, Bottom) its end.
    painter.drawLine(QPoint(object.left, object.top), QPoint(object.right, object.bottom));
    drawVbCircle(painter, object.left, object.top, 1);
    drawVbCircle(painter, object.right, object.bottom, 1);
}

void drawShape(const PageObject& object, const Canvas& canvas) {
    CanvasPainter painter(canvas);
    prepareShape(painter, object);
    drawVbBox(painter, object.left, object.top, object.right, object.bottom);
}

void drawShapeTip(const PageObject& object, const Canvas& canvas) {
    CanvasPainter painter(canvas);
    prepareShape(painter, object);
    const double cx = (double(object.left) + object.right) / 2;
    const qint32 cy = (object.top + object.bottom) / 2;  // whole pixels
    const qint32 radius = std::abs(object.bottom - object.top) / 2;
    drawVbCircle(painter, cx, cy, radius);
}

void drawSelectArea(const PageObject& object, const Canvas& canvas) {
    if (!canvas.context.designMode)
        return;
    CanvasPainter painter(canvas);
    // A dotted GDI pen is dotted only one pixel wide; wider, it is solid.
    const bool thin = coursedata::getLineWidth(object.font.fontSize) == 1;
    painter.setPen(objectPen(object, thin ? Qt::DotLine : Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    drawGdiRectangle(painter, object.left, object.top, object.right, object.bottom);
}

}  // namespace player::painting

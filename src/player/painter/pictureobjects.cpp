#include "coursedata/pageobjects/objectgeometry.h"
#include "player/painter/objectpicture.h"
#include "player/painter/paintsteps.h"

namespace player::painting {
namespace {

using coursedata::PageObject;
using coursedata::PageObjectType;

// The picture box font the word "Graph" was written in: the page surface's own.
constexpr const char* SurfaceFontName = "MS Sans Serif";
constexpr int SurfaceFontPoints = 8;

void drawFrame(const PageObject& object, const Canvas& canvas, qint32 colour, int grow) {
    CanvasPainter painter(canvas);
    painter.setPen(makePen(vbColor(colour), coursedata::getLineWidth(object.font.fontSize)));
    painter.setBrush(Qt::NoBrush);
    drawGdiRectangle(painter, object.left - grow, object.top - grow, object.right + grow,
                     object.bottom + grow);
}

// A sound that shows its graph, in design mode: a violet frame and the word "Graph".
void drawGraphMark(const PageObject& object, const Canvas& canvas) {
    drawFrame(object, canvas, FrameViolet, 1);
    CanvasPainter painter(canvas);
    printText(painter, QPoint(object.right + 1, object.top), 0, QStringLiteral("Graph"),
              makeFont(QString::fromLatin1(SurfaceFontName), SurfaceFontPoints, false).font,
              vbColor(FrameViolet));
}

}  // namespace

void drawPictureObject(PageObject& object, const Canvas& canvas) {
    const PaintContext& context = canvas.context;
    if (object.isType(PageObjectType::Sound) && object.solid != 0 && context.designMode)
        drawGraphMark(object, canvas);
    // A message link is its frame alone, for everyone and hidden or not.
    if (object.isType(PageObjectType::MessageText) && object.solid != 0) {
        drawFrame(object, canvas, FrameViolet, 0);
        return;
    }
    if (object.isMarkedInvisible(context.filterContent)) {
        if (!context.designMode)
            return;
        drawFrame(object, canvas, VbGreen, 2);
    }
    drawObjectPicture(object, canvas.image, context.loadPicture, context.scrollOffset);
}

void drawMemo(PageObject& object, const Canvas& canvas) {
    drawObjectPicture(object, canvas.image, canvas.context.loadPicture, canvas.context.scrollOffset);
}

}  // namespace player::painting

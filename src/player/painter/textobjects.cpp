#include "player/painter/paintsteps.h"

#include "coursedata/pageobjects/pageobject.h"

namespace player::painting {
namespace {

using coursedata::PageObject;

constexpr int EmptyCheckMarkWidth = 100;

// The object takes the size of its text.
QRect sizeToText(PageObject& object, QSize size) {
    object.right = object.left + size.width();
    object.bottom = object.top + size.height();
    return QRect(object.left, object.top, size.width(), size.height());
}

// The text composed on its back colour and copied over the page.
void drawOpaqueText(const PageObject& object, const Canvas& canvas, const QRect& box, const PaintFont& font,
                    const QString& text) {
    CanvasPainter painter(canvas);
    painter.setClipRect(box);
    painter.fillRect(box, vbColor(object.backColor, Qt::white));
    printText(painter, box.topLeft(), 0, text, font.font, vbColor(object.color));
}

}  // namespace

void drawTextObject(PageObject& object, const Canvas& canvas) {
    const PaintFont font = recordFont(object.font);
    const QString text = font.shown(coursedata::trimmedFieldText(object.text));
    const QRect box = sizeToText(object, textSize(text, font.font));
    drawOpaqueText(object, canvas, box, font, text);
}

void drawCheckMark(PageObject& object, const Canvas& canvas) {
    const PaintFont font = recordFont(object.font);
    const QString text = font.shown(coursedata::trimmedFieldText(object.text));
    QSize size = textSize(text, font.font);
    if (size.width() == 0)
        size.setWidth(EmptyCheckMarkWidth);
    const QRect box = sizeToText(object, size);
    if (object.backColor != TransparentBack) {
        drawOpaqueText(object, canvas, box, font, text);
        return;
    }
    // Transparent: the mark's shape is cut out of the page (black text on white, ANDed), then
    // the mark in its colour on black is ORed into the hole.
    // Only the part on the page is composed: the text is placed as the whole mark places it.
    const QRect visible = visibleScratchRect(canvas, box);
    if (visible.isEmpty())
        return;
    const QPoint textOrigin = box.topLeft() - visible.topLeft();
    QImage mask = scratchPicture(visible.size(), Qt::white);
    QImage sprite = scratchPicture(visible.size(), Qt::black);
    {
        QPainter maskPainter(&mask);
        printText(maskPainter, textOrigin, 0, text, font.font, Qt::black);
        QPainter spritePainter(&sprite);
        printText(spritePainter, textOrigin, 0, text, font.font, vbColor(object.color));
    }
    CanvasPainter painter(canvas);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(visible.topLeft(), mask);
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(visible.topLeft(), sprite);
    if (canvas.context.designMode) {
        // The frame's colour was whatever the page surface held last; it is black here.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(makePen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        drawVbBox(painter, object.left, object.top, object.right, object.bottom);
    }
}

}  // namespace player::painting

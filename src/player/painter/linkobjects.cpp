/*
 * Paints a link object in layers: its frame, the pronunciation marker, the info label and last the
 * green design-mode tint. Each helper tests for itself whether its layer applies and returns early
 * if not. Outside design mode only the frame can appear, and only in editions that show link
 * frames.
 */
#include "coursedata/pageobjects/objectgeometry.h"
#include "coursedata/pageobjects/pageobject.h"
#include "player/painter/paintsteps.h"
#include "player/painter/rotatedrectangle.h"

namespace player::painting {
namespace {

using coursedata::PageObject;

constexpr qint16 DialogueLine = 14;  // Associate of a script line
constexpr int LabelPoints = 14;
bool framesShown(const PaintContext& context) {
    return context.designMode || context.edition.linkFramesShown;
}

// The program's own marker picture: a small grey dot, 9 x 8 pixels.
QImage builtInPronunciationMarker() {
    // The 6 pixel circle is centred: 1.5 pixels stay free left and right, 1 above and below. The
    // corners stay white, not transparent.
    QImage marker = scratchPicture(QSize(9, 8), Qt::white);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 128, 128));
    painter.drawEllipse(QRectF(1.5, 1, 6, 6));
    return marker;
}

void drawFrame(const PageObject& object, const Canvas& canvas, int penWidth) {
    const PaintContext& context = canvas.context;
    const QPen violet = makePen(vbColor(FrameViolet), penWidth);
    // Invisibility is decided before the edition's frame setting counts: such a link gets a green
    // frame in design mode and none for learners.
    if (object.isMarkedInvisible(context.filterContent)) {
        if (!context.designMode)
            return;
        CanvasPainter painter(canvas);
        painter.setPen(makePen(vbColor(VbGreen), penWidth));
        painter.setBrush(Qt::NoBrush);
        drawGdiRectangle(painter, object.left, object.top, object.right, object.bottom);
        return;
    }
    // A pointX of 0 means not turned and falls through to the plain rectangle. The turned one is
    // drawn on the image directly, without a CanvasPainter, so the scroll offset is passed along.
    if (context.edition.objectsTurnByPointX && object.pointX != 0) {
        drawRotatedRectangle(canvas.image, object.left, object.top, object.right, object.bottom,
                             object.pointX, violet, Qt::NoBrush, context.scrollOffset);
        return;
    }
    CanvasPainter painter(canvas);
    painter.setPen(violet);
    painter.setBrush(Qt::NoBrush);
    drawGdiRectangle(painter, object.left, object.top, object.right, object.bottom);
}

// The English part of a dialogue line: after the first "//", or the whole text.
QString englishLine(const PageObject& object) {
    // Only the first separator splits: "a//b//c" gives "b//c", and a text without one is used
    // whole.
    const QString text = coursedata::fieldText(object.text);
    const qsizetype separator = text.indexOf(QStringLiteral("//"));
    return coursedata::trimmedFieldText(separator >= 0 ? text.mid(separator + 2) : text);
}

void drawPronunciationMarker(const PageObject& object, const Canvas& canvas) {
    const PaintContext& context = canvas.context;
    if (!context.designMode || object.associate != DialogueLine || object.solid == 0 ||
        !context.edition.pronunciationMarkers)
        return;
    // The lookup is optional, so it is tested before it is called. It comes after the cheaper
    // tests and runs only for lines that could carry a marker.
    if (!context.hasWordPronunciation || !context.hasWordPronunciation(englishLine(object)))
        return;
    // Built once, on the first marker drawn, and used whenever the context brings no picture of
    // its own.
    static const QImage builtIn = builtInPronunciationMarker();
    const QImage& marker = context.pronunciationMarker.isNull() ? builtIn : context.pronunciationMarker;
    CanvasPainter painter(canvas);
    painter.drawImage(QPoint(object.left, object.top), marker);  // the marker's own size only
}

// Speaker (Color) and line number (Picmask), just right of the object, in the label's own size.
void drawLinkLabel(const PageObject& object, const Canvas& canvas) {
    if (!canvas.context.designMode || !canvas.context.checkInfo)
        return;
    // A color of 3 with picmask "12" reads "3,12".
    const QString label = QString::number(object.color) + u',' + coursedata::trimmedFieldText(object.picmask);
    CanvasPainter painter(canvas);
    drawInfoLabel(painter, QPoint(object.right, object.top), label, LabelPoints, object.font.fontBold);
}

// Design mode marks empty or unmarked links: the box tints the page green (mask pen).
void drawMarkerBox(const PageObject& object, const Canvas& canvas, int penWidth) {
    const PaintContext& context = canvas.context;
    if (!context.designMode)
        return;
    // Empty text counts only in editions that mark empty links, while a transparent back colour is
    // marked in every edition.
    const bool emptyText =
        context.edition.designMarksEmptyLinks && coursedata::trimmedFieldText(object.text).isEmpty();
    if (!emptyText && object.backColor != TransparentBack)
        return;
    CanvasPainter painter(canvas);
    // The AND of green with the page turns white to green and leaves black print black, so the
    // page stays readable under the filled box.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setPen(makePen(vbColor(VbGreen), penWidth));
    painter.setBrush(vbColor(VbGreen));
    drawVbBox(painter, object.left, object.top, object.right, object.bottom);
}

}  // namespace

void drawLinkObject(const PageObject& object, const Canvas& canvas) {
    // The width comes from the object's font size field, and the frame and the marker box share
    // it.
    const int penWidth = coursedata::getLineWidth(object.font.fontSize);
    if (framesShown(canvas.context)) {
        drawFrame(object, canvas, penWidth);
        drawPronunciationMarker(object, canvas);
        drawLinkLabel(object, canvas);
    }
    // Outside the frame test because the tint has its own design-mode check. Drawn last, it also
    // tints the layers already painted inside the box.
    drawMarkerBox(object, canvas, penWidth);
}

}  // namespace player::painting

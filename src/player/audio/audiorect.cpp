/*
 * Marks a dialogue line by mixing a colour into the page image, so that the text under the mark
 * stays visible. fillAudioRect first rules out lines that get no mark, then takes the colour from
 * audioRectColour and fills either an upright box or one turned about its centre. Line boxes are
 * in page coordinates, and the scroll values are subtracted to reach the surface.
 */
#include "player/audio/audiorect.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "coursedata/pageobjects/objectgeometry.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "player/audio/dialoguelines.h"
#include "player/painter/rotatedrectangle.h"

namespace player {

namespace {

bool mergesColour(const AudioRectContext& context) {
    return context.edition.dialogueMarksMerge;
}

// Red sits in the lowest byte, so 0xFF0000 gives blue; the top byte is ignored.
QColor windowsColour(qint32 value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The line's box turned about its centre, as the rotated-rectangle painter turns it.
QPolygon turnedBox(const coursedata::PageObject& line, QPoint scroll) {
    const qint32 cx = static_cast<qint32>(std::nearbyint((line.left + line.right) / 2.0));
    const qint32 cy = static_cast<qint32>(std::nearbyint((line.top + line.bottom) / 2.0));
    const double radians = coursedata::degreesToRadians(coursedata::scriptLineTurnDegrees(line));
    QPolygon polygon;
    for (const QPoint corner : {QPoint(line.left, line.top), QPoint(line.right, line.top),
                                QPoint(line.right, line.bottom), QPoint(line.left, line.bottom)}) {
        // The scroll is subtracted after the turn, because the centre is in page coordinates too.
        polygon << QPoint(coursedata::rotatePointX(corner.x(), corner.y(), cx, cy, radians),
                          coursedata::rotatePointY(corner.x(), corner.y(), cx, cy, radians)) -
                       scroll;
    }
    return polygon;
}

}  // namespace

qint32 audioRectColour(const coursedata::PageObject& line, qint32 backColor,
                       const AudioRectContext& context) {
    // 0 means that no colour was given, so black cannot be asked for here.
    if (backColor != 0)
        return backColor;
    const qint32 back = coursedata::scriptLineBackColour(line);
    if (back != 0 && back != SystemWindowColour)
        return back;
    return mergesColour(context) ? AudioRectMergeDefault : AudioRectMaskDefault;
}

bool fillAudioRect(QImage& surface, const coursedata::PageObject& line, qint32 backColor,
                   const AudioRectContext& context) {
    if (context.courseVersion < 2 || !isDialogueLine(line) || line.isMarkedInvisible(context.filterContent))
        return false;
    if (surface.isNull())
        return false;
    // The conversion replaces the caller's image, whose format may thus differ afterwards.
    if (surface.format() != QImage::Format_RGB32 && surface.format() != QImage::Format_ARGB32_Premultiplied)
        surface = surface.convertToFormat(QImage::Format_RGB32);
    const QColor colour = windowsColour(audioRectColour(line, backColor, context));
    const bool turned = context.edition.objectsTurnByPointX && coursedata::scriptLineTurnDegrees(line) != 0;
    {
        // The inner block ends this painter before drawRotatedRectangle gets the same image, as an
        // image can have only one active painter.
        QPainter painter(&surface);
        // Merge pen adds the colour to the page, mask pen filters the page through it.
        painter.setCompositionMode(mergesColour(context) ? QPainter::RasterOp_SourceOrDestination
                                                         : QPainter::RasterOp_SourceAndDestination);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        if (turned) {
            painter.drawPolygon(turnedBox(line, context.scroll));
        } else {
            // A filled box with both corners inside it.
            const QRect box(QPoint(line.left, line.top) - context.scroll,
                            QPoint(line.right, line.bottom) - context.scroll);
            painter.drawRect(box.normalized());
        }
    }
    // The turned box keeps the painter's violet edges.
    if (turned)
        drawRotatedRectangle(surface, line.left, line.top, line.right, line.bottom,
                             coursedata::scriptLineTurnDegrees(line), Qt::NoPen, Qt::NoBrush, context.scroll);
    return true;
}

// The width is the plain difference, so left 10 and right 20 give 10, one less than the filled
// box.
QRect audioRectOutline(const coursedata::PageObject& line, QPoint scroll) {
    return QRect(line.left - scroll.x(), line.top - scroll.y(), line.right - line.left,
                 line.bottom - line.top);
}

}  // namespace player

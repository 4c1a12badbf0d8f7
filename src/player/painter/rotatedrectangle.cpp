/*
 * Paints a turned rectangle in two passes over one set of corners: a QPainter polygon for the fill
 * and outline, then a separate line routine for the edges. The corners are shifted by the offset
 * once, before either pass, so that both land on the same pixels.
 */
#include "player/painter/rotatedrectangle.h"

#include <QPainter>
#include <QPolygon>

#include "coursedata/pageobjects/objectgeometry.h"
#include "skins/drawing/antialiasedline.h"

namespace player {
namespace {

constexpr quint32 EdgeColour = 0xFFB2F0;  // RGB(240, 178, 255), red in the low byte

bool drawPolygon(QImage& surface, const QPolygon& polygon, const QPen& pen, const QBrush& brush) {
    if (surface.isNull())
        return false;
    // The painter ends with this function, so none is active on the image when the edge lines are
    // drawn.
    QPainter painter(&surface);
    if (!painter.isActive())
        return false;
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawPolygon(polygon, Qt::OddEvenFill);
    return true;
}

}  // namespace

bool drawRotatedRectangle(QImage& surface, qint32 left, qint32 top, qint32 right, qint32 bottom,
                          qint32 degrees, const QPen& pen, const QBrush& brush, QPoint offset) {
    auto q = coursedata::rotatedCorners(left, top, right, bottom, degrees);
    // The offset is widened to 64 bits before negation, so even the lowest 32-bit value can be
    // negated. A corner at y 120 with offset 50 lands at 70.
    for (QPoint& p : q)
        p = QPoint(coursedata::saturatedAdd(p.x(), -qint64(offset.x())),
                   coursedata::saturatedAdd(p.y(), -qint64(offset.y())));
    const QPolygon polygon({q[0], q[1], q[2], q[3], q[0]});
    const bool drawn = drawPolygon(surface, polygon, pen, brush);
    for (int i = 0; i < 4; ++i) {
        const QPoint& from = q[i];
        // The modulo closes the outline: edge 3 runs from corner 3 back to corner 0.
        const QPoint& to = q[(i + 1) % 4];
        skins::drawAntiAliasedLine(surface, from.x(), from.y(), to.x(), to.y(), EdgeColour);
    }
    return drawn;
}

}  // namespace player

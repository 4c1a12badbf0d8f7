#pragma once
#include <QImage>
#include <QPen>
#include <QPoint>
#include <optional>

#include "coursedata/pageobjects/pageobject.h"

// Geometry shared by the page window and its object painter: the hit test of an object, the
// turning of points and rectangles, and the pen width kept in an object's font size.
// Coordinates are pixels of the page picture; angles arrive in whole degrees and are turned
// into radians with 3.14 in place of pi, as the page files were authored with.
namespace player {

// An object's rectangle as stored: for a line object the two end points (Left, Top) and
// (Right, Bottom), in either order.
struct ObjectBounds {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
    bool operator==(const ObjectBounds&) const = default;
};

ObjectBounds boundsOf(const coursedata::PageObject& object);

// Degrees in radians, with 3.14 for pi.
double degreesToRadians(double degrees);

// `Module1.IsPointInObject`: without a type, or for any type but Line (6), the rectangle with
// its edges (Left <= x <= Right, Top <= y <= Bottom). A line is a band 3 pixels either side:
// shifted up and down for a flat line (at most 45 degrees), left and right for a steep one.
// A vertical line (Left = Right) counts as steep.
bool isPointInObject(qint32 x, qint32 y, const ObjectBounds& bounds,
                     std::optional<quint8> typeCode = std::nullopt);

// `Module1.RotatePointX` / `RotatePointY`: the point turned about (cx, cy) by `radians`, to the
// nearest integer (halves to even).
qint32 rotatePointX(qint32 x, qint32 y, qint32 cx, qint32 cy, double radians);
qint32 rotatePointY(qint32 x, qint32 y, qint32 cx, qint32 cy, double radians);

// `Module1.GetRotatedBounds`: the rectangle, one pixel larger all round, that the page window
// copies while a turned script line is highlighted.
ObjectBounds getRotatedBounds(qint32 left, qint32 top, qint32 right, qint32 bottom, qint32 degrees);

// `Module1.DrawRotatedRectangle`: the rectangle turned about its centre, drawn as one polygon
// with `pen` and `brush`, then its four edges as anti-aliased lines in RGB(240, 178, 255).
// `offset` is subtracted from every page position (the scroll position when drawing on the
// visible surface). False when the surface cannot be drawn on.
bool drawRotatedRectangle(QImage& surface, qint32 left, qint32 top, qint32 right, qint32 bottom,
                          qint32 degrees, const QPen& pen, const QBrush& brush, QPoint offset = {});

// `Module1.GetLineWidth`: the pen width that a font-size code stands for: 8, 16, 29, 60 give
// 1, 2, 3, 4; any other value 1.
int getLineWidth(qint16 fontSizeCode);

}  // namespace player

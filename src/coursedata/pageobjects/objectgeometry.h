#pragma once
#include <QPoint>
#include <array>
#include <optional>

#include "coursedata/pageobjects/pageobject.h"

// Geometry of page objects, shared by the page window, its object painter and the page
// editor: the hit test of an object, the turning of points and rectangles, and the pen width
// kept in an object's font size. Coordinates are pixels of the page picture; angles arrive in
// whole degrees and are turned into radians with 3.14 in place of pi, as the page files were
// authored with.
namespace coursedata {

// An object's rectangle as stored: for a line object the two end points (Left, Top) and
// (Right, Bottom), in either order.
struct ObjectBounds {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
    bool operator==(const ObjectBounds&) const = default;
};

ObjectBounds boundsOf(const PageObject& object);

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

// The four corners (Left, Top), (Right, Top), (Right, Bottom), (Left, Bottom) turned about the
// rectangle's centre by `degrees`.
std::array<QPoint, 4> rotatedCorners(qint32 left, qint32 top, qint32 right, qint32 bottom, qint32 degrees);

// `Module1.GetRotatedBounds`: the rectangle, one pixel larger all round, that the page window
// copies while a turned script line is highlighted.
ObjectBounds getRotatedBounds(qint32 left, qint32 top, qint32 right, qint32 bottom, qint32 degrees);

// `Module1.GetLineWidth`: the pen width that a font-size code stands for: 8, 16, 29, 60 give
// 1, 2, 3, 4; any other value 1.
int getLineWidth(qint16 fontSizeCode);

// A page position moved by `by`, kept within 32 bits: the positions of damaged records can lie
// anywhere in them.
qint32 saturatedAdd(qint32 value, qint64 by);

}  // namespace coursedata

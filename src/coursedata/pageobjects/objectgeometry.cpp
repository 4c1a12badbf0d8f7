/*
 * Works out where page objects lie on the page picture: whether a point hits one, and where a
 * rectangle lands once it is turned. The turning functions build on each other, from
 * degreesToRadians through rotatePointX and rotatePointY to rotatedCorners and getRotatedBounds.
 * Intermediate sums are made in double or 64 bits and brought back to 32 bits by nearest or
 * saturatedAdd, so extreme stored positions end at the limits instead of wrapping round. Nothing
 * here keeps state.
 */
#include "coursedata/pageobjects/objectgeometry.h"

#include <QPolygon>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <limits>

namespace coursedata {
namespace {

constexpr double AuthoredPi = 3.14;
constexpr int LineBand = 3;
constexpr quint8 LineType = static_cast<quint8>(PageObjectType::Line);

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
qint32 nearest(double value) {
    // NaN needs its own test, because clamp would let it through and converting it to an integer
    // is undefined; infinities are caught by the clamp.
    if (std::isnan(value))
        return 0;
    // The default rounding: halves to even.
    const double limited = std::clamp(std::nearbyint(value), double(std::numeric_limits<qint32>::min()),
                                      double(std::numeric_limits<qint32>::max()));
    return static_cast<qint32>(limited);
}

}  // namespace

// The sum is made in 64 bits so that it can pass the 32-bit limits before it is clamped:
// 2147483646 moved by 3 gives 2147483647.
qint32 saturatedAdd(qint32 value, qint64 by) {
    return static_cast<qint32>(std::clamp<qint64>(qint64(value) + by, std::numeric_limits<qint32>::min(),
                                                  std::numeric_limits<qint32>::max()));
}

ObjectBounds boundsOf(const PageObject& object) {
    return ObjectBounds{object.left, object.top, object.right, object.bottom};
}

double degreesToRadians(double degrees) {
    return degrees * AuthoredPi / 180.0;
}

bool isPointInObject(qint32 x, qint32 y, const ObjectBounds& b, std::optional<quint8> typeCode) {
    // A rectangle stored with Left greater than Right, or Top greater than Bottom, contains no
    // point here; the ends are not swapped.
    if (!typeCode || *typeCode != LineType)
        return b.left <= x && x <= b.right && b.top <= y && y <= b.bottom;

    // The page files were authored with the vertical line unhittable (a division by zero);
    // such a line is treated as the steep line it is.
    const qint64 dx = qint64(b.right) - b.left;
    const qint64 dy = qint64(b.bottom) - b.top;
    // The dx test must come first, as it keeps the vertical line out of the division. Dividing by
    // 3.14 makes angles slightly large: a line with equal dx and dy comes to about 45.02 and is
    // taken as steep.
    const bool flat = dx != 0 && std::atan(std::abs(double(dy) / double(dx))) * 180.0 / AuthoredPi <= 45.0;
    QPolygon band;
    if (flat)
        band << QPoint(b.left, saturatedAdd(b.top, -LineBand))
             << QPoint(b.right, saturatedAdd(b.bottom, -LineBand))
             << QPoint(b.right, saturatedAdd(b.bottom, LineBand))
             << QPoint(b.left, saturatedAdd(b.top, LineBand));
    else
        band << QPoint(saturatedAdd(b.left, -LineBand), b.top)
             << QPoint(saturatedAdd(b.right, -LineBand), b.bottom)
             << QPoint(saturatedAdd(b.right, LineBand), b.bottom)
             << QPoint(saturatedAdd(b.left, LineBand), b.top);
    band << band.first();
    return QRegion(band, Qt::OddEvenFill).contains(QPoint(x, y));
}

qint32 rotatePointX(qint32 x, qint32 y, qint32 cx, qint32 cy, double radians) {
    return nearest(cx + std::cos(radians) * (double(x) - cx) - std::sin(radians) * (double(y) - cy));
}

qint32 rotatePointY(qint32 x, qint32 y, qint32 cx, qint32 cy, double radians) {
    return nearest(cy + std::sin(radians) * (double(x) - cx) + std::cos(radians) * (double(y) - cy));
}

// The centre is rounded to whole pixels before turning. For (0, 0, 100, 40) turned by 90 the
// centre is (50, 20) and the corner (0, 0) lands on (70, -30), which is clockwise on a picture
// whose y grows downwards.
std::array<QPoint, 4> rotatedCorners(qint32 left, qint32 top, qint32 right, qint32 bottom, qint32 degrees) {
    const qint32 cx = nearest((double(left) + right) / 2);
    const qint32 cy = nearest((double(top) + bottom) / 2);
    const double a = degreesToRadians(degrees);
    const QPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    std::array<QPoint, 4> turned;
    for (int i = 0; i < 4; ++i)
        turned[i] = QPoint(rotatePointX(corners[i].x(), corners[i].y(), cx, cy, a),
                           rotatePointY(corners[i].x(), corners[i].y(), cx, cy, a));
    return turned;
}

// The sign of the turn tells which corner is outermost on each side, so no minimum or maximum is
// searched. The choice holds for turns from -90 to 90 degrees of a rectangle with Left <= Right
// and Top <= Bottom. For (0, 0, 100, 40) by 90 the result is (29, -31, 71, 71).
ObjectBounds getRotatedBounds(qint32 left, qint32 top, qint32 right, qint32 bottom, qint32 degrees) {
    const auto q = rotatedCorners(left, top, right, bottom, degrees);
    const auto less = [](int v) { return saturatedAdd(v, -1); };
    const auto more = [](int v) { return saturatedAdd(v, 1); };
    if (degrees < 0)
        return ObjectBounds{less(q[0].x()), less(q[1].y()), more(q[2].x()), more(q[3].y())};
    return ObjectBounds{less(q[3].x()), less(q[0].y()), more(q[1].x()), more(q[2].y())};
}

// A fresh object's code of 0 takes the default, so its pen is 1 wide.
int getLineWidth(qint16 fontSizeCode) {
    switch (fontSizeCode) {
        case 8: return 1;
        case 16: return 2;
        case 29: return 3;
        case 60: return 4;
        default: return 1;
    }
}

}  // namespace coursedata

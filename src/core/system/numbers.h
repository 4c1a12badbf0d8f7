#pragma once
#include <QString>

// Small calculations of the program's modules.
namespace core {

// True when the point lies strictly inside the rectangle: left < x < right and
// top < y < bottom. A point on an edge is outside.
bool isPointInRect(qint32 x, qint32 y, qint32 left, qint32 top, qint32 right, qint32 bottom);

// The rounded value of (2^n - (-1/2)^n) / sqrt(5). A double, so that large n cannot overflow.
double closedFormulaValue(qint16 n);

// A file size for display, "#,###,###,##0KB": a positive size in kilobytes rounded to a whole
// number (ties to even, at least 1), any other size as it is. 1 gives "1KB", 1,536,000 gives
// "1,500KB".
QString formatSizeKB(qint32 sizeInBytes);

}  // namespace core

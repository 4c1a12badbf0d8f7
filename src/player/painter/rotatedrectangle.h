#pragma once
#include <QBrush>
#include <QImage>
#include <QPen>
#include <QPoint>

namespace player {

// `Module1.DrawRotatedRectangle`: the rectangle turned about its centre, drawn as one polygon
// with `pen` and `brush`, then its four edges as anti-aliased lines in RGB(240, 178, 255).
// `offset` is subtracted from every page position (the scroll position when drawing on the
// visible surface). False when the surface cannot be drawn on.
bool drawRotatedRectangle(QImage& surface, qint32 left, qint32 top, qint32 right, qint32 bottom,
                          qint32 degrees, const QPen& pen, const QBrush& brush, QPoint offset = {});

}  // namespace player

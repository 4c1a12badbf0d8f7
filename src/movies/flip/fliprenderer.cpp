#include "movies/flip/fliprenderer.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace movies {
namespace {

int roundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

// The nearest-pixel stretch of a part of `source` into a rectangle of the painter's image.
void stretch(QPainter& painter, const QRect& to, const QImage& source, const QRect& from) {
    if (to.isEmpty() || from.isEmpty() || source.isNull())
        return;
    painter.drawImage(to, source, from);
}

// "Clear the window": black wherever the spread's rectangle, which is drawn over whole, does
// not cover (everything when it is drawn from nothing).
void clearAround(QImage& target, const QRect& spread, bool spreadDrawn) {
    const QRect covered = spread.intersected(target.rect());
    if (!spreadDrawn || covered.isEmpty()) {
        target.fill(Qt::black);
        return;
    }
    QPainter painter(&target);
    for (const QRect& band : QRegion(target.rect()).subtracted(covered))
        painter.fillRect(band, Qt::black);
}

// One column of the turning page as it lands in the target.
struct Column {
    int x;       // target column
    int y;       // target row of the column's top
    int height;  // rows drawn
    int sx;      // source column
};

}  // namespace

QImage joinTwoPictures(int spreadWidth, const QImage& left, const QImage& right, QRgb back) {
    if (spreadWidth <= 0)
        return {};
    QImage spread(spreadWidth, roundToInt(spreadWidth * 1200.0 / 900.0), QImage::Format_RGB32);
    spread.fill(back);
    QPainter painter(&spread);
    const int half = spread.width() / 2;
    stretch(painter, QRect(0, 0, half, spread.height()), left, left.rect());
    stretch(painter, QRect(half, 0, half, spread.height()), right, right.rect());
    return spread;
}

void drawSpread(QImage& target, const FlipGeometry& g, const QImage& spread) {
    clearAround(target, QRect(g.left, g.top, g.w, g.h), !spread.isNull());
    QPainter painter(&target);
    stretch(painter, QRect(g.left, g.top, g.w, g.h), spread, spread.rect());
}

void drawFlipFrame(QImage& target, const FlipGeometry& g, const QImage& first, const QImage& second,
                   const FoldPosition& fold) {
    if (g.w <= 0)
        return;
    const double s = std::sin(static_cast<double>(fold.x) / g.w * 3.1415929794311523);
    const int lift = roundToInt((g.m - g.h) * s);
    clearAround(target, QRect(g.left, g.top, g.w, g.h), !first.isNull() && !second.isNull());
    {
        QPainter painter(&target);
        const int half = g.w / 2;
        stretch(painter, QRect(g.left, g.top, half, g.h), first,
                QRect(0, 0, first.width() / 2, first.height()));
        stretch(painter, QRect(g.left + half, g.top, half, g.h), second,
                QRect(second.width() / 2, 0, second.width() / 2, second.height()));
    }
    const QImage& source = fold.reverse ? first : second;
    FlipColumns columns;
    columns.outX = g.left + fold.x;
    columns.outY = g.top - lift;
    columns.outWidth = roundToInt(g.w / 2.0 - fold.x);
    columns.outStartHeight = g.h;
    columns.outEndHeight = g.h;
    columns.outYOff = lift;
    columns.inWidth = source.width() / 2;
    columns.inHeight = source.height();
    columns.reverse = fold.reverse;
    flipSBlt(target, columns, source);
}

void flipSBlt(QImage& target, const FlipColumns& c, const QImage& in) {
    if (c.outWidth == 0 || in.isNull() || target.depth() != 32 || c.inHeight <= 0)
        return;
    const QImage source = in.format() == QImage::Format_RGB32 ? in : in.convertToFormat(QImage::Format_RGB32);
    const int inHeight = std::min(c.inHeight, source.height());
    // The columns in the order of the Windows routine, those outside the target or the source
    // left out.
    std::vector<Column> columns;
    columns.reserve(static_cast<size_t>(std::abs(c.outWidth)) + 1);
    int tallest = 0;
    for (int i = std::min(0, c.outWidth); i <= std::max(0, c.outWidth); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(c.outWidth);
        const int a = roundToInt(t * (c.outEndHeight - c.outStartHeight));
        const int b = roundToInt(c.outEndHeight / 20.0 * std::sin(t * 3.14159));
        const int sx = roundToInt(c.reverse ? (2 - t) * c.inWidth : t * c.inWidth);
        const int x = c.outX + i;
        const int height = c.outStartHeight + a;
        if (x < 0 || x >= target.width() || sx < 0 || sx >= source.width() || height <= 0)
            continue;
        columns.push_back({x, roundToInt(c.outY + t * c.outYOff - b), height, sx});
        tallest = std::max(tallest, height);
    }
    // Row by row, so that each source row is read once for all columns. The columns share one
    // height (the turn never stretches them differently), so each row's source row is found once.
    const int common = columns.empty() ? 0 : columns.front().height;
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (int r = 0; r < tallest; ++r) {
        const int commonRow = common > 0 ? static_cast<int>(static_cast<qint64>(r) * inHeight / common) : 0;
        const auto* commonLine =
            reinterpret_cast<const QRgb*>(source.constScanLine(std::min(commonRow, inHeight - 1)));
        for (const Column& column : columns) {
            if (r >= column.height)
                continue;
            const int y = column.y + r;
            if (y < 0 || y >= target.height())
                continue;
            const QRgb* from = commonLine;
            if (column.height != common)
                from = reinterpret_cast<const QRgb*>(source.constScanLine(
                    static_cast<int>(static_cast<qint64>(r) * inHeight / column.height)));
            reinterpret_cast<QRgb*>(bits + y * stride)[column.x] = from[column.sx];
        }
    }
}

}  // namespace movies

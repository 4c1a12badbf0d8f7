#include "skins/drawing/antialiasedline.h"

#include <cstdlib>
#include <utility>

namespace skins {
namespace {

struct Colour {
    int red;
    int green;
    int blue;
};

struct StepRange {
    qint64 first;
    qint64 last;  // inclusive; below `first` when empty
};

// Draws at one point; coordinates are 64-bit so that distant ends cannot overflow.
void plot(QImage& surface, qint64 x, qint64 y, const Colour& c, int alpha) {
    if (x < 0 || y < 0 || x >= surface.width() || y >= surface.height())
        return;
    blendPixel(surface, int(x), int(y), c.red, c.green, c.blue, alpha);
}

// The steps m of 1 .. count at which start + m * direction lies within 0 .. limit - 1. Only
// these can draw anything, so a line with far-off ends (page-object files are outside input)
// costs no more than one across the surface.
StepRange stepsOnSurface(qint64 start, int direction, qint64 count, int limit) {
    qint64 first = direction > 0 ? -start : start - limit + 1;
    qint64 last = direction > 0 ? limit - 1 - start : start;
    return StepRange{qMax<qint64>(first, 1), qMin(last, count)};
}

StepRange intersect(StepRange a, StepRange b) {
    return StepRange{qMax(a.first, b.first), qMin(a.last, b.last)};
}

}  // namespace

void blendPixel(QImage& surface, int x, int y, int red, int green, int blue, int alpha) {
    if (!surface.valid(x, y) || alpha <= 0)
        return;
    if (alpha >= 255) {
        surface.setPixel(x, y, qRgb(red, green, blue));
        return;
    }
    const QRgb old = surface.pixel(x, y);
    const auto mix = [alpha](int was, int now) { return (was * (255 - alpha) + now * alpha) / 256; };
    surface.setPixel(x, y, qRgb(mix(qRed(old), red), mix(qGreen(old), green), mix(qBlue(old), blue)));
}

void drawAntiAliasedLine(QImage& surface, int x1, int y1, int x2, int y2, quint32 colour) {
    if (y2 < y1) {  // the line always runs downward
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const Colour c{int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff)};
    plot(surface, x1, y1, c, 255);

    const qint64 dx = qint64(x2) - x1;
    const qint64 n = std::llabs(dx);
    const int step = dx < 0 ? -1 : 1;
    const qint64 dy = qint64(y2) - y1;
    const StepRange across = stepsOnSurface(x1, step, n, surface.width());
    const StepRange down = stepsOnSurface(y1, 1, dy, surface.height());
    if (dy == 0) {  // horizontal
        for (qint64 m = across.first; m <= across.last; ++m)
            plot(surface, x1 + m * step, y1, c, 255);
        return;
    }
    if (n == 0 || n == dy) {  // vertical or an exact diagonal
        const StepRange range = n == 0 ? down : intersect(across, down);
        for (qint64 m = range.first; m <= range.last; ++m)
            plot(surface, x1 + (n == 0 ? 0 : m * step), y1 + m, c, 255);
        return;
    }
    // A 16-bit error accumulator grows by `adjust` each step along the major axis; each carry
    // out of it moves the minor coordinate on, and its high byte weighs the two pixels beside
    // the line. After m steps it holds (m x adjust) mod 65536 and has carried
    // (m x adjust) \ 65536 times; an adjustment of 0 counts as a carry every step.
    const bool steep = n < dy;
    const qint64 major = steep ? dy : n;
    const qint64 adjust = ((steep ? n : dy) * 65536) / major;
    const auto carries = [adjust](qint64 m) { return adjust == 0 ? m : (m * adjust) >> 16; };
    const StepRange range = steep ? down : across;
    for (qint64 m = range.first; m <= range.last; ++m) {
        const int weight = int(((m * adjust) & 0xffff) >> 8);
        if (steep) {
            const qint64 x = x1 + carries(m) * step;
            plot(surface, x, y1 + m, c, 255 - weight);
            plot(surface, x + step, y1 + m, c, weight);
        } else {
            const qint64 y = y1 + carries(m);
            plot(surface, x1 + m * step, y, c, 255 - weight);
            plot(surface, x1 + m * step, y + 1, c, weight);
        }
    }
    plot(surface, x2, y2, c, 255);
}

}  // namespace skins

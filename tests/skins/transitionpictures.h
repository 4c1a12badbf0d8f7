#pragma once
#include <QImage>
#include <QPoint>
#include <memory>
#include <optional>
#include <random>

#include "skins/transitions/transitionrandom.h"

// Pictures for the transition tests: every pixel tells which picture it came from and where.
namespace skinstest {

// Red and green hold x and y modulo 256; blue holds the picture (0x80 for the new one) and the
// high bits of x and y. Unique per pixel up to 1024 x 1024.
inline QRgb markedPixel(int x, int y, bool isNew) {
    return qRgb(x & 0xff, y & 0xff, (isNew ? 0x80 : 0) | ((x >> 8) << 2) | (y >> 8));
}

inline QImage markedPicture(QSize size, bool isNew) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, markedPixel(x, y, isNew));
    return image;
}

inline std::optional<QPoint> firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return QPoint(-1, -1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

// A repeatable random source.
inline skins::RandomSource seededSource(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int bound) { return int(std::uniform_int_distribution<int>(0, bound - 1)(*engine)); };
}

}  // namespace skinstest

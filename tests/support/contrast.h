#pragma once
// Text contrast as the Web Content Accessibility Guidelines measure it: the relative luminance
// of each colour from its linearised sRGB channels, and the ratio (lighter + 0.05) / (darker +
// 0.05), from 1 (no contrast) to 21 (black on white). Body text reads at 4.5 or more.
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace testsupport {

inline constexpr double ReadableTextContrast = 4.5;

inline double relativeLuminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

inline double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast of `text` against the pixels of `picture` inside `area` (the part of
// `area` outside the picture counts as nothing); 21 when no pixel lies inside.
inline double lowestContrast(const QImage& picture, const QRect& area, const QColor& text) {
    const QRect inside = area.intersected(picture.rect());
    double lowest = 21.0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            lowest = std::min(lowest, contrastRatio(text, QColor::fromRgb(picture.pixel(x, y))));
    return lowest;
}

}  // namespace testsupport

#pragma once
#include <gtest/gtest.h>

#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdlib>

#include "coursedata/pageobjects/pageobject.h"
#include "player/painter/pageobjectpainter.h"

// Shared pieces of the painter tests: a plain page, objects with plain texts, a picture
// library held in memory, and pixel questions.
namespace paintertest {

inline const QRgb PageColour = qRgb(0xC8, 0xB4, 0xA0);

inline QImage page(int width = 240, int height = 160) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(PageColour);
    return image;
}

inline coursedata::PageObject object(coursedata::PageObjectType type, qint32 left, qint32 top, qint32 right,
                                     qint32 bottom) {
    coursedata::PageObject o;
    o.type = static_cast<quint8>(type);
    o.fileType = static_cast<quint8>(coursedata::PageObjectFileKind::Content);
    o.left = left;
    o.top = top;
    o.right = right;
    o.bottom = bottom;
    o.text.clear();
    o.picID.clear();
    o.picMove.clear();
    o.picDown.clear();
    o.picmask.clear();
    o.font.fontName.clear();
    return o;
}

// Windows colour values (0x00BBGGRR) as pixels.
inline QRgb rgbOf(qint32 vb) {
    return qRgb(vb & 0xFF, (vb >> 8) & 0xFF, (vb >> 16) & 0xFF);
}

inline QRgb andOf(QRgb a, QRgb b) {
    return qRgb(qRed(a) & qRed(b), qGreen(a) & qGreen(b), qBlue(a) & qBlue(b));
}

inline QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

// Pixels of the region within `tolerance` of the colour in every channel.
inline int countNear(const QImage& image, const QRect& region, QRgb colour, int tolerance = 24) {
    int count = 0;
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) <= tolerance &&
                std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
                ++count;
        }
    return count;
}

// The bounding box of the pixels near the colour; empty when there are none.
inline QRect inkBounds(const QImage& image, const QRect& region, QRgb colour, int tolerance = 24) {
    QRect bounds;
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (countNear(image, QRect(x, y, 1, 1), colour, tolerance) == 1)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// A picture library in memory; names match without regard to case.
struct PictureLibrary {
    QHash<QString, QImage> pictures;
    int lookups = 0;
    void add(const QString& name, const QImage& picture) { pictures.insert(name.toUpper(), picture); }
    player::PictureLoader loader() {
        return [this](const QString& name) {
            ++lookups;
            return pictures.value(name.toUpper());
        };
    }
};

inline QImage filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace paintertest

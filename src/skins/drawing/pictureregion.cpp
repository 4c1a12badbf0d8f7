#include "skins/drawing/pictureregion.h"

#include <vector>

namespace skins {
namespace {

struct Run {
    int start;
    int end;  // exclusive
    bool operator==(const Run&) const = default;
};

// The runs of non-key pixels of one row.
std::vector<Run> rowRuns(const QImage& image, int y, QRgb key) {
    std::vector<Run> runs;
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int start = -1;
    for (int x = 0; x < image.width(); ++x) {
        const bool isKey = (line[x] & RGB_MASK) == key;
        if (!isKey && start < 0) {
            start = x;
        } else if (isKey && start >= 0) {
            runs.push_back(Run{start, x});
            start = -1;
        }
    }
    if (start >= 0)
        runs.push_back(Run{start, image.width()});  // closed at the row's end, never in the next row
    return runs;
}

}  // namespace

QRegion createRegionFromPicture(const QImage& picture) {
    if (picture.isNull())
        return {};
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = image.pixel(0, 0) & RGB_MASK;

    // Rows with the same runs are joined into bands one rectangle per run high, the form
    // QRegion keeps its rectangles in.
    std::vector<QRect> rects;
    std::vector<Run> band;
    int bandTop = 0;
    const auto closeBand = [&](int bottom) {
        for (const Run& run : band)
            rects.emplace_back(QPoint(run.start, bandTop), QPoint(run.end - 1, bottom - 1));
    };
    for (int y = 0; y < image.height(); ++y) {
        std::vector<Run> runs = rowRuns(image, y, key);
        if (runs == band)
            continue;
        closeBand(y);
        band = std::move(runs);
        bandTop = y;
    }
    closeBand(image.height());

    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

}  // namespace skins

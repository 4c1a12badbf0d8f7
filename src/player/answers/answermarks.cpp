/*
 * Draws a mark onto a page image and tells how wide marks are. Pictures come through the caller's
 * loader and are brought to RGB32; when the mask picture cannot be had, a font glyph and a fixed
 * width take its place.
 */
#include "player/answers/answermarks.h"

#include <QPainter>

#include "player/painter/paintprimitives.h"

namespace player {
namespace {

constexpr int FallbackMarkWidth = 20;

QImage loadRgb32(const PictureLoader& loadPicture, const QString& name) {
    // A loader that is not set counts as a missing picture.
    if (!loadPicture)
        return {};
    const QImage picture = loadPicture(name);
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int answerMarkWidth(const PictureLoader& loadPicture) {
    const QImage mask = loadRgb32(loadPicture, QLatin1String(TickPictureName) + QStringLiteral("Mask"));
    return mask.isNull() ? FallbackMarkWidth : mask.width();
}

void printTrueOrFalse(QImage& backBuffer, const QString& picName, int x, int y,
                      const PictureLoader& loadPicture) {
    if (backBuffer.isNull())
        return;
    const QImage mask = loadRgb32(loadPicture, picName + QStringLiteral("Mask"));
    QPainter painter(&backBuffer);
    if (!mask.isNull()) {
        // White mask pixels keep the page and black ones clear it to black, so the OR below puts
        // the picture's bits there unchanged. The AND must therefore come first.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawImage(x, y, mask);
        const QImage picture = loadRgb32(loadPicture, picName);
        if (!picture.isNull()) {
            painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            painter.drawImage(x, y, picture);
        }
        return;
    }
    // "AnswerTrue3" matches and gives the tick, "AnswerFalse3" gives the cross.
    const bool tick = picName.contains(QStringLiteral("TRUE"), Qt::CaseInsensitive);
    const painting::PaintFont font = painting::makeFont(QStringLiteral("Wingdings"), tick ? 20 : 17, true);
    const QString glyph(QChar(tick ? 0xFC : 0xFB));
    painting::printText(painter, QPoint(x, y), 0, font.shown(glyph), font.font,
                        painting::vbColor(tick ? painting::VbGreen : painting::VbRed));
}

}  // namespace player

/*
 * Draws a button face in code: a grey box, darker when pressed, with a frame and a wrapped
 * caption. The font is measured with the same flags the caption is drawn with, so both wrap alike.
 */
#include "skins/button/plainbuttonpicture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace skins {
namespace {

constexpr int TextMargin = 2;
constexpr int SmallestPointSize = 6;
constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

QFont plainButtonFont(const QString& caption, QSize size, const QFont& font) {
    const QRect room = QRect(QPoint(0, 0), size).adjusted(TextMargin, TextMargin, -TextMargin, -TextMargin);
    QFont fitted = font;
    // A font sized in pixels reports a point size of -1, so QFontInfo supplies the real one.
    const int largest = font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
    for (int points = largest; points > SmallestPointSize; --points) {
        fitted.setPointSize(points);
        const QRect needed = QFontMetrics(fitted).boundingRect(room, CaptionFlags, caption);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return fitted;
    }
    // Taken without measuring, so a long caption can still overflow.
    fitted.setPointSize(SmallestPointSize);
    return fitted;
}

QImage plainButtonPicture(const QString& caption, bool pressed, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(pressed ? QColor(190, 190, 190) : QColor(225, 225, 225));
    QPainter painter(&picture);
    painter.setPen(QColor(90, 90, 90));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the -1.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.setFont(plainButtonFont(caption, size, painter.font()));
    painter.drawText(picture.rect(), CaptionFlags, caption);
    return picture;
}

}  // namespace skins

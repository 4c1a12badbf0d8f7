/*
 * Paints a small captioned button face in code, in a normal or a pressed state.
 */
#include "launcher/startpage/designpictures.h"

#include <QFont>
#include <QPainter>

namespace launcher {

QImage designButtonPicture(QSize size, const QString& caption, bool pressed) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(pressed ? QColor(0x9C, 0xA8, 0xB8) : QColor(0xDD, 0xE3, 0xEA));
    QPainter painter(&image);
    painter.setPen(QColor(0x50, 0x5A, 0x68));
    // The outline falls on the pixels at x + width and y + height, so one less keeps its right and
    // bottom sides inside the image.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x1E, 0x24, 0x2C));
    painter.drawText(QRect(QPoint(0, pressed ? 1 : 0), size), Qt::AlignCenter, caption);
    return image;
}

}  // namespace launcher

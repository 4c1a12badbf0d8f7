#include "skins/button/plainbuttonpicture.h"

#include <QPainter>

namespace skins {

QImage plainButtonPicture(const QString& caption, bool pressed, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(pressed ? QColor(190, 190, 190) : QColor(225, 225, 225));
    QPainter painter(&picture);
    painter.setPen(QColor(90, 90, 90));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, caption);
    return picture;
}

}  // namespace skins

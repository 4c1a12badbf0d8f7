/*
 * Fills the whole widget with the back colour, then draws the picture from the top-left corner
 * over it; both setters store their value and ask for a repaint, and a null picture leaves just
 * the colour showing.
 */
#include "skins/windows/picturewidget.h"

#include <QPainter>

namespace skins {

PictureWidget::PictureWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), backColor_(palette().color(QPalette::Window)) {
}

void PictureWidget::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureWidget::setBackColor(const QColor& colour) {
    backColor_ = colour;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
}

}  // namespace skins

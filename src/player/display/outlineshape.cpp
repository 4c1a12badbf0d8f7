/*
 * Draws an unfilled outline in the colour the palette gave at construction.
 */
#include "player/display/outlineshape.h"

#include <QPainter>
#include <QPalette>

namespace player {

OutlineShape::OutlineShape(QWidget* parent)
    : QWidget(parent), borderColor_(palette().color(QPalette::WindowText)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void OutlineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(borderColor_);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the given size, so a 10 by 10 widget passes 9 by 9.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace player

/*
 * Paints the inside of a start page's book card as a callback, which learns the button's state
 * solely from the ink colour it is handed. Slate ink greys the disc and all three texts, while Sky
 * ink changes the disc alone. Pixel measures come from the layout struct, so cards of different
 * sizes can share this code.
 */
#include "democourse/skin/startpagecards.h"

#include <QPainter>

#include "democourse/style.h"

namespace democourse::skin {

QColor discColour(const QColor& ink) {
    if (ink == palette::Slate)
        return palette::Slate;
    return ink == palette::Sky ? palette::Sky : palette::Navy;
}

Content bookCardContent(const StartPageCard& card, const BookCardLayout& l) {
    // Card and layout are captured by value because callers may pass a temporary layout. The
    // card's strings are copied as pointers only, so their text must outlive the content.
    return [card, l](QPainter& p, const QRectF& box, const QColor& ink) {
        const bool disabled = ink == palette::Slate;
        const QRectF circle(box.left() + l.discLeft, box.center().y() - l.disc / 2.0, l.disc, l.disc);
        p.setPen(Qt::NoPen);
        p.setBrush(discColour(ink));
        p.drawEllipse(circle);
        drawIcon(p, card.icon, circle.adjusted(l.discIcon, l.discIcon, -l.discIcon, -l.discIcon),
                 palette::Paper);
        // With discLeft 12, disc 48 and textGap 14, the text starts 74 pixels from the box's left.
        const double left = circle.right() + l.textGap;
        const double width = box.right() - left - l.textRight;
        p.setPen(disabled ? palette::Slate : palette::Navy);
        p.setFont(latinFont(l.titleSize, true));
        p.drawText(QRectF(left, box.top() + l.titleTop, width, l.titleHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(card.title));
        p.setPen(disabled ? palette::Slate : palette::Ink);
        p.setFont(latinFont(l.subtitleSize));
        p.drawText(QRectF(left, box.top() + l.subtitleTop, width, l.subtitleHeight),
                   Qt::AlignLeft | Qt::TextWordWrap, QString::fromUtf8(card.subtitle));
        p.setPen(disabled ? palette::Slate : palette::Teal);
        p.setFont(persianFont(l.persianSize, true));
        // persianBottom measures up to the line's top: 32 with a height of 28 leaves 4 pixels
        // below.
        drawPersian(p, QRectF(left, box.bottom() - l.persianBottom, width, l.persianHeight),
                    Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(card.persian));
    };
}

}  // namespace democourse::skin

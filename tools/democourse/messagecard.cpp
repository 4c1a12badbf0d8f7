/*
 * Draws a note as a picture whose height follows from its texts. The texts are measured first,
 * each block placed below the end of the one above, and only then is the image made and painted at
 * those positions. Measuring and painting must use the same fonts and column width, or the lines
 * would wrap differently and run out of their areas.
 */
#include "democourse/messagecard.h"

#include <QPainter>

#include "democourse/style.h"

namespace democourse {
namespace {

constexpr int kWidth = 440;
constexpr int kBand = 44;
constexpr int kCardPadding = 22;

// Measures wrapped text in a column of 440 - 2 * 22 = 396 pixels; the 2000 is only ample height to
// measure in, not the height returned.
QRect textRect(const QString& text, const QFont& font, int top) {
    return QFontMetrics(font).boundingRect(QRect(kCardPadding, top, kWidth - 2 * kCardPadding, 2000),
                                           Qt::TextWordWrap, text);
}

}  // namespace

QImage messageCard(const QString& caption, const QString& english, const QString& persian) {
    const QFont captionFont = latinFont(17, true);
    const QFont englishFont = latinFont(15);
    const QFont persianFont = naskhFont(18);
    const QFont hintFont = latinFont(12);
    const QString hint = QStringLiteral("Double-click the page to close this note.");

    const QRect englishArea = textRect(english, englishFont, kBand + kCardPadding);
    const int rule = englishArea.bottom() + 14;
    const QRect persianArea = textRect(persian, persianFont, rule + 14);
    const int hintTop = persianArea.bottom() + 18;
    // The hint's row of 20 pixels and half a padding (11) close the card, 31 pixels below hintTop.
    const int height = hintTop + 20 + kCardPadding / 2;

    QImage card(kWidth, height, QImage::Format_RGB32);
    card.fill(palette::Paper);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, kWidth, kBand), palette::Berry);
    p.setPen(palette::Paper);
    p.setFont(captionFont);
    p.drawText(QRect(kCardPadding, 0, kWidth - 2 * kCardPadding, kBand), Qt::AlignLeft | Qt::AlignVCenter,
               caption);

    p.setPen(palette::Ink);
    p.setFont(englishFont);
    p.drawText(QRect(kCardPadding, englishArea.top(), kWidth - 2 * kCardPadding, englishArea.height()),
               Qt::TextWordWrap, english);
    p.fillRect(QRect(kCardPadding, rule, kWidth - 2 * kCardPadding, 1), palette::Line);

    p.setPen(palette::Teal);
    p.setFont(persianFont);
    // The full column width is used, not the measured one, so the right-aligned text ends at the
    // card's right margin.
    drawPersian(p, QRect(kCardPadding, persianArea.top(), kWidth - 2 * kCardPadding, persianArea.height()),
                Qt::TextWordWrap | Qt::AlignRight, persian);

    p.setPen(palette::Slate);
    p.setFont(hintFont);
    p.drawText(QRect(kCardPadding, hintTop, kWidth - 2 * kCardPadding, 20), Qt::AlignLeft | Qt::AlignVCenter,
               hint);
    p.setPen(QPen(palette::Line, 1));
    p.setBrush(Qt::NoBrush);
    // The inset of half a pixel centres the one-pixel pen on the outermost pixels; with
    // antialiasing the frame would otherwise blur and be cut at the edges.
    p.drawRect(QRectF(card.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    return card;
}

}  // namespace democourse

/*
 * Draws multi-line text with each line's base direction taken from the line itself. drawParagraphs
 * goes over the split text twice: the first pass measures every line, the second draws the lines
 * downward from a top edge worked out from the total height. Both drawing functions change the
 * painter's layout direction and put the caller's back before they return.
 */
#include "platform/text/textparagraphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <vector>

namespace platform {
namespace {

constexpr int VerticalFlags = Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter | Qt::AlignBaseline;

QStringList paragraphsOf(const QString& text) {
    // CR LF stands first so that a Windows line end counts once: "a", CR LF, CR LF, "b" gives "a",
    // an empty line and "b", not three empty lines.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

}  // namespace

Qt::LayoutDirection paragraphDirection(const QString& line) {
    return line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void drawParagraph(QPainter& painter, QPointF leftBaseline, const QString& line) {
    const Qt::LayoutDirection before = painter.layoutDirection();
    painter.setLayoutDirection(paragraphDirection(line));
    painter.drawText(leftBaseline, line);
    painter.setLayoutDirection(before);
}

QRect drawParagraphs(QPainter& painter, const QRect& box, int flags, const QString& text) {
    const Qt::LayoutDirection before = painter.layoutDirection();
    // AlignAbsolute keeps Qt from swapping left and right when the layout direction is right to
    // left.
    const int lineFlags = (flags & ~VerticalFlags) | Qt::AlignTop | Qt::AlignAbsolute;
    const int emptyLineHeight = QFontMetrics(painter.font()).height();

    // Each paragraph's height at the box's width, so the block can be placed as a whole.
    const QStringList paragraphs = paragraphsOf(text);
    std::vector<int> heights;
    int total = 0;
    for (const QString& paragraph : paragraphs) {
        painter.setLayoutDirection(paragraphDirection(paragraph));
        const int height =
            paragraph.isEmpty()
                ? emptyLineHeight
                : painter.boundingRect(QRect(box.left(), 0, box.width(), 1 << 20), lineFlags, paragraph)
                      .height();
        heights.push_back(height);
        total += height;
    }
    int y = box.top();
    // QRect::bottom() is top + height - 1, hence the + 1: top 10, height 100 and total 30 give y =
    // 80.
    if (flags & Qt::AlignBottom)
        y = box.bottom() + 1 - total;
    else if (flags & Qt::AlignVCenter)
        y = box.top() + (box.height() - total) / 2;

    QRect used;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const QRect lineBox(box.left(), y, box.width(), heights[i]);
        if (!paragraphs[i].isEmpty()) {
            painter.setLayoutDirection(paragraphDirection(paragraphs[i]));
            QRect took;
            painter.drawText(lineBox, lineFlags, paragraphs[i], &took);
            used |= took;
        }
        y += heights[i];
    }
    painter.setLayoutDirection(before);
    return used;
}

}  // namespace platform

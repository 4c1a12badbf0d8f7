#pragma once
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;

// Text on screen as Windows laid it out for the course's Persian texts: every line is a
// paragraph of its own, set by Qt's bidirectional layout with the base direction of its first
// strong letter. A Persian line runs right to left, so its full stop and quotation marks stand
// at its end (on the left) and the English words inside it keep their order; an English line
// runs left to right. Alignment stays as the caller asks: left means left in both.
namespace platform {

// The base direction of one line: right to left when its first strong letter is.
Qt::LayoutDirection paragraphDirection(const QString& line);

// Draws one line from `leftBaseline` (its left end on the baseline), as QPainter::drawText at
// a point does.
void drawParagraph(QPainter& painter, QPointF leftBaseline, const QString& line);

// Draws the text in the box as QPainter::drawText does with `flags` (alignment, word wrap),
// each line (ended by CR LF, CR or LF) a paragraph of its own, one under the other; the
// vertical alignment places the lines as one block. The rectangle the lines took.
QRect drawParagraphs(QPainter& painter, const QRect& box, int flags, const QString& text);

}  // namespace platform

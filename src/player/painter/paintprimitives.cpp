#include "player/painter/paintprimitives.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "coursedata/pageobjects/pageobject.h"
#include "platform/text/textparagraphs.h"
#include "skins/controls/olecolor.h"

namespace player::painting {
namespace {

constexpr int DefaultPoints = 8;  // a picture box's font size before anything sets it
constexpr quint32 SystemColourFlag = 0x80000000u;
constexpr quint32 LastSystemColour = 0x18;
// A line that never wraps: wider than any page (and well inside the layout's number range).
constexpr qreal UnboundedLineWidth = 1.0e6;

int pointsToPixels(int points) {
    if (points <= 0)
        points = DefaultPoints;
    points = std::min(points, MaxFontPoints);
    return qMax(1, qRound(points * 96.0 / 72.0));
}

QRect normalizedBox(qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
    return QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2)));
}

// One line of a text split as Print breaks it: its number and where it starts in the text.
struct TextLine {
    int number = 0;
    qsizetype start = 0;
    QString text;
};

const QRegularExpression& lineBreak() {
    static const QRegularExpression pattern(QStringLiteral("\r\n|\r|\n"));
    return pattern;
}

std::vector<TextLine> splitLines(const QString& text) {
    std::vector<TextLine> lines;
    qsizetype start = 0;
    QRegularExpressionMatchIterator breaks = lineBreak().globalMatch(text);
    while (breaks.hasNext()) {
        const QRegularExpressionMatch found = breaks.next();
        lines.push_back({int(lines.size()), start, text.mid(start, found.capturedStart() - start)});
        start = found.capturedEnd();
    }
    lines.push_back({int(lines.size()), start, text.mid(start)});
    return lines;
}

QString withLineFeeds(const QString& text) {
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// Draws a laid-out text in the painter's pen with its first characters in the beginning's
// colour. The layout draws that part as a selection, clipped to the letters' places, so each
// letter is drawn once, where and as the whole text puts it.
void drawLayout(QPainter& painter, const QTextLayout& layout, QPointF at,
                const ColouredBeginning& beginning) {
    QTextLayout::FormatRange coloured;
    coloured.start = 0;
    coloured.length = int(beginning.length);
    coloured.format.setForeground(beginning.colour);
    layout.draw(&painter, at, {coloured});
}

// One line as Print draws it (the baseline one ascent below `topLeft`), with a coloured
// beginning.
void printLineWithBeginning(QPainter& painter, QPoint topLeft, const QString& line, const QFont& font,
                            const ColouredBeginning& beginning) {
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    if (laid.isValid()) {
        // As wide as the text itself, so that it starts at `topLeft` in either direction.
        laid.setLineWidth(UnboundedLineWidth);
        laid.setLineWidth(laid.naturalTextWidth());
        laid.setPosition(QPointF(0, QFontMetrics(font).ascent() - laid.ascent()));
    }
    layout.endLayout();
    drawLayout(painter, layout, topLeft, beginning);
}

// The text word-wrapped into `box` as DrawTextA (and QPainter::drawText) lay it out, line
// under line with the font's leading between them, with a coloured beginning.
void drawWrappedWithBeginning(QPainter& painter, const QRect& box, QString text, const QFont& font,
                              Qt::Alignment alignment, const ColouredBeginning& beginning) {
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    const qreal leading = qMax<qreal>(0, QFontMetricsF(font).leading());
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    drawLayout(painter, layout, box.topLeft(), beginning);
    painter.restore();
}

}  // namespace

QColor vbColor(qint32 value, const QColor& fallback) {
    const auto bits = static_cast<quint32>(value);
    if (value >= 0)
        return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
    if ((bits & 0xFFFFFF00u) == SystemColourFlag && (bits & 0xFF) <= LastSystemColour)
        return skins::colorFromOle(bits);
    return fallback;
}

CanvasPainter::CanvasPainter(const Canvas& canvas) : QPainter(&canvas.image) {
    translate(-canvas.context.scrollOffset);
    setRenderHint(QPainter::Antialiasing, false);
}

QPen makePen(const QColor& colour, int width, Qt::PenStyle style) {
    QPen pen(colour, qMax(1, width), style, Qt::SquareCap, Qt::MiterJoin);
    return pen;
}

void drawGdiRectangle(QPainter& painter, qint32 left, qint32 top, qint32 right, qint32 bottom) {
    const QRect box = normalizedBox(left, top, right, bottom);
    // The box's far corner is one short of (Right, Bottom): GDI leaves those edges out.
    if (box.width() < 2 || box.height() < 2)
        return;
    painter.drawRect(QRect(box.topLeft(), QSize(box.width() - 2, box.height() - 2)));
}

void drawVbBox(QPainter& painter, qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
    const QRect box = normalizedBox(x1, y1, x2, y2);
    // A stroked QRect covers its size plus the pen: both corners are included.
    painter.drawRect(QRect(box.topLeft(), QSize(box.width() - 1, box.height() - 1)));
}

void drawVbCircle(QPainter& painter, double cx, double cy, double radius) {
    painter.drawEllipse(QPointF(cx, cy), radius, radius);
}

PaintFont makeFont(const QString& faceName, int points, bool bold, bool italic, bool underline) {
    PaintFont paint;
    paint.symbols = coursedata::symbolFontOf(coursedata::fieldText(faceName));
    const QString family = paint.symbols != coursedata::SymbolFont::None
                               ? QString::fromLatin1(coursedata::SymbolFallbackFamily)
                               : coursedata::trimmedFieldText(faceName);
    if (!family.isEmpty())
        paint.font.setFamily(family);
    paint.font.setPixelSize(pointsToPixels(points));
    paint.font.setBold(bold);
    paint.font.setItalic(italic);
    paint.font.setUnderline(underline);
    return paint;
}

PaintFont recordFont(const coursedata::PageObjectFont& font) {
    return makeFont(font.fontName, font.fontSize, font.fontBold, font.fontItalic, font.fontUnderline);
}

QStringList textLines(const QString& text) {
    return text.split(lineBreak());
}

QSize textSize(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const QStringList lines = textLines(text);
    int width = 0;
    for (const QString& line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    return QSize(width, int(lines.size()) * metrics.height());
}

void printText(QPainter& painter, QPoint origin, int currentX, const QString& text, const QFont& font,
               const QColor& colour, const ColouredBeginning& beginning) {
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(colour);
    for (const TextLine& line : splitLines(text)) {
        const int x = origin.x() + (line.number == 0 ? currentX : 0);
        const int top = origin.y() + line.number * metrics.height();
        const qsizetype coloured = std::clamp<qsizetype>(beginning.length - line.start, 0, line.text.size());
        if (coloured == 0) {
            platform::drawParagraph(painter, QPoint(x, top + metrics.ascent()), line.text);
            continue;
        }
        // Each line is a paragraph of its own, laid out in the direction of its first letter.
        const Qt::LayoutDirection before = painter.layoutDirection();
        painter.setLayoutDirection(platform::paragraphDirection(line.text));
        printLineWithBeginning(painter, QPoint(x, top), line.text, font, {coloured, beginning.colour});
        painter.setLayoutDirection(before);
    }
}

void drawWrappedText(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                     const QColor& colour, Qt::Alignment alignment, const ColouredBeginning& beginning) {
    painter.setFont(font);
    painter.setPen(colour);
    if (beginning.length <= 0) {
        platform::drawParagraphs(painter, box, int(Qt::TextWordWrap | Qt::AlignTop | alignment), text);
        return;
    }
    // The beginning counted again in the text as shown, its line breaks one character each; the
    // text laid out in the direction of its first letter.
    const QString shown = withLineFeeds(text);
    const qsizetype shownLength = withLineFeeds(text.left(beginning.length)).size();
    const Qt::LayoutDirection before = painter.layoutDirection();
    painter.setLayoutDirection(platform::paragraphDirection(shown));
    drawWrappedWithBeginning(painter, box, shown, font, alignment, {shownLength, beginning.colour});
    painter.setLayoutDirection(before);
}

void drawInfoLabel(QPainter& painter, QPoint at, const QString& text, int points, bool bold) {
    const PaintFont label = makeFont(QStringLiteral("Arial"), points, bold);
    const QSize size = textSize(text, label.font);
    painter.fillRect(QRect(at, size), Qt::black);
    printText(painter, at, 0, text, label.font, Qt::white);
}

QImage scratchPicture(QSize size, const QColor& back) {
    QImage scratch(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    scratch.fill(back);
    return scratch;
}

QRect visibleScratchRect(const Canvas& canvas, const QRect& box) {
    if (box.width() <= 0 || box.height() <= 0)
        return {};
    return box.intersected(QRect(canvas.context.scrollOffset, canvas.image.size()));
}

}  // namespace player::painting

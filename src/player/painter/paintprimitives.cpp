#include "player/painter/paintprimitives.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include "coursedata/pageobjects/pageobject.h"
#include "platform/text/textparagraphs.h"
#include "skins/controls/olecolor.h"

namespace player::painting {
namespace {

constexpr int DefaultPoints = 8;  // a picture box's font size before anything sets it
constexpr quint32 SystemColourFlag = 0x80000000u;
constexpr quint32 LastSystemColour = 0x18;

int pointsToPixels(int points) {
    if (points <= 0)
        points = DefaultPoints;
    return qMax(1, qRound(points * 96.0 / 72.0));
}

QRect normalizedBox(qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
    return QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2)));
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
    paint.symbols = symbolFontOf(coursedata::fieldText(faceName));
    const QString family = paint.symbols != SymbolFont::None ? QString::fromLatin1(SymbolFallbackFamily)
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
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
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
               const QColor& colour) {
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(colour);
    const QStringList lines = textLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const int x = origin.x() + (i == 0 ? currentX : 0);
        const int baseline = origin.y() + i * metrics.height() + metrics.ascent();
        platform::drawParagraph(painter, QPoint(x, baseline), lines[i]);
    }
}

void drawWrappedText(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                     const QColor& colour, Qt::Alignment alignment) {
    painter.setFont(font);
    painter.setPen(colour);
    platform::drawParagraphs(painter, box, int(Qt::TextWordWrap | Qt::AlignTop | alignment), text);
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

QSize visibleScratchSize(const Canvas& canvas, QPoint topLeft, QSize size) {
    const QPoint onCanvas = topLeft - canvas.context.scrollOffset;
    const qint64 widthLeft = qMax<qint64>(0, qint64(canvas.image.width()) - onCanvas.x());
    const qint64 heightLeft = qMax<qint64>(0, qint64(canvas.image.height()) - onCanvas.y());
    return QSize(int(qMin<qint64>(size.width(), widthLeft)), int(qMin<qint64>(size.height(), heightLeft)));
}

}  // namespace player::painting

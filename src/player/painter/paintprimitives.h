#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>

#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/pageobjects/symbolfonts.h"
#include "player/painter/paintcontext.h"

// The drawing vocabulary of the object painter: colours as the records hold them, the
// rectangles, boxes and circles of the page window's picture boxes, and text as its Print
// method laid it out. Internal to the painter.
namespace player::painting {

// Colours as records hold them: 0x00BBGGRR.
inline constexpr qint32 VbBlack = 0;
inline constexpr qint32 VbWhite = 0xFFFFFF;
inline constexpr qint32 VbRed = 255;
inline constexpr qint32 VbGreen = 65280;
inline constexpr qint32 VbYellow = 65535;
inline constexpr qint32 FrameViolet = 0xFFB2F0;  // RGB(240, 178, 255)
inline constexpr qint32 TransparentBack = -1;

// A record's colour: 0x00BBGGRR, or 0x800000nn for a system colour; any other negative value
// is no colour and gives `fallback`.
QColor vbColor(qint32 value, const QColor& fallback = Qt::black);

// Where one object is drawn: the target and what the painter reads besides the record.
struct Canvas {
    QImage& image;
    const PaintContext& context;
};

// A painter on the canvas in page coordinates (the scroll offset applied), shapes not
// anti-aliased, as the page's shapes always were.
class CanvasPainter : public QPainter {
public:
    explicit CanvasPainter(const Canvas& canvas);
};

// A solid (or dotted) pen; wide pens keep square corners on boxes.
QPen makePen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine);

// GDI Rectangle: the outline in the current pen and the inside in the current brush; the
// right and bottom edges are not part of it. Either corner order.
void drawGdiRectangle(QPainter& painter, qint32 left, qint32 top, qint32 right, qint32 bottom);

// A picture box's Line with B: the box from one corner to the other, both included.
void drawVbBox(QPainter& painter, qint32 x1, qint32 y1, qint32 x2, qint32 y2);

// A picture box's Circle: the circle of radius r about (cx, cy) in the current pen and brush.
void drawVbCircle(QPainter& painter, double cx, double cy, double radius);


// The largest font a picture box takes, in points; a larger size (a record's font size, or a
// tick sized from a damaged check box's width) is taken as this.
inline constexpr int MaxFontPoints = 2160;

// A font as a picture box took it (size in points at 96 dots per inch, at most MaxFontPoints);
// Wingdings and Webdings become their Unicode symbols in a font Debian ships.
struct PaintFont {
    QFont font;
    coursedata::SymbolFont symbols = coursedata::SymbolFont::None;
    QString shown(const QString& text) const { return coursedata::toUnicodeSymbols(symbols, text); }
};
PaintFont makeFont(const QString& faceName, int points, bool bold, bool italic = false,
                   bool underline = false);
PaintFont recordFont(const coursedata::PageObjectFont& font);

// The lines of a text split at CR LF, CR or LF, as Print breaks them.
QStringList textLines(const QString& text);
// TextWidth and TextHeight of a (shown) text: the widest line, the line count times the
// font's height; an empty text is one line high and 0 wide.
QSize textSize(const QString& text, const QFont& font);

// The first `length` characters of a text drawn in another colour, in place: the letters keep
// the places (and, in joined scripts, the forms) they have in the whole text.
struct ColouredBeginning {
    qsizetype length = 0;
    QColor colour;
};

// Print at CurrentX `currentX`, CurrentY 0 of a scratch picture whose top left lies at
// `origin`: the first line from `currentX`, further lines from the left edge; the text's
// background is left as it is. Each line is a paragraph of its own (a Persian line runs right
// to left, platform/text/textparagraphs.h).
void printText(QPainter& painter, QPoint origin, int currentX, const QString& text, const QFont& font,
               const QColor& colour, const ColouredBeginning& beginning = {});

// DrawTextA with word wrapping into `box` and the given horizontal alignment; each line a
// paragraph of its own.
void drawWrappedText(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                     const QColor& colour, Qt::Alignment alignment, const ColouredBeginning& beginning = {});

// An information label: `text` in Arial at `points`, white on black, in its own size, its top
// left at `at`.
void drawInfoLabel(QPainter& painter, QPoint at, const QString& text, int points, bool bold);

// A scratch picture of the given size cleared to `back`.
QImage scratchPicture(QSize size, const QColor& back);

// The part of `box` (page positions) that lies on the canvas, clipped on all four sides: the
// only part of a scratch picture for the box that is ever composed, so that a box far larger
// than the page, or far outside it (from a damaged file), costs no more than the page. Empty
// for a box without width or height, and for one wholly off the canvas.
QRect visibleScratchRect(const Canvas& canvas, const QRect& box);

}  // namespace player::painting

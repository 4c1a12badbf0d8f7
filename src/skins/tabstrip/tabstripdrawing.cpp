/*
 * Draws the tab strip pixel by pixel from tables of short lines, then its captions with a painter.
 * For each tab, tabLook picks a style from its place relative to the selected tab, tabSegments
 * turns the style's rows into coloured segments at the tab's x0, and drawSegments sets their
 * pixels. A segment leaves out its end point, so a run can start on the pixel where the one before
 * it stopped. Later segments overwrite earlier ones, which makes the order of rows and tabs part
 * of the drawing.
 */
#include "skins/tabstrip/tabstripdrawing.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <cstdlib>
#include <initializer_list>

#include "platform/text/textparagraphs.h"
#include "skins/tabstrip/tabstripstate.h"

namespace skins {

namespace {

// The three pens of the tables, which colourOf turns into black, white and grey.
enum class Ink { K, W, G };

// One row of the segment tables: (x1, y1) → (x2, y2) relative to the tab's x0, drawn once
// for each i in first … last with every coordinate moved by its step times i.
struct SegmentRow {
    Ink ink;
    int x1, y1, x2, y2;
    int sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    int first = 0, last = 0;
};

// The outline's recurring runs.
constexpr SegmentRow Top1{Ink::K, 5, 0, 59, 0};
// Covers x = 5 to 57, as the end point is not drawn; RightBevel goes on from (58, 1).
constexpr SegmentRow Top2{Ink::G, 5, 1, 58, 1};
constexpr SegmentRow RightBevel{Ink::G, 58, 1, 62, 5};
// Four vertical runs of two pixels, each one right and one down from the last: (59, 0) and (59,
// 1), then (60, 1) and (60, 2), on to (62, 3) and (62, 4).
constexpr SegmentRow RightCorner{Ink::K, 59, 0, 59, 2, 1, 1, 1, 1, 0, 3};
// Climbs to the right in two-pixel runs, from (1, 5) and (1, 4) up to (4, 2) and (4, 1), next to
// where Top1 begins at x = 5.
constexpr SegmentRow LeftCornerLow{Ink::K, 1, 4, 1, 6, 1, -1, 1, -1, 0, 3};
constexpr SegmentRow LeftCornerHigh{Ink::K, 1, 3, 1, 5, 1, -1, 1, -1, 0, 3};
// White pixels (2, 4), (3, 3) and (4, 2), just inside LeftCornerHigh. LeftCornerLow has black on
// these same pixels, so the styles that use it leave this row out.
constexpr SegmentRow LeftBevel{Ink::W, 2, 4, 5, 1};

QList<SegmentRow> rowsOf(TabStyle style) {
    switch (style) {
        // The closed tab: white, black and grey rows at y = 29, 30 and 31 form its bottom edge.
        case TabStyle::Plain:
            return {{Ink::K, 0, 31, 0, 4},
                    {Ink::W, 1, 29, 1, 5},
                    LeftCornerLow,
                    Top1,
                    Top2,
                    RightBevel,
                    RightCorner,
                    {Ink::G, 62, 5, 62, 30},
                    {Ink::K, 63, 4, 63, 30},
                    {Ink::W, 1, 29, 61, 29},
                    {Ink::K, 1, 30, 64, 30},
                    {Ink::G, 1, 31, 64, 31}};
        // Has no bottom rows, so the tab stays open towards the page below it.
        case TabStyle::Selected:
            return {{Ink::K, 0, 27, 0, 3},
                    {Ink::W, 1, 27, 1, 4},
                    LeftCornerHigh,
                    LeftBevel,
                    Top1,
                    Top2,
                    RightBevel,
                    RightCorner,
                    {Ink::G, 62, 5, 62, 29},
                    {Ink::K, 63, 4, 63, 29}};
        // Also open at the bottom, but its left side starts at y = 31 instead of 27, since no tab
        // to its left slants up to meet it.
        case TabStyle::FirstSelected:
            return {{Ink::K, 0, 31, 0, 4},
                    {Ink::W, 1, 31, 1, 5},
                    LeftCornerLow,
                    Top1,
                    Top2,
                    RightBevel,
                    {Ink::G, 62, 5, 62, 27},
                    RightCorner,
                    {Ink::G, 62, 5, 62, 26},
                    {Ink::K, 63, 4, 63, 27}};
        // The bottom edge stops short of x = 60 or 61, and a black slant climbs through (60, 30),
        // (61, 29) and (62, 28) to the foot of the right side at (63, 27). Grey and white slants
        // run along either side of it.
        case TabStyle::LeftOfSelected:
            return {{Ink::K, 0, 31, 0, 4},
                    {Ink::W, 1, 29, 1, 5},
                    LeftCornerHigh,
                    LeftBevel,
                    Top1,
                    Top2,
                    RightBevel,
                    {Ink::G, 62, 5, 62, 28},
                    {Ink::K, 63, 4, 63, 28},
                    {Ink::G, 60, 29, 62, 27},
                    {Ink::W, 61, 30, 63, 28},
                    RightCorner,
                    {Ink::W, 1, 29, 60, 29},
                    {Ink::K, 0, 30, 60, 30},
                    {Ink::G, 1, 31, 61, 31},
                    {Ink::K, 60, 30, 63, 27}};
        // Plain's left side and corner joined to the slanted foot of LeftOfSelected.
        case TabStyle::FirstLeftOfSelected:
            return {{Ink::K, 0, 31, 0, 4},
                    {Ink::W, 1, 29, 1, 5},
                    LeftCornerLow,
                    Top1,
                    Top2,
                    RightBevel,
                    RightCorner,
                    {Ink::G, 62, 5, 62, 28},
                    {Ink::K, 63, 4, 63, 28},
                    {Ink::W, 1, 29, 60, 29},
                    {Ink::K, 0, 30, 60, 30},
                    {Ink::G, 1, 31, 61, 31},
                    {Ink::K, 60, 30, 63, 27},
                    {Ink::G, 60, 29, 62, 27},
                    {Ink::W, 61, 30, 63, 28}};
        // The counterpart of LeftOfSelected: the slant goes down from (0, 27) to (2, 29), and the
        // bottom rows start at x = 3 where it ends.
        case TabStyle::RightOfSelected:
            return {{Ink::K, 0, 27, 0, 3},
                    {Ink::W, 1, 27, 1, 4},
                    LeftCornerHigh,
                    LeftBevel,
                    Top1,
                    Top2,
                    RightBevel,
                    {Ink::G, 62, 5, 62, 30},
                    {Ink::K, 63, 4, 63, 30},
                    RightCorner,
                    {Ink::W, 3, 29, 61, 29},
                    {Ink::K, 3, 30, 64, 30},
                    {Ink::G, 3, 31, 64, 31},
                    {Ink::K, 0, 27, 3, 30},
                    {Ink::G, 0, 28, 3, 31},
                    {Ink::W, 1, 27, 3, 29}};
    }
    return {};
}

// The stair that closes the strip right of a selected last tab.
const QList<SegmentRow> EndStairRows{{Ink::K, 63, 27, 64, 27, 1, 1, 1, 1, 1, 4}, {Ink::G, 62, 27, 66, 31}};

// Captions are drawn no smaller than this when they have to shrink to fit their cell.
constexpr int SmallestCaptionPoints = 6;

// The baseline runs this far beyond its start, under the page area.
constexpr int BaselineLength = 434;

QColor colourOf(Ink ink) {
    switch (ink) {
        case Ink::K: return tabcolours::Black;
        case Ink::W: return tabcolours::White;
        case Ink::G: return tabcolours::Grey;
    }
    return tabcolours::Black;
}

void appendRows(QList<TabSegment>& segments, const QList<SegmentRow>& rows, int x0) {
    for (const SegmentRow& row : rows) {
        // Rows that give no first and last run once with i = 0, so their steps have no effect.
        for (int i = row.first; i <= row.last; ++i) {
            segments.append({colourOf(row.ink), QPoint(x0 + row.x1 + row.sx1 * i, row.y1 + row.sy1 * i),
                             QPoint(x0 + row.x2 + row.sx2 * i, row.y2 + row.sy2 * i)});
        }
    }
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

// With 4 tabs and tab 2 selected, tab 1 is FirstLeftOfSelected, tab 2 Selected, tab 3
// RightOfSelected and tab 4 Plain with a baseline from 61. A baselineFrom of 0 means no baseline.
TabLook tabLook(int tab, int selected, int total) {
    if (tab == selected) {
        // A single tab is also the last one, so it must fall through to the next test to get the
        // end stair and the baseline.
        if (tab == 1 && total > 1)
            return {TabStyle::FirstSelected, false, 0};
        if (tab == total)
            return {TabStyle::Selected, true, 66};
        return {TabStyle::Selected, false, 0};
    }
    // Only the last tab carries the line on to the right; the others are followed by a neighbour
    // with its own bottom edge.
    const int baseline = tab == total ? 61 : 0;
    if (tab == selected - 1)
        return {tab == 1 ? TabStyle::FirstLeftOfSelected : TabStyle::LeftOfSelected, false, 0};
    if (tab == selected + 1)
        return {TabStyle::RightOfSelected, false, baseline};
    return {TabStyle::Plain, false, baseline};
}

QList<TabSegment> tabSegments(const TabLook& look, int x0) {
    QList<TabSegment> segments;
    appendRows(segments, rowsOf(look.style), x0);
    if (look.endStair)
        appendRows(segments, EndStairRows, x0);
    if (look.baselineFrom != 0) {
        // A selected last tab starts at 66, where the stair's black pixels reach y = 30; other
        // last tabs start at 61, on their own bottom edge. Both lines keep to the rows of that
        // edge, 30 and 31.
        const int d = x0 + look.baselineFrom;
        segments.append({tabcolours::Black, QPoint(d, 30), QPoint(d + BaselineLength, 30)});
        segments.append({tabcolours::Grey, QPoint(d, 31), QPoint(d + BaselineLength, 31)});
    }
    return segments;
}

QList<TabSegment> extraLineSegments(int width, int height) {
    const int top = TabStripState::RowHeight;
    // Ends are given as height and width because the end point is not drawn: with a height of 200
    // the sides stop at y = 199.
    return {{tabcolours::Black, QPoint(0, top), QPoint(0, height)},
            {tabcolours::Black, QPoint(width - 1, top), QPoint(width - 1, height)},
            {tabcolours::Grey, QPoint(width - 2, top), QPoint(width - 2, height)},
            {tabcolours::Black, QPoint(1, height - 1), QPoint(width, height - 1)},
            {tabcolours::Grey, QPoint(1, height - 2), QPoint(width, height - 2)}};
}

// Equal points give an empty list. From (58, 1) to (62, 5) it gives (58, 1), (59, 2), (60, 3) and
// (61, 4).
QList<QPoint> segmentPixels(QPoint from, QPoint to) {
    // Bresenham's walk from the start, stopping before the end point.
    QList<QPoint> pixels;
    const int dx = std::abs(to.x() - from.x());
    // Kept negative, so that error is a plain sum and the two tests below compare it with dy and
    // dx directly.
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = sign(to.x() - from.x());
    const int stepY = sign(to.y() - from.y());
    int error = dx + dy;
    QPoint at = from;
    while (at != to) {
        pixels.append(at);
        // Taken once, before either branch changes error. Both tests then judge the same value,
        // and a diagonal line can step in x and y in one round.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
    return pixels;
}

void drawSegments(QImage& picture, const QList<TabSegment>& segments) {
    for (const TabSegment& segment : segments) {
        const QRgb rgb = segment.colour.rgb();
        for (const QPoint& pixel : segmentPixels(segment.from, segment.to)) {
            // Segments may run off the picture, as the baseline does on a narrow strip; the pixels
            // outside are skipped.
            if (picture.rect().contains(pixel))
                picture.setPixel(pixel, rgb);
        }
    }
}

void drawTabRow(QImage& picture, int selected, int total) {
    // Goes from left to right, so where two outlines meet the right-hand tab's pixels stay on top.
    for (int tab = 1; tab <= total; ++tab)
        drawSegments(picture,
                     tabSegments(tabLook(tab, selected, total), TabStripState::CellWidth * (tab - 1)));
}

// Tries three layouts in turn: wrapped in a width of 40, wrapped across the whole room, then in
// smaller and smaller fonts. The returned size belongs to the returned font, so the caller has to
// draw with that one.
TabCaption layTabCaption(const QFont& font, const QString& text) {
    constexpr int Flags = Qt::TextWordWrap | Qt::AlignHCenter;
    const auto fits = [](const QRect& box) {
        return box.width() <= TabCaptionRoom.width() && box.height() <= TabCaptionRoom.height();
    };
    QFont captionFont = font;
    QRect box =
        QFontMetrics(captionFont).boundingRect(QRect(0, 0, 40, TabStripState::RowHeight), Flags, text);
    // A font wider than the one the tabs were drawn for: the caption wraps across the whole
    // cell, and is drawn smaller when it still does not fit, so that it shows whole.
    const QRect across(QPoint(0, 0), TabCaptionRoom);
    if (!fits(box))
        box = QFontMetrics(captionFont).boundingRect(across, Flags, text);
    // pointSize() is -1 for a font set in pixels; QFontInfo then gives the point size of the font
    // really used.
    const int largest = font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
    // A font of 8 points is tried at 7 and 6 and no lower. A caption still too large at 6 is
    // returned as it is, with its full size.
    for (int points = largest - 1; !fits(box) && points >= SmallestCaptionPoints; --points) {
        captionFont.setPointSize(points);
        box = QFontMetrics(captionFont).boundingRect(across, Flags, text);
    }
    return {captionFont, box.size()};
}

void drawTabCaptions(QImage& picture, const TabStripState& state, int selected, const QFont& font,
                     const QColor& foreColor) {
    QPainter painter(&picture);
    // The same flags as in layTabCaption, so the text wraps as it was measured.
    constexpr int Flags = Qt::TextWordWrap | Qt::AlignHCenter;
    for (int tab = 1; tab <= state.lastCaptionIndex(); ++tab) {
        QFont boldOrNot = font;
        // Set before measuring, because bold text is wider and may need another wrap or size. With
        // selected 0 no caption is bold.
        boldOrNot.setBold(tab == selected);
        // Plain pixels, as the window system drew this font: no smoothing into the background.
        boldOrNot.setStyleStrategy(QFont::NoAntialias);
        const QString text = state.caption(tab);
        const TabCaption caption = layTabCaption(boldOrNot, text);
        // Centres the box in the cell. A caption wider than its cell gets a negative margin and
        // sticks out on both sides.
        const int left =
            (tab - 1) * TabStripState::CellWidth + (TabStripState::CellWidth - caption.size.width()) / 2;
        const int top = (TabStripState::RowHeight - caption.size.height()) / 2;
        painter.setFont(caption.font);
        painter.setPen(state.isDisabled(tab) ? tabcolours::DisabledCaption : foreColor);
        platform::drawParagraphs(painter, QRect(QPoint(left, top), caption.size), Flags, text);
    }
}

}  // namespace skins

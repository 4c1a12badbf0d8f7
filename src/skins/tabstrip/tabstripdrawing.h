#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

namespace skins {

class TabStripState;

// The line art of the tab strip: black outline, white highlight, grey shadow.
namespace tabcolours {
inline const QColor Black(0, 0, 0);
inline const QColor White(255, 255, 255);
inline const QColor Grey(128, 128, 128);
inline const QColor DisabledCaption(200, 200, 200);
}  // namespace tabcolours

// One line of the art, drawn as the window system draws lines: the end point is left out.
struct TabSegment {
    QColor colour;
    QPoint from;
    QPoint to;
};

enum class TabStyle { Plain, Selected, FirstSelected, LeftOfSelected, FirstLeftOfSelected, RightOfSelected };

// How tab k of total is drawn when tab selected is chosen: its style, then optionally the
// stair that closes the strip and the baseline that runs on under the page area.
struct TabLook {
    TabStyle style = TabStyle::Plain;
    bool endStair = false;
    int baselineFrom = 0;  // dx of the baseline's start; 0 for none
};

TabLook tabLook(int tab, int selected, int total);
// The segments of one tab whose cell starts at x0.
QList<TabSegment> tabSegments(const TabLook& look, int x0);
// The frame of the page area below the tabs, in a picture of the given size.
QList<TabSegment> extraLineSegments(int width, int height);

// The pixels of a segment, start included, end left out.
QList<QPoint> segmentPixels(QPoint from, QPoint to);
void drawSegments(QImage& picture, const QList<TabSegment>& segments);

// Draws every tab of the row, tab selected open into the page area.
void drawTabRow(QImage& picture, int selected, int total);
// The room a caption has in its tab: the cell inside its outline, the row's height.
inline constexpr QSize TabCaptionRoom(57, 29);

// A caption as its tab draws it: the font and the size of the word-wrapped text. Laid out from
// a 40-pixel box as always; a caption that does not fit TabCaptionRoom so (fonts wider than the
// ones the tabs were drawn for) wraps across the whole room and, if need be, is drawn smaller.
struct TabCaption {
    QFont font;
    QSize size;
};
TabCaption layTabCaption(const QFont& font, const QString& text);

// Draws the captions 1 … the caption list's last index: the selected one bold, disabled
// ones light grey, each laid out by layTabCaption and centred in its cell and in the tab row.
void drawTabCaptions(QImage& picture, const TabStripState& state, int selected, const QFont& font,
                     const QColor& foreColor);

}  // namespace skins

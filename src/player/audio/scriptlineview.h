#pragma once
#include <QPoint>
#include <vector>

#include "player/display/pagescroll.h"

namespace player {

// The page display as the page audio sees it: the page's scrolling, the marks of the
// dialogue lines a playing script lights (`FormMain.FillAudioRect`), and the point of the screen
// under a point of the page surface. The lit lines are the display's state: it paints them
// again whenever it repaints the surface (a scroll, a redraw of the page's objects), until the
// page audio takes them off or another page is shown.
class ScriptLineView : public PageScroll {
public:
    // The lines lit now, each marked in the edition's highlight colour: what the spoken-line
    // highlight lights at a position of the sound. Marks of lines lit before stay on the surface
    // until it is repainted.
    virtual void lightLines(const std::vector<int>& lines) = 0;
    // One more lit line, marked in `backColor` (0: the line's own or the edition's colour).
    virtual void lightLine(int index, qint32 backColor) = 0;
    // Every mark taken off: the lit lines dropped and the back buffer shown again.
    virtual void clearLitLines() = 0;
    // These lines' marks taken off (the back buffer shown in their rectangles); they are lit no more.
    virtual void eraseLines(const std::vector<int>& lines) = 0;
    // The lit lines forgotten, their marks left on the surface until it is next repainted: the
    // play that lit them is over.
    virtual void forgetLitLines() = 0;

    // The point of the screen under a point of the page surface.
    virtual QPoint screenPoint(QPoint surfacePoint) const = 0;
};

}  // namespace player

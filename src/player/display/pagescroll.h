#pragma once
#include <QPoint>

namespace player {

// The page's scrolling as the page's features see it: where the page stands under the surface,
// how much of it the surface shows, and scrolling it down or up (the surface is repainted).
class PageScroll {
public:
    virtual ~PageScroll() = default;

    // The page's scroll values (`HScroll1`, `VScroll1`).
    virtual QPoint scrollPosition() const = 0;
    // The height of the visible part of the page, and of the horizontal scroll bar below it.
    virtual int viewHeight() const = 0;
    virtual int hScrollBarHeight() const = 0;
    virtual void setVScrollValue(int value) = 0;
};

}  // namespace player

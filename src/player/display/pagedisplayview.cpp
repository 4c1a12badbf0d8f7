// The page display as the page editor sees the page: its scroll bars, its surface and back
// buffer, the pointer, repaints with the editor's marks, the hover and the window.
#include "player/actions/pageobjectactions.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"

namespace player {
namespace {

// A bar counts as shown unless it was itself hidden: isHidden() stays false for a bar whose window
// is merely not on screen yet, where isVisible() would be false as well.
contracts::ScrollBarState barState(const skins::PictureScrollBar& bar) {
    return {!bar.isHidden(), bar.min(), bar.max(), bar.value()};
}

}  // namespace

contracts::ScrollBarState PageDisplay::hScroll() const {
    return barState(*controls_.hScroll1);
}

contracts::ScrollBarState PageDisplay::vScroll() const {
    return barState(*controls_.vScroll1);
}

void PageDisplay::setHScrollValue(int value) {
    controls_.hScroll1->setValue(value);
}

QSize PageDisplay::surfaceSize() const {
    return controls_.pictureMain->size();
}

int PageDisplay::backBufferWidth() const {
    return canvas_.pictureTemp().width();
}

void PageDisplay::setPointer(contracts::PagePointerShape shape) {
    using S = contracts::PagePointerShape;
    PageSurface* surface = controls_.pictureMain;
    switch (shape) {
        // Default sets no arrow of its own: without a cursor the surface takes its parent's.
        case S::Default: surface->unsetCursor(); break;
        case S::Cross: surface->setCursor(Qt::CrossCursor); break;
        case S::SizeNS: surface->setCursor(Qt::SizeVerCursor); break;
        case S::SizeNWSE: surface->setCursor(Qt::SizeFDiagCursor); break;
        case S::SizeWE: surface->setCursor(Qt::SizeHorCursor); break;
        case S::LinkHand: surface->setCursor(Qt::PointingHandCursor); break;
    }
}

// The order matters: the objects are drawn first so that the marks lie over them, and the buffer
// is shown last because the surface shares its pixels as they are at that moment. A later drawing
// into the buffer would not reach the surface.
void PageDisplay::repaintWithMarks(const std::function<void(QImage&)>& draw) {
    printObjects2PictureBox();
    draw(canvas_.pictureTemp());
    showBackBuffer();
}

// These marks go into the surface's own picture alone, so they vanish when the back buffer is next
// shown.
void PageDisplay::markSurface(const std::function<void(QImage&)>& draw) {
    PageSurface* surface = controls_.pictureMain;
    draw(surface->image());
    surface->update();
}

// Changes no pixels of the picture: the repaint it asks for runs the overlay painter again over
// what the surface shows.
void PageDisplay::updateOverlay() {
    controls_.pictureMain->update();
}

// The hovered object is reset only after mouseOver has been called, so that call still gets the
// object the pointer is leaving. An index of 0 or more is not stored by this method itself.
void PageDisplay::hoverOver(int index, Qt::KeyboardModifiers modifiers) {
    if (actions_ != nullptr)
        actions_->mouseOver(index, context_.hoveredObject, modifiers);
    if (index < 0)
        context_.hoveredObject = -1;
}

QRect PageDisplay::windowFrame() const {
    return controls_.pictureMain->window()->frameGeometry();
}

}  // namespace player

// The page display's lit lines: the dialogue lines a playing script lights, kept and painted
// again at every repaint of the page surface.
#include <QWidget>
#include <algorithm>

#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "player/audio/audiorect.h"
#include "player/display/outlineshape.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"

namespace player {
namespace {

// Reads the edition values from the application state at each call, so every mark is made with the
// settings of that moment; only the scroll position comes from the caller.
AudioRectContext audioRectContext(QPoint scroll) {
    const core::AppState& s = core::appState();
    AudioRectContext context;
    context.courseVersion = s.edition.courseVersion;
    context.filterContent = s.edition.filterContent;
    context.edition = core::currentEditionBehaviour();
    context.scroll = scroll;
    return context;
}

}  // namespace

int PageDisplay::viewHeight() const {
    return controls_.pictureMain->height();
}

int PageDisplay::hScrollBarHeight() const {
    return controls_.hScroll1->height();
}

void PageDisplay::setVScrollValue(int value) {
    controls_.vScroll1->setValue(value);
}

// Lights exactly these lines, each with back colour 0. Emptying the list does not undo marks
// already drawn on the surface; those go when the back buffer is shown there again.
void PageDisplay::lightLines(const std::vector<int>& lines) {
    litLines_.clear();
    for (const int index : lines)
        lightLine(index, 0);
}

void PageDisplay::lightLine(int index, qint32 backColor) {
    if (index < 0 || index >= static_cast<int>(context_.document.objects().size()))
        return;
    // A line is kept once at most. Lighting it again drops the old entry and appends a new one, so
    // its colour is replaced and it becomes the last marked: with 3 and 5 lit, lighting 3 again
    // leaves 5, 3.
    std::erase_if(litLines_, [index](const LitLine& line) { return line.index == index; });
    litLines_.push_back({index, backColor});
    markLine(litLines_.back());
}

// The list is emptied before the back buffer is shown, so that painting the lit lines from then on
// finds none to bring back.
void PageDisplay::clearLitLines() {
    litLines_.clear();
    showBackBuffer();
}

void PageDisplay::eraseLines(const std::vector<int>& lines) {
    std::erase_if(litLines_, [&lines](const LitLine& line) {
        return std::find(lines.begin(), lines.end(), line.index) != lines.end();
    });
    showBackBufferParts(lines);
}

// The surface's pos() counts from its parent, so the sum is a window point only while the window
// itself is that parent. A surface at (10, 40) and a surface point (5, 5) give the window point
// (15, 45), which is then mapped to the screen.
QPoint PageDisplay::screenPoint(QPoint surfacePoint) const {
    const QWidget* surface = controls_.pictureMain;
    return surface->window()->mapToGlobal(surface->pos() + surfacePoint);
}

std::vector<int> PageDisplay::litLines() const {
    std::vector<int> indexes;
    for (const LitLine& line : litLines_)
        indexes.push_back(line.index);
    return indexes;
}

// Draws on the surface's own picture and not in the back buffer, which is why the lit lines have
// to be painted again after the buffer is shown. The index is checked here too, because a kept
// line can be painted after the document's objects have changed.
void PageDisplay::markLine(const LitLine& line) {
    const coursedata::PageObjectList& objects = context_.document.objects();
    if (line.index < 0 || line.index >= static_cast<int>(objects.size()))
        return;
    PageSurface* surface = controls_.pictureMain;
    const AudioRectContext context = audioRectContext(scrollPosition());
    if (!fillAudioRect(surface->image(), objects[line.index], line.backColor, context))
        return;
    surface->update();
    // The outline goes round the box marked last, and with the marks.
    OutlineShape* outline = controls_.shape1;
    outline->setGeometry(audioRectOutline(objects[line.index], context.scroll));
    outline->show();
}

void PageDisplay::paintLitLines() {
    for (const LitLine& line : litLines_)
        markLine(line);
}

}  // namespace player

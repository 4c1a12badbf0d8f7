/*
 * Passes the page editor's requests on to the parts of the page window that carry them out.
 * Drawing goes to the window's display, pointer shapes and sizes to its controls, saving and edit
 * box matters to the window adapter, and hover feedback to MouseOver. Nothing is cached here, so
 * each query reads the current state of the window.
 */
#include "player/actions/pageeditorsite.h"

#include <QCursor>

#include "player/actions/mouseover.h"
#include "player/actions/pagewindowadapter.h"
#include "player/audio/pageaudio.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"

namespace player {
namespace {

// The fields follow the order of ScrollBarState: visible, min, max, value. isHidden() tells
// whether the bar itself was hidden, so a bar counts as visible even while the window around it is
// not on screen.
ScrollBarState stateOf(const skins::PictureScrollBar& bar) {
    return {!bar.isHidden(), bar.min(), bar.max(), bar.value()};
}

}  // namespace

PageEditorSiteAdapter::PageEditorSiteAdapter(FormMain& window, PressState& press, PageWindowAdapter& adapter,
                                             MouseOver& hover)
    : window_(window), press_(press), adapter_(adapter), hover_(hover) {
}

PageContext& PageEditorSiteAdapter::context() {
    return window_.context();
}

PageWindowControls& PageEditorSiteAdapter::controls() {
    return window_.controls();
}

// The result is a snapshot: after setHScrollValue, or anything else that moves the bar, it has to
// be fetched again.
ScrollBarState PageEditorSiteAdapter::hScroll() const {
    return stateOf(*window_.controls().hScroll1);
}

ScrollBarState PageEditorSiteAdapter::vScroll() const {
    return stateOf(*window_.controls().vScroll1);
}

// The value goes to the bar as given; no limit to its min and max is applied here.
void PageEditorSiteAdapter::setHScrollValue(int value) {
    window_.controls().hScroll1->setValue(value);
}

void PageEditorSiteAdapter::setVScrollValue(int value) {
    window_.controls().vScroll1->setValue(value);
}

QSize PageEditorSiteAdapter::surfaceSize() const {
    return window_.controls().pictureMain->size();
}

int PageEditorSiteAdapter::backBufferWidth() const {
    return window_.display().canvas().pictureTemp().width();
}

// The switch has no default branch: a new enumerator needs its own case, or the pointer keeps the
// shape it had.
void PageEditorSiteAdapter::setPointer(PagePointerShape shape) {
    PageSurface* surface = window_.controls().pictureMain;
    switch (shape) {
        // Dropping the surface's own cursor lets it inherit its parent's again, which setting an
        // arrow would not do.
        case PagePointerShape::Default: surface->unsetCursor(); break;
        case PagePointerShape::Cross: surface->setCursor(Qt::CrossCursor); break;
        case PagePointerShape::SizeNS: surface->setCursor(Qt::SizeVerCursor); break;
        // The diagonal from top left to bottom right, the way the bottom-right corner is dragged.
        case PagePointerShape::SizeNWSE: surface->setCursor(Qt::SizeFDiagCursor); break;
        case PagePointerShape::SizeWE: surface->setCursor(Qt::SizeHorCursor); break;
        case PagePointerShape::LinkHand: surface->setCursor(Qt::PointingHandCursor); break;
    }
}

void PageEditorSiteAdapter::repaint() {
    window_.display().repaintPage();
}

void PageEditorSiteAdapter::printObjects2PictureBox() {
    window_.display().printObjects2PictureBox();
}

// This is the live buffer, not a copy. A caller has to bind it to a reference, because painting on
// a copied QImage detaches it and the marks would never reach bitbltPicture.
QImage& PageEditorSiteAdapter::pictureTemp() {
    return window_.display().canvas().pictureTemp();
}

void PageEditorSiteAdapter::bitbltPicture() {
    window_.display().bitbltPicture();
}

void PageEditorSiteAdapter::saveObjects2File() {
    adapter_.saveObjects2File();
}

bool PageEditorSiteAdapter::checkAnswersDown() const {
    return adapter_.checkAnswersDown();
}

bool PageEditorSiteAdapter::editBoxOpen() const {
    return adapter_.editBoxOpen();
}

void PageEditorSiteAdapter::setTextBoxToObject() {
    adapter_.setTextBoxToObject();
}

void PageEditorSiteAdapter::mouseOver(int index, int& oldIndex, int shift) {
    hover_.mouseOver(index, oldIndex, shift);
}

void PageEditorSiteAdapter::disableCorrectAnswer() {
    window_.display().disableCorrectAnswer();
}

void PageEditorSiteAdapter::closePageAudio() {
    window_.audio().closePageAudio();
}

QString PageEditorSiteAdapter::pageCode() const {
    return adapter_.pageCode();
}

void PageEditorSiteAdapter::ensureCourseDisc(int style) {
    // The service may be unset; the request is then passed over without an error.
    if (window_.services().ensureCourseDisc)
        window_.services().ensureCourseDisc(style);
}

int PageEditorSiteAdapter::runDialog(QDialog& dialog) {
    return window_.runDialog(dialog);
}

PageAudio& PageEditorSiteAdapter::audio() {
    return window_.audio();
}

}  // namespace player

/*
 * Turns what the clicks, the answers, the pointer and the page editor ask for into calls on the
 * window, its display, its document and its controls. The page context and the press state are
 * references shared with those parts; the adapter itself keeps just the hourglass flag and a
 * pointer to the answers. One method may serve several interfaces, so a change to pageCode or
 * savePage reaches the editor as well as the answers.
 */
#include "player/window/pagewindowadapter.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "player/answers/pageanswers.h"
#include "player/audio/pageaudio.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "player/navigation/booknavigator.h"
#include "player/pagecontext.h"
#include "player/pagefilemodes.h"
#include "player/painter/pageobjectpainter.h"
#include "player/window/pagehoversurface.h"
#include "skins/button/button.h"

namespace player {

// Only binds references. The answers come later through setAnswers, because they need this adapter
// for their own construction.
PageWindowAdapter::PageWindowAdapter(FormMain& window, PageContext& context, PressState& press,
                                     PageHoverSurface& hover)
    : window_(window), context_(context), press_(press), hover_(hover) {
}

// --- ClickWindow

// A link leaves the page: what is typed in the open edit box is stored first.
void PageWindowAdapter::setCurrentUnitLessonPartAndPage(const QString& pageCode, int hScroll, int vScroll,
                                                        bool add2Stack) {
    storeOpenEditBox();
    window_.setCurrentUnitLessonPartAndPage(pageCode, hScroll, vScroll, add2Stack);
}

void PageWindowAdapter::setText1(const QString& text) {
    window_.controls().text1->setText(text);
}

void PageWindowAdapter::showMeaning(const QString& caption) {
    // Caption first: it sizes the label, which then appears at its final size.
    hover_.setLabelCaption(caption);
    hover_.setLabelVisible(true);
}

void PageWindowAdapter::setHourglass(bool on) {
    // Qt stacks override cursors, and each one set needs its own restore. The flag keeps them
    // paired: on, on, off gives one set and one restore, where two sets would leave the wait
    // cursor showing.
    if (on == hourglass_)
        return;
    hourglass_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool PageWindowAdapter::checkAnswersDown() const {
    return window_.controls().checkCorrectAnswer->isButtonDown();
}

// --- AnswerWindow

QString PageWindowAdapter::pageCode() const {
    // Worked out from the current page at each call, so a save or reload goes to the page that is
    // current at that moment.
    return window_.navigator().pageCodeOf(core::appState().book.currentPage);
}

// Draws into the back buffer and requests no repaint. The caller's own object goes to the painter,
// not a copy as in PageHoverSurface::drawOnSurface.
void PageWindowAdapter::drawPageObject(coursedata::PageObject& object, const QString& overlayText) {
    PaintContext paint = paintContextFromAppState();
    paint.checkAnswersDown = checkAnswersDown();
    PageObjectPainter(paint).drawPageObject(object, window_.display().pictureTemp(), overlayText);
}

void PageWindowAdapter::savePage() {
    const coursedata::Outcome saved = window_.document().save(pageCode(), pageFileModesFromAppState(),
                                                              window_.navigator().lessonPartShown(),
                                                              window_.controls().checkReadonly->isChecked());
    core::showPlainMessages(window_.services().messages, saved.messages);
    core::showSaveFailure(window_.services().messages, saved.failure);
}

void PageWindowAdapter::reloadPageObjects() {
    const coursedata::PageObjectFiles::ReadState state =
        window_.document().load(pageCode(), pageFileModesFromAppState());
    // The text is empty when there is no unfinished save to report.
    if (!state.unfinishedSave.isEmpty())
        window_.services().messages.msgBox(state.unfinishedSave);
}

// --- PagePointer::Host

PointerModes PageWindowAdapter::pointerModes() const {
    return pointerModesFromAppState();
}

void PageWindowAdapter::storeOpenEditBox() {
    // Does nothing before setAnswers or while no edit box is open, so callers need not check
    // first.
    if (answers_ != nullptr && answers_->textBoxOpen())
        answers_->setTextBoxToObject();
}

void PageWindowAdapter::scriptLineRightPress(int index, core::ScriptLineRightPress offer, int x, int y) {
    // The caller has already decided what the press offers; the coordinates only place the
    // learner's menu.
    switch (offer) {
        case core::ScriptLineRightPress::LearnerChoice:
            window_.audio().showScriptLineMenu(index, QPoint(x, y));
            break;
        case core::ScriptLineRightPress::CompareVoice: window_.audio().showCompareVoice(index); break;
        case core::ScriptLineRightPress::Nothing: break;
    }
}

void PageWindowAdapter::setLinkCursor(bool overLink) {
    PageSurface* surface = window_.controls().pictureMain;
    // Unsetting lets the surface take its parent's cursor again. An override cursor from
    // setHourglass shows over either choice.
    if (overLink)
        surface->setCursor(Qt::PointingHandCursor);
    else
        surface->unsetCursor();
}

// --- contracts::EditedPage

coursedata::PageDocument& PageWindowAdapter::document() {
    return context_.document;
}

// A reference into the shared context: when a film strip starts, the object behind it is replaced,
// and a reference kept from before sees the new one.
coursedata::PageObject& PageWindowAdapter::currentObject() {
    return context_.currentObject;
}

coursedata::DefaultPropValues& PageWindowAdapter::defaultPropValues() {
    return context_.defaultPropValues;
}

}  // namespace player

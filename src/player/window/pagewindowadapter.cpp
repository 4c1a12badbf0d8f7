#include "player/window/pagewindowadapter.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "player/answers/pageanswers.h"
#include "player/audio/dialoguelines.h"
#include "player/audio/pageaudio.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "player/navigation/booknavigator.h"
#include "player/pagefilemodes.h"
#include "player/painter/pageobjectpainter.h"
#include "player/painter/paintprimitives.h"
#include "player/painter/rotatedrectangle.h"
#include "skins/button/button.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/picturewidget.h"

namespace player {
namespace {

QImage resourcePicture(const QString& name) {
    return skins::loadResourcePicture(core::appState().edition.resourceDllHandle.get(), name);
}

}  // namespace

PageWindowAdapter::PageWindowAdapter(FormMain& window, PressState& press, QObject* parent)
    : QObject(parent), window_(window), press_(press) {
    connect(window_.controls().timerMoveAnimate, &QTimer::timeout, this, &PageWindowAdapter::filmStripTick);
}

// --- ClickWindow

// A link leaves the page: what is typed in the open edit box is stored first.
void PageWindowAdapter::setCurrentUnitLessonPartAndPage(const QString& pageCode, int hScroll, int vScroll,
                                                        bool add2Stack) {
    setTextBoxToObject();
    window_.setCurrentUnitLessonPartAndPage(pageCode, hScroll, vScroll, add2Stack);
}

void PageWindowAdapter::setText1(const QString& text) {
    window_.controls().text1->setText(text);
}

void PageWindowAdapter::showMeaning(const QString& caption) {
    setLabelCaption(caption);
    setLabelVisible(true);
}

void PageWindowAdapter::setHourglass(bool on) {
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

// --- HoverWindow

void PageWindowAdapter::drawOutline(const coursedata::PageObject& object, const QColor& colour) {
    QImage& surface = window_.controls().pictureMain->image();
    const QPoint offset = window_.display().scrollPosition();
    if (core::currentEditionBehaviour().objectsTurnByPointX && object.pointX != 0) {
        drawRotatedRectangle(surface, object.left, object.top, object.right, object.bottom, object.pointX,
                             painting::makePen(colour, 1), Qt::NoBrush, offset);
    } else {
        QPainter painter(&surface);
        painter.setPen(painting::makePen(colour, 1));
        painter.setBrush(Qt::NoBrush);
        painting::drawGdiRectangle(painter, object.left - offset.x(), object.top - offset.y(),
                                   object.right - offset.x(), object.bottom - offset.y());
    }
    window_.controls().pictureMain->update();
}

void PageWindowAdapter::drawOnSurface(const coursedata::PageObject& object) {
    coursedata::PageObject copy = object;
    PaintContext paint = paintContextFromAppState();
    paint.scrollOffset = window_.display().scrollPosition();
    paint.checkAnswersDown = checkAnswersDown();
    PageObjectPainter(paint).drawPageObject(copy, window_.controls().pictureMain->image());
    window_.controls().pictureMain->update();
}

int PageWindowAdapter::frameCount(const QString& picID, const QString& picMove) {
    return FilmStrip::frameCount(resourcePicture(picID), resourcePicture(picMove));
}

void PageWindowAdapter::startFilmStrip(const coursedata::PageObject& object) {
    window_.context().currentObject = object;
    filmStrip_.start(object, resourcePicture(coursedata::trimmedFieldText(object.picID)),
                     resourcePicture(coursedata::hoverPictureName(object)));
    window_.controls().timerMoveAnimate->start();
}

void PageWindowAdapter::stopFilmStrip() {
    window_.controls().timerMoveAnimate->stop();
    filmStrip_.stop();
}

void PageWindowAdapter::filmStripTick() {
    const bool hidden = filmStrip_.object().isMarkedInvisible(core::appState().edition.filterContent);
    filmStrip_.tick(window_.controls().pictureMain->image(), window_.display().scrollPosition(), hidden);
    window_.controls().pictureMain->update();
}

void PageWindowAdapter::setLabelFont(const LabelFont& font) {
    QFont f(font.family);
    f.setPointSize(font.pointSize);
    f.setBold(font.bold);
    window_.controls().labelMeaning->setFont(f);
    window_.controls().labelMeaning->adjustSize();
}

void PageWindowAdapter::setLabelFontFamily(const QString& family) {
    QLabel* label = window_.controls().labelMeaning;
    QFont f = label->font();
    f.setFamily(family);
    label->setFont(f);
    label->adjustSize();
}

// The label sizes itself to its caption (AutoSize).
void PageWindowAdapter::setLabelCaption(const QString& caption) {
    labelCaption_ = caption;
    QLabel* label = window_.controls().labelMeaning;
    label->setText(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    label->adjustSize();
}

void PageWindowAdapter::setLabelAlignment(Qt::Alignment alignment) {
    window_.controls().labelMeaning->setAlignment(alignment | Qt::AlignVCenter);
}

QSize PageWindowAdapter::labelSize() const {
    return window_.controls().labelMeaning->size();
}

void PageWindowAdapter::moveLabel(int x, int y) {
    window_.controls().labelMeaning->move(x, y);
}

void PageWindowAdapter::setLabelVisible(bool visible) {
    QLabel* label = window_.controls().labelMeaning;
    label->setVisible(visible);
    if (visible)
        label->raise();
}

void PageWindowAdapter::setLabelMeaning2(const QString& text) {
    window_.controls().labelMeaning2->setText(text);
}

void PageWindowAdapter::showLabelMeaning2() {
    window_.controls().labelMeaning2->show();
}

int PageWindowAdapter::surfaceWidth() const {
    return window_.controls().pictureMain->width();
}

int PageWindowAdapter::measureWidth() const {
    return window_.controls().pictureProccess->width();
}

bool PageWindowAdapter::translateDown() const {
    return window_.controls().buttonTranslate->isButtonDown();
}

int PageWindowAdapter::translateValue() const {
    return window_.controls().buttonTranslate->value();
}

// --- AnswerWindow

QString PageWindowAdapter::pageCode() const {
    return window_.navigator().pageCodeOf(core::appState().book.currentPage);
}

void PageWindowAdapter::drawPageObject(coursedata::PageObject& object, const QString& overlayText) {
    PaintContext paint = paintContextFromAppState();
    paint.checkAnswersDown = checkAnswersDown();
    PageObjectPainter(paint).drawPageObject(object, window_.display().pictureTemp(), overlayText);
}

void PageWindowAdapter::savePage() {
    const PageContext& context = window_.context();
    const bool lessonPartShown =
        context.selectedTab >= 0 &&
        context.selectedTab < static_cast<int>(core::appState().book.lessonParts.size());
    const coursedata::Outcome saved =
        window_.document().save(pageCode(), pageFileModesFromAppState(), lessonPartShown,
                                window_.controls().checkReadonly->isChecked());
    core::showPlainMessages(window_.services().messages, saved.messages);
    core::showSaveFailure(window_.services().messages, saved.failure);
}

void PageWindowAdapter::reloadPageObjects() {
    const coursedata::PageObjectFiles::ReadState state =
        window_.document().load(pageCode(), pageFileModesFromAppState());
    if (!state.unfinishedSave.isEmpty())
        window_.services().messages.msgBox(state.unfinishedSave);
}

// --- PagePointer::Host

PointerModes PageWindowAdapter::pointerModes() const {
    return pointerModesFromAppState();
}

bool PageWindowAdapter::editBoxOpen() const {
    return answers_ != nullptr && answers_->textBoxOpen();
}

void PageWindowAdapter::setTextBoxToObject() {
    if (answers_ != nullptr)
        answers_->setTextBoxToObject();
}

void PageWindowAdapter::scriptLineRightPress(int index, core::ScriptLineRightPress offer, int x, int y) {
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
    if (overLink)
        surface->setCursor(Qt::PointingHandCursor);
    else
        surface->unsetCursor();
}

// --- contracts::EditedPage

coursedata::PageDocument& PageWindowAdapter::document() {
    return window_.context().document;
}

coursedata::PageObject& PageWindowAdapter::currentObject() {
    return window_.context().currentObject;
}

coursedata::DefaultPropValues& PageWindowAdapter::defaultPropValues() {
    return window_.context().defaultPropValues;
}

void PageWindowAdapter::disableCorrectAnswer() {
    window_.display().disableCorrectAnswer();
}

void PageWindowAdapter::ensureCourseDisc(int style) {
    if (window_.services().ensureCourseDisc)
        window_.services().ensureCourseDisc(style);
}

}  // namespace player

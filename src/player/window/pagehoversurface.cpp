/*
 * Draws hover feedback into the image behind `pictureMain` and asks the widget to repaint, so a
 * drawing stays in that image until something paints over it. Page objects carry page coordinates,
 * and each drawing path takes the scroll position into account. The film strip runs on the
 * window's timer: startFilmStrip gives it an object and two pictures, and the timeouts reach
 * filmStripTick until stopFilmStrip. The other methods set or read window controls on behalf of
 * the hover logic.
 */
#include "player/window/pagehoversurface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "player/display/pagescroll.h"
#include "player/display/pagesurface.h"
#include "player/pagecontext.h"
#include "player/painter/pageobjectpainter.h"
#include "player/painter/paintprimitives.h"
#include "player/painter/rotatedrectangle.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/picturewidget.h"

namespace player {
namespace {

// Asks for the current edition's resource library at each call; no picture is cached here.
QImage resourcePicture(const QString& name) {
    return skins::loadResourcePicture(core::appState().edition.resourceDllHandle.get(), name);
}

}  // namespace

PageHoverSurface::PageHoverSurface(PageWindowControls& controls, const PageScroll& scroll,
                                   PageContext& context, QObject* parent)
    : QObject(parent), controls_(controls), scroll_(scroll), context_(context) {
    // With this object as the receiver, Qt drops the connection when it is destroyed, so a later
    // timeout cannot reach it.
    connect(controls_.timerMoveAnimate, &QTimer::timeout, this, &PageHoverSurface::filmStripTick);
}

void PageHoverSurface::drawOutline(const coursedata::PageObject& object, const QColor& colour) {
    QImage& surface = controls_.pictureMain->image();
    const QPoint offset = scroll_.scrollPosition();
    // An object turns only if the edition allows it and `pointX` is not 0. The rotated path gets
    // page coordinates and the offset apart; the plain path subtracts the offset itself: left 120
    // with a horizontal scroll of 50 is drawn at 70.
    if (core::currentEditionBehaviour().objectsTurnByPointX && object.pointX != 0) {
        drawRotatedRectangle(surface, object.left, object.top, object.right, object.bottom, object.pointX,
                             painting::makePen(colour, 1), Qt::NoBrush, offset);
    } else {
        // A QImage takes one active painter at a time. This one ends with the branch, and the
        // rotated path is handed the bare image.
        QPainter painter(&surface);
        painter.setPen(painting::makePen(colour, 1));
        painter.setBrush(Qt::NoBrush);
        painting::drawGdiRectangle(painter, object.left - offset.x(), object.top - offset.y(),
                                   object.right - offset.x(), object.bottom - offset.y());
    }
    controls_.pictureMain->update();
}

void PageHoverSurface::drawOnSurface(const coursedata::PageObject& object) {
    // The painter works on a copy, so nothing it changes reaches the caller's object.
    coursedata::PageObject copy = object;
    PaintContext paint = paintContextFromAppState();
    paint.scrollOffset = scroll_.scrollPosition();
    paint.checkAnswersDown = checkAnswersDown();
    PageObjectPainter(paint).drawPageObject(copy, controls_.pictureMain->image());
    controls_.pictureMain->update();
}

int PageHoverSurface::frameCount(const QString& picID, const QString& picMove) {
    return FilmStrip::frameCount(resourcePicture(picID), resourcePicture(picMove));
}

void PageHoverSurface::startFilmStrip(const coursedata::PageObject& object) {
    // The shared page context takes the object too; PageWindowAdapter::currentObject hands out
    // that same one.
    context_.currentObject = object;
    filmStrip_.start(object, resourcePicture(coursedata::trimmedFieldText(object.picID)),
                     resourcePicture(coursedata::hoverPictureName(object)));
    controls_.timerMoveAnimate->start();
}

void PageHoverSurface::stopFilmStrip() {
    // Without this the ticks would go on after the strip was stopped.
    controls_.timerMoveAnimate->stop();
    filmStrip_.stop();
}

void PageHoverSurface::filmStripTick() {
    // Asked anew at each tick, about the strip's own object, so a change of the content filter
    // takes effect while the strip runs.
    const bool hidden = filmStrip_.object().isMarkedInvisible(core::appState().edition.filterContent);
    filmStrip_.tick(controls_.pictureMain->image(), scroll_.scrollPosition(), hidden);
    controls_.pictureMain->update();
}

// Builds a new font, so attributes not set here, such as italic, fall back to their defaults;
// setLabelFontFamily keeps the size and weight the label has.
void PageHoverSurface::setLabelFont(const LabelFont& font) {
    QFont f(font.family);
    f.setPointSize(font.pointSize);
    f.setBold(font.bold);
    controls_.labelMeaning->setFont(f);
    controls_.labelMeaning->adjustSize();
}

void PageHoverSurface::setLabelFontFamily(const QString& family) {
    QLabel* label = controls_.labelMeaning;
    QFont f = label->font();
    f.setFamily(family);
    label->setFont(f);
    label->adjustSize();
}

// The label sizes itself to its caption (AutoSize).
void PageHoverSurface::setLabelCaption(const QString& caption) {
    // The caption is kept as given, for labelCaption(); only the shown text has its line ends
    // changed. "a\r\nb" is kept with four characters and shown with three.
    labelCaption_ = caption;
    QLabel* label = controls_.labelMeaning;
    label->setText(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    label->adjustSize();
}

void PageHoverSurface::setLabelAlignment(Qt::Alignment alignment) {
    controls_.labelMeaning->setAlignment(alignment | Qt::AlignVCenter);
}

// The size follows the last caption or font set, so set those before placing the label by it.
QSize PageHoverSurface::labelSize() const {
    return controls_.labelMeaning->size();
}

void PageHoverSurface::moveLabel(int x, int y) {
    controls_.labelMeaning->move(x, y);
}

void PageHoverSurface::setLabelVisible(bool visible) {
    QLabel* label = controls_.labelMeaning;
    label->setVisible(visible);
    if (visible)
        label->raise();
}

void PageHoverSurface::setLabelMeaning2(const QString& text) {
    controls_.labelMeaning2->setText(text);
}

void PageHoverSurface::showLabelMeaning2() {
    controls_.labelMeaning2->show();
}

int PageHoverSurface::surfaceWidth() const {
    return controls_.pictureMain->width();
}

// The width of a different control from surfaceWidth(); PageWindowActions measures Persian text
// with the font of this same control.
int PageHoverSurface::measureWidth() const {
    return controls_.pictureProccess->width();
}

bool PageHoverSurface::checkAnswersDown() const {
    return controls_.checkCorrectAnswer->isButtonDown();
}

bool PageHoverSurface::translateDown() const {
    return controls_.buttonTranslate->isButtonDown();
}

int PageHoverSurface::translateValue() const {
    return controls_.buttonTranslate->value();
}

}  // namespace player

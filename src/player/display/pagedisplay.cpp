/*
 * Takes a page request to the screen in two stages, then keeps the surface in step with the back
 * buffer. showPage loads the page's objects, gives the picture to the canvas or the page address
 * to a browser, and may play a transition. finishPage has to follow, because it fits the scroll
 * ranges to the new picture and draws the objects. From then on a change of the document's objects
 * leads to a full repaint, while scrolling shows the same back buffer at another offset. Pressed
 * looks are drawn on the surface alone and last until the back buffer is shown again.
 */
#include "player/display/pagedisplay.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "core/editions/editionbehaviour.h"
#include "core/editions/makerwebsite.h"
#include "core/messages/messageboxes.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/objectgeometry.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "desktop/browser/webbrowser.h"
#include "platform/files/winpath.h"
#include "player/actions/pageobjectactions.h"
#include "player/audio/pageaudio.h"
#include "player/display/outlineshape.h"
#include "player/display/pageloader.h"
#include "player/display/pagesurface.h"
#include "player/display/textboxtabindex.h"
#include "player/navigation/navigatorhost.h"
#include "player/pagecontext.h"
#include "player/pagefilemodes.h"
#include "player/painter/pageobjectpainter.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/transitions/transitiondriver.h"
#include "skins/windows/picturewidget.h"

namespace player {
namespace {

// Asked anew at each use, so a switch of the mode counts from the next call on.
bool designMode() {
    return core::appState().modes.designMode;
}

}  // namespace

PageDisplay::PageDisplay(PageWindowControls& controls, PageContext& context, PageLoader& loader,
                         core::SettingsStores& settings, core::MessageBoxes& messages, QObject* parent)
    : QObject(parent),
      controls_(controls),
      context_(context),
      loader_(loader),
      settings_(settings),
      messages_(messages) {
    // Both bars share one handler; the flag tells it whether the vertical bar moved.
    connect(controls_.hScroll1, &skins::PictureScrollBar::change, this, [this] { onScrollChange(false); });
    connect(controls_.vScroll1, &skins::PictureScrollBar::change, this, [this] { onScrollChange(true); });
    // A page read anew is put on the screen by the page's display steps; a change of its
    // objects is repainted here.
    const coursedata::PageDocument* document = &context_.document;
    connect(document, &coursedata::PageDocument::objectChanged, this, [this] { repaintPage(); });
    connect(document, &coursedata::PageDocument::objectAppended, this, [this] { repaintPage(); });
    connect(document, &coursedata::PageDocument::objectsChanged, this, [this] { repaintPage(); });
}

PageDisplay::~PageDisplay() = default;

int PageDisplay::hScrollValue() const {
    return controls_.hScroll1->value();
}

int PageDisplay::vScrollValue() const {
    return controls_.vScroll1->value();
}

void PageDisplay::showPage(const PageRequest& request) {
    // Lit lines are kept as object numbers, which mean nothing once the objects of the old page
    // are gone.
    litLines_.clear();
    context_.document.clear();
    if (!designMode())
        disableCorrectAnswer();
    context_.lastMouseButton = Qt::LeftButton;
    // The audio is set after construction and may be absent.
    if (!core::currentEditionBehaviour().pageAudioPlaysAcrossPages && audio_ != nullptr)
        audio_->stopPageAudio();
    // The objects are loaded before the content but not drawn yet: a new picture makes the back
    // buffer the bare page, and finishPage draws the objects on it.
    loadObjects(request.pageCode);
    if (designMode())
        showDesignContent(request);
    else
        showLearnerContent(request);
    transitionBlt();
    // Without a transition the surface shows what it showed; the page's repaint in finishPage
    // follows.
    if (lastEffect_ != 0)
        controls_.pictureMain->refreshNow();
}

void PageDisplay::loadObjects(const QString& pageCode) {
    const coursedata::PageObjectFiles::ReadState state =
        context_.document.load(pageCode, pageFileModesFromAppState());
    if (!state.unfinishedSave.isEmpty())
        messages_.msgBox(state.unfinishedSave);
    // The box keeps its state when the read brought no value for it.
    if (designMode() && state.checkReadonly)
        controls_.checkReadonly->setChecked(*state.checkReadonly);
}

void PageDisplay::showDesignContent(const PageRequest& request) {
    if (request.buttonTag == u"jpg") {
        const QImage picture = loader_.loadDesignPicture(request.pageCode);
        if (picture.isNull())
            messages_.msgBox(QStringLiteral("Error Loading File in FormMain->SetPagebutton"));
        // The tag is set and the picture shown even after a failed load; the canvas then makes a
        // white page the size of the surface.
        controls_.pictureMain->setTag(request.pageCode + QStringLiteral(".jpg"));
        showPicture(picture);
    } else if (request.buttonTag == u"htm") {
        controls_.pictureMain->setTag(QString());
        controls_.webBrowser1->navigate(loader_.designHtmlPage(request.pageCode));
        placeBrowser();
    }
}

void PageDisplay::showLearnerContent(const PageRequest& request) {
    static const QString notFound = QStringLiteral("Invalid Path Or File Not Found");
    if (request.htmlPart) {
        const std::optional<QString> page = loader_.loadHtmlPage(request.pageCode);
        if (page) {
            controls_.webBrowser1->navigate(*page);
        } else {
            // Not a silent page: the learner hears of a page the course lacks, and the page
            // before does not stay on show.
            controls_.webBrowser1->navigateBlank();
            messages_.showMessageForm({notFound, 1, false, 0, QString()});
        }
        placeBrowser();
        return;
    }
    // The page is decoded into the pixels of the page before it, which the canvas hands back.
    const bool loaded = loader_.loadPagePicture(request.pageCode, context_.pictureIndex, decodedPage_);
    controls_.pictureMain->setTag(request.pageCode);
    // disableCorrectAnswer loads the objects again by this code.
    context_.currentPageCode = request.pageCode;
    if (!loaded) {
        messages_.showMessageForm({notFound, 1, false, 0, QString()});
        // A null image makes the canvas build an empty white page, so that nothing half decoded is
        // shown.
        decodedPage_ = QImage();
    }
    // Afterwards decodedPage_ holds the former page picture, ready as the target of the next
    // decode. The surface's size counts only for a null picture.
    canvas_.swapPagePicture(decodedPage_, controls_.pictureMain->size());
    showPictureControls();
}

// For a picture that stays with the caller: the canvas shares its pixels, and no former page is
// handed back as in the swap for learner pages.
void PageDisplay::showPicture(const QImage& picture) {
    canvas_.setPagePicture(picture, controls_.pictureMain->size());
    showPictureControls();
}

void PageDisplay::showPictureControls() {
    controls_.pictureMain->show();
    controls_.webBrowser1->hide();
    controls_.webBrowser2->hide();
    controls_.vScroll1->show();
    controls_.hScroll1->show();
}

void PageDisplay::placeBrowser() {
    desktop::WebBrowser* browser = controls_.webBrowser1;
    const QWidget* page = controls_.pictureMain;
    const bool large = core::appState().edition.largeScreen == 1;
    browser->setGeometry(QRect(page->pos(), large ? QSize(920, 580) : QSize(699, 432)));
    // This replaces the fixed size set above. The vertical bar is hidden below, so its width goes
    // to the browser: a surface 680 wide with a bar of 19 gives 699.
    if (core::currentEditionBehaviour().browserCoversVScroll)
        browser->setGeometry(page->x(), page->y(), page->width() + controls_.vScroll1->width(),
                             page->height());
    controls_.vScroll1->hide();
    controls_.hScroll1->hide();
    controls_.pictureMain->hide();
    browser->show();
    controls_.webBrowser2->hide();
}

void PageDisplay::transitionBlt() {
    // Reset first, so that every early return leaves 0, which tells showPage that no effect was
    // played.
    lastEffect_ = 0;
    if (settings_.getProgramFlag(QStringLiteral("Transition")))
        return;
    PageSurface* surface = controls_.pictureMain;
    // A hidden surface (an HTML page is on show) has nothing to play the effect on.
    if (surface->isHidden())
        return;
    lastEffect_ = skins::randomTransitionEffect(random_);
    skins::TransitionDriver driver([surface](const QImage& frame) { surface->showFrame(frame); });
    // Without a source set from outside, the driver keeps its own.
    if (random_)
        driver.setRandomSource(random_);
    driver.playTransition(surface->image(), canvas_.pictureTemp(), lastEffect_, transitionDelayMs_);
}

void PageDisplay::finishPage(const PageRequest&) {
    {
        // The bars raise their change while they are set up; the repaint below shows the page.
        const QScopedValueRollback<bool> quiet(settingUpBars_, true);
        // The ranges come from the canvas and the surface, so the new picture must already be in
        // the canvas.
        setScrollRanges();
        controls_.hScroll1->setValue(0);
        controls_.vScroll1->setValue(0);
    }
    // This looks through the objects loaded by showPage, so it can't be asked before that.
    const bool translate = isThereisAnyTranslation();
    if (core::appState().edition.flashButtons)
        controls_.shockwaveFlashTranslate->setVisible(translate);
    else
        controls_.buttonTranslate->setVisible(translate);
    // Stands outside the block above, after the bars are at 0, so the page is shown once and from
    // its top left corner.
    repaintPage();
}

void PageDisplay::setScrollRanges() {
    // A back buffer 1000 wide on a surface 699 wide gives a maximum of 301. One that fits gives 0,
    // which disables the bar below.
    const int hMax = PageCanvas::scrollMax(canvas_.size().width(), controls_.pictureMain->width());
    const int vMax = PageCanvas::scrollMax(canvas_.size().height(), controls_.pictureMain->height());
    skins::NewVScrollBar* v = controls_.vScroll1;
    skins::NewHScrollBar* h = controls_.hScroll1;
    v->setMin(0);
    h->setMin(0);
    h->setMax(hMax);
    h->init();
    v->setMax(vMax);
    v->init();
    v->setEnabled(vMax != 0);
    h->setEnabled(hMax != 0);
    // The bar comes back with the next picture page, as showPictureControls shows both bars again.
    if (hMax == 0 && core::currentEditionBehaviour().hidesUnusedHScroll)
        h->hide();
}

void PageDisplay::setScrollValues(int hScroll, int vScroll) {
    controls_.hScroll1->setValue(hScroll);
    controls_.vScroll1->setValue(vScroll);
}

void PageDisplay::onScrollChange(bool vertical) {
    // Comes before the page is shown at its new offset, and also runs while the bars are being set
    // up.
    if (actions_ != nullptr)
        actions_->storeOpenEditBox();
    if (!settingUpBars_)
        showBackBuffer();
    // The text follows the vertical bar even while the bars are set up and nothing is painted.
    if (vertical)
        controls_.textVscrollValue->setText(QString::number(vScrollValue()));
}

void PageDisplay::mouseWheel(int distance) {
    skins::NewVScrollBar* v = controls_.vScroll1;
    // With a small change of 10 one wheel step moves the page by 50. A distance of 1 lowers the
    // value, any other raises it; the bar's change signal then does the painting.
    const int step = 5 * v->smallChange();
    v->setValue(distance == 1 ? v->value() - step : v->value() + step);
}

void PageDisplay::printObjects2PictureBox() {
    // The drawer may write an object's bounds, so it gets the document's objects for drawing; the
    // "Info" numbers are added afterwards and lie on top.
    canvas_.printObjects2PictureBox(context_.document.objectsForDrawing(), drawer_);
    // The author's "Info": the fill-in boxes' reading order over the objects. Pages read right
    // to left have their boxes on one line numbered that way.
    if (designMode() && controls_.checkInfo->isChecked())
        showTextBoxTabIndex(canvas_.pictureTemp(), context_.document.objects(),
                            core::currentEditionBehaviour().pagesReadRightToLeft);
}

void PageDisplay::showBackBuffer() {
    controls_.pictureMain->showBuffer(canvas_.pictureTemp(), QPoint(hScrollValue(), vScrollValue()));
    controls_.pictureMain->update();
    // The outline round a marked dialogue line goes with the marks that the back buffer wipes;
    // the lines lit now are marked again.
    controls_.shape1->hide();
    paintLitLines();
}

// The order matters: the surface is given the pixels of the back buffer, so these must be drawn
// first. Scrolling needs only the second step.
void PageDisplay::repaintPage() {
    printObjects2PictureBox();
    showBackBuffer();
}

// Numbers outside the list and objects that are not dialogue lines are passed over. Unlike
// showBackBuffer, this doesn't mark the lit lines again, so the given lines go back to their
// normal look.
void PageDisplay::showBackBufferParts(const std::vector<int>& objectNumbers) {
    for (const int index : objectNumbers) {
        if (index < 0 || index >= static_cast<int>(context_.document.objects().size()))
            continue;
        const coursedata::PageObject& object = context_.document.objects()[index];
        if (!coursedata::isScriptLine(object))
            continue;
        coursedata::ObjectBounds bounds{object.left, object.top, object.right, object.bottom};
        // A turned line covers its turned bounds.
        if (core::currentEditionBehaviour().objectsTurnByPointX && object.pointX != 0)
            bounds = coursedata::getRotatedBounds(object.left, object.top, object.right, object.bottom,
                                                  object.pointX);
        // Right and bottom lie just outside the object, while a QRect made of two points includes
        // both. Left 10 and right 50 thus cover pixels 10 to 49, 40 in all.
        const QRect area(QPoint(bounds.left, bounds.top), QPoint(bounds.right - 1, bounds.bottom - 1));
        canvas_.bitbltRect(controls_.pictureMain->image(), area, hScrollValue(), vScrollValue());
    }
    controls_.pictureMain->update();
    controls_.shape1->hide();
}

void PageDisplay::mouseDown(int, int index) {
    drawPressedLook(index, true, true);
}

void PageDisplay::mouseUp(int, int index) {
    drawPressedLook(index, false, false);
}

void PageDisplay::drawPressedLook(int index, bool withRolePlay, bool needPicDown) {
    // An index such as -1, for no object, draws nothing.
    if (index < 0 || index >= static_cast<int>(context_.document.objects().size()))
        return;
    const coursedata::PageObject& object = context_.document.objects()[index];
    using T = coursedata::PageObjectType;
    const bool pressable = object.isType(T::Sound) || object.isType(T::Movie) || object.isType(T::Memo) ||
                           object.isType(T::Record) || object.isType(T::Message) || object.isType(T::HLI) ||
                           object.isType(T::MessageText) || (withRolePlay && object.isType(T::RolePlay));
    const QString tested = needPicDown ? object.picDown : object.picID;
    if (!pressable || coursedata::trimmedFieldText(tested).isEmpty())
        return;
    // A copy is changed, so the document's object keeps its normal picture and no change signal
    // sets off a repaint.
    coursedata::PageObject pressed = object;
    pressed.picID = object.picDown;
    PaintContext paint = paintContextFromAppState();
    // Objects are placed in page pixels and the surface shows a scrolled part, so the painter
    // needs the offset.
    paint.scrollOffset = QPoint(hScrollValue(), vScrollValue());
    PageObjectPainter(paint).drawPageObject(pressed, controls_.pictureMain->image());
    controls_.pictureMain->update();
}

// Switches from the correct answers back to the learner's own objects. Nothing happens unless the
// answer button is down.
void PageDisplay::disableCorrectAnswer() {
    skins::Button* check = controls_.checkCorrectAnswer;
    if (!check->isButtonDown())
        return;
    check->setValue(0);
    check->setIsButtonDown(false);
    // Set before any load that follows, so that the load reads the learner's objects.
    context_.document.setFileKind(1, coursedata::PageObjectFileKind::LearnerObjects);
    // With a tool active the objects are loaded and painted at once. When showPage calls this, the
    // code is still that of the page before, and showPage then loads the new page's objects
    // itself.
    if (actions_ != nullptr && actions_->toolActive()) {
        loadObjects(context_.currentPageCode);
        repaintPage();
    }
}

bool PageDisplay::isThereisAnyTranslation() const {
    // A button position with x 0 counts as no translate button, so the objects aren't searched.
    if (core::appState().edition.translateButtonPos.x == 0 || context_.document.objects().empty())
        return false;
    for (const coursedata::PageObject& object : context_.document.objects()) {
        if (!coursedata::isScriptLine(object))
            continue;
        // Only the part before the first "//" counts: "Hello//note" leaves "Hello" and gives true,
        // while "//note" leaves nothing and the search goes on.
        const qsizetype cut = object.text.indexOf(QStringLiteral("//"));
        const QString meaning = cut < 0 ? object.text : object.text.left(cut);
        // Unset text of a fresh record is code-0 characters: no meaning.
        if (!coursedata::trimmedFieldText(meaning).isEmpty())
            return true;
    }
    return false;
}

QString PageDisplay::onlineTrainingAddress() {
    return core::makerWebSite();
}

void PageDisplay::setOnlinePage() {
    controls_.pictureMain->setTag(QString());
    desktop::WebBrowser* online = controls_.webBrowser2;
    // The tag marks the browser as loaded. Later calls find "Ok" and show the page as the learner
    // left it, without navigating again.
    if (online->tag().isEmpty()) {
        online->navigate(onlineTrainingAddress());
        online->setTag(QStringLiteral("Ok"));
    }
    const bool large = core::appState().edition.largeScreen == 1;
    online->setGeometry(QRect(controls_.pictureMain->pos(), large ? QSize(920, 580) : QSize(699, 432)));
    if (core::currentEditionBehaviour().browserCoversVScroll) {
        const QWidget* page = controls_.pictureMain;
        controls_.webBrowser1->setGeometry(page->x(), page->y(), page->width() + controls_.vScroll1->width(),
                                           page->height());
    }
    // Everything that shares the page's place is hidden before the online browser is shown;
    // showPictureControls or placeBrowser undoes this for the next page.
    controls_.vScroll1->hide();
    controls_.hScroll1->hide();
    controls_.pictureMain->hide();
    controls_.webBrowser1->hide();
    online->show();
    // The page buttons go with the navigation model (it has none while the online page shows).
}

}  // namespace player

/*
 * Builds the page window and routes what happens in it to its parts. The constructor makes the
 * loader, navigator, display and bars around one shared page context, then the audio, editor room
 * and object actions. A page change runs through the navigator, which calls back into the
 * NavigatorHost methods here to show the page and refresh the bar. Pointer and key input goes to
 * the object actions, the audio, the toolbar or the editor room. formLoad prepares the window for
 * a book and formUnload takes that down again, guarded by context_.pageWindowPrepared.
 */
#include "player/formmain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "core/editions/editionlookups.h"
#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/book/lessonparts.h"
#include "coursedata/book/pagecode.h"
#include "coursedata/bookmarks/bookmarks.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "desktop/browser/webbrowser.h"
#include "desktop/windows/execmodal.h"
#include "desktop/windows/windowowners.h"
#include "platform/files/winpath.h"
#include "player/actions/objectfilenames.h"
#include "player/answers/answerfiles.h"
#include "player/audio/pageaudiocontroller.h"
#include "player/bookmarks/forminputtext.h"
#include "player/bookmarks/formtaglist.h"
#include "player/display/pagedisplay.h"
#include "player/display/pageloader.h"
#include "player/display/pagepreview.h"
#include "player/display/pagesurface.h"
#include "player/navigation/booknavigator.h"
#include "player/pagefilemodes.h"
#include "player/painter/pageobjectpainter.h"
#include "player/skins/editionskin.h"
#include "player/toolbar/toolbar.h"
#include "player/window/editorroom.h"
#include "player/window/navigationbar.h"
#include "player/window/pagekeypreview.h"
#include "player/window/pagewindowactions.h"
#include "player/window/pagewindowkeys.h"
#include "player/window/pagewindowstartup.h"
#include "player/window/pagewindowvoice.h"
#include "player/window/windowframe.h"
#include "skins/button/button.h"
#include "skins/controls/vbkeycodes.h"
#include "skins/wheel/mousewheel.h"
#include "skins/windows/formroutines.h"

namespace player {
namespace {

// `Module1.DrawPageObject` onto the back buffer, with the switches of the moment: the two
// controls of the window the painter reads are "Info" and Check Answers.
PageCanvas::ObjectDrawer painterDrawer(const PageWindowControls& controls) {
    // The context is made anew for each object drawn, so a switch flipped between two draws counts
    // at once. The controls are held by reference and must outlive the drawer; in FormMain they
    // do, as controls_ is declared before display_ and so destroyed after it.
    return [&controls](QImage& backBuffer, coursedata::PageObject& object, int) {
        PaintContext paint = paintContextFromAppState();
        paint.checkInfo = controls.checkInfo->isChecked();
        paint.checkAnswersDown = controls.checkCorrectAnswer->isButtonDown();
        PageObjectPainter(paint).drawPageObject(object, backBuffer);
    };
}

}  // namespace

// The order of the steps matters: parts that take references to others come after them, and the
// handlers connected along the way may name parts that do not exist yet, because they look them up
// only when an event arrives. context_ is given the raw pointer of cavRules_, so cavRules_ has to
// stay declared before it.
FormMain::FormMain(FormMainServices services, const contracts::Neighbours& neighbours, QWidget* parent)
    : skins::PictureWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      services_(std::move(services)),
      neighbours_(neighbours),
      cavRules_(std::make_unique<CavFileRules>()),
      context_(services_.paths, cavRules_.get()) {
    setObjectName(QStringLiteral("FormMain"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    // Without tracking, Qt would send mouseMoveEvent only while a button is held.
    setMouseTracking(true);
    resize(PageWindowControls::SmallWindow);
    controls_.build(*this);

    loader_ = std::make_unique<PageLoader>(services_.paths);
    navigator_ = std::make_unique<BookNavigator>(context_, static_cast<NavigatorHost&>(*this));
    display_ =
        std::make_unique<PageDisplay>(controls_, context_, *loader_, services_.settings, services_.messages);
    display_->setObjectDrawer(painterDrawer(controls_));
    navigationBar_ = std::make_unique<NavigationBar>(controls_, *navigator_, context_);
    frame_ = std::make_unique<WindowFrame>(*this, controls_, context_);
    frame_->setWaveOutVolume(services_.waveOutVolume);
    preview_ = std::make_unique<PagePreview>(controls_, context_, *loader_, services_.settings);
    runDialog_ = [](QDialog& dialog) { return desktop::execModal(dialog, {}); };
    // Goes through runDialog instead of copying runDialog_, so a runner set later with
    // setDialogRunner also answers the display's dialogs.
    display_->setDialogRunner([this](QDialog& dialog) { return runDialog(dialog); });
    wireControls();
    // The toolbar's store callback reaches actions_, which buildParts creates only further down;
    // it must not be called before the constructor has finished.
    toolBar_ = std::make_unique<ToolBar>(
        *this, ToolBarServices{services_.settings, services_.messages, services_.paths, services_.dialogs,
                               [this] { storeOpenEditBox(); }});
    toolBar_->connectControls();
    buildParts();
    wireKeys();
}

// Defined here and not in the header, where the parts are only forward declared: unique_ptr needs
// their complete types to delete them.
FormMain::~FormMain() = default;

// The edition skin, the page audio, the editor's room and the actions on the page's objects, in
// that order: the actions play through the audio and share their press with the editor.
void FormMain::buildParts() {
    // Each factory in the services is optional; an empty one selects the standard part. A factory
    // receives this window half built: the one for the skin runs while audio_, editorRoom_ and
    // actions_ are still null, the one for the actions when the other three exist.
    skin_ = services_.makeSkin ? services_.makeSkin(*this)
                               : std::make_unique<PageWindowEditionSkin>(services_.paths, services_.settings,
                                                                         services_.waveOutVolume);
    if (services_.makeAudio) {
        audio_ = services_.makeAudio(*this);
    } else {
        audio_ = std::make_unique<PageAudioController>(
            PageAudioParts{controls_.audioBar(), context_, *display_, services_.paths, services_.settings,
                           services_.messages, services_.clips, neighbours_.recorder, core::appState().modes,
                           core::appState().edition, core::appState().paths, progressPlaceFromAppState},
            PageSoundDevices(SoundDevices::onQtMultimedia()), services_.waveOutVolume, neighbours_);
    }
    // The audio controller is built on the display, so the display can learn of the audio only
    // afterwards, through a plain pointer. Ownership stays with audio_, and the same holds for the
    // actions below.
    display_->setAudio(audio_.get());
    editorRoom_ = std::make_unique<EditorRoom>(neighbours_.editor, *this);
    actions_ = services_.makeObjectActions ? services_.makeObjectActions(*this)
                                           : std::make_unique<PageWindowActions>(*this);
    display_->setObjectActions(actions_.get());
}

// Connects the controls that exist from the start to the navigator, preview and display. It needs
// navigationBar_ already built, since the bar is the sender of the first three signals.
void FormMain::wireControls() {
    PageWindowControls& c = controls_;
    connect(navigationBar_.get(), &NavigationBar::tabClicked, this,
            [this](int i) { navigator_->cmdTabClick(i); });
    connect(navigationBar_.get(), &NavigationBar::pageClicked, this,
            [this](int i) { navigator_->cmdPageNumberClick(i); });
    connect(navigationBar_.get(), &NavigationBar::pageHovered, this,
            [this](int i) { preview_->cmdPageNumberHover(i, navigator_->pageCodeOf(i)); });
    // Only element 0 is connected here. Elements 1 and 2 get their connection in
    // ensureUnitNavigator when they are created, which keeps one click from being handled twice.
    connect(c.buttonUnitnavigator.at(0), &skins::Button::click, this,
            [this] { navigator_->buttonUnitnavigatorClick(0); });
    connect(c.buttonNavigate.at(0), &skins::Button::click, this,
            [this] { navigator_->buttonNavigateClick(0); });
    ensureUnitNavigator();
    connect(c.cmdPrev, &QPushButton::clicked, this, [this] { navigator_->cmdPrevClick(); });
    connect(c.cmdNext, &QPushButton::clicked, this, [this] { navigator_->cmdNextClick(); });
    // Qt emits activated for a choice made by the user and not when code changes the current
    // index, so filling or syncing the box does not start a navigation.
    connect(c.comboPageNumber, &QComboBox::activated, this,
            [this](int i) { navigator_->comboPageNumberClick(i); });
    connect(c.textUnitNumber, &QLineEdit::returnPressed, this,
            [this] { navigator_->textUnitNumberEnter(controls_.textUnitNumber->text()); });
    connect(c.textPageNumber, &QLineEdit::returnPressed, this,
            [this] { navigator_->textPageNumberEnter(controls_.textPageNumber->text()); });
    // The focus changes of the unit box and the mouse release on the tag image are caught in
    // eventFilter.
    c.textUnitNumber->installEventFilter(this);
    c.imageTag->installEventFilter(this);
    connect(c.cmdShowTags, &QPushButton::clicked, this, &FormMain::cmdShowTagsClick);
    connect(c.cmdMovieGame, &QPushButton::clicked, this, &FormMain::cmdMovieGameClick);
    // The navigator's answer is handed straight back as the browser's cancel flag: true means the
    // address is not to be opened in the browser.
    connect(c.webBrowser1, &desktop::WebBrowser::beforeNavigate, this,
            [this](const QString& url, bool& cancel) { cancel = navigator_->webBrowserBeforeNavigate(url); });
    // A link or the online tab that leads to a web page the engine cannot show.
    for (desktop::WebBrowser* browser : {c.webBrowser1, c.webBrowser2})
        connect(browser, &desktop::WebBrowser::webPageNotShown, this,
                [this](const QString& message) { core::showFailure(services_.messages, message); });
    connect(c.mouseWheel1, &skins::MouseWheel::mouseWheel, this,
            [this](int distance) { display_->mouseWheel(distance); });
    wirePageSurface();
}

// The page surface's gestures go to the actions on the page's objects, in page pixels, whose
// pointer hands the page editor its steps of each; a double click and the context menu go to the
// editor first in design mode (it may take them).
void FormMain::wirePageSurface() {
    using Kind = contracts::PagePointerEvent::Kind;
    PageSurface* surface = controls_.pictureMain;
    // Adds the scroll position at the time of the event: a press at (20, 30) with the page
    // scrolled down by 150 is (20, 180) on the page. It is copied into the handlers because it
    // goes out of scope with this method.
    const auto page = [this](int x, int y) {
        return QPoint(x + display_->hScrollValue(), y + display_->vScrollValue());
    };
    connect(surface, &PageSurface::mouseMove, this, &FormMain::pictureMainMouseMove);
    connect(surface, &PageSurface::mouseLeft, this, &FormMain::pictureMainMouseLeft);
    connect(surface, &PageSurface::mouseDown, this, [this, page](int button, int shift, int x, int y) {
        const QPoint at = page(x, y);
        actions_->mouseDown(button, shift, at.x(), at.y());
    });
    connect(surface, &PageSurface::mouseUp, this, [this, page](int button, int shift, int x, int y) {
        const QPoint at = page(x, y);
        actions_->mouseUp(button, shift, at.x(), at.y());
    });
    // A true answer means the editor took the double click, and the page's objects then do not see
    // it. The editor gets surface coordinates here, without the scroll offset that mouseDown and
    // mouseUp add.
    connect(surface, &PageSurface::dblClick, this, [this](int button, int shift, int x, int y) {
        if (!editorRoom_->offerPointer(Kind::DoubleClick, button, shift, QPoint(x, y)))
            actions_->dblClick();
    });
    connect(surface, &PageSurface::contextMenu, this, [this](int shift, int x, int y) {
        editorRoom_->offerPointer(Kind::ContextMenu, 2, shift, QPoint(x, y));
    });
    surface->setOverlayPainter([this](QPainter& painter) { editorRoom_->paintOverlay(painter); });
}

// The window's key preview: it sees its keys before its controls (a picture button with the
// focus would swallow them), and outside design mode it cancels the learner's keys and typed
// characters that the window did not act on, except where answers are checked.
void FormMain::wireKeys() {
    PageKeyPreview::Hooks hooks;
    hooks.keyDown = [this](QKeyEvent& event) {
        const int keyCode = skins::vbKeyCode(event.key());
        // A key held down repeats its press event; unless the key is one meant to repeat, the
        // repeats are reported as not acted on and formKeyDown runs once per press.
        if (event.isAutoRepeat() && !keyActsOnRepeat(keyCode))
            return false;
        return formKeyDown(keyCode, skins::vbShiftState(event.modifiers()));
    };
    // Releases go to the editor room alone; the window's own keys act on the press. The last
    // value, true here and false in formKeyDown, tells a release from a press.
    hooks.keyUp = [this](QKeyEvent& event) {
        return editorRoom_->offerKey(
            {skins::vbKeyCode(event.key()), skins::vbShiftState(event.modifiers()), true});
    };
    // Both conditions must hold: even a box that types gives up the keys that boxLeavesKeyToWindow
    // names, so those still work for the window while the learner is writing.
    hooks.keepsKey = [this](QWidget& control, QKeyEvent& event) {
        return !boxLeavesKeyToWindow(skins::vbKeyCode(event.key())) && keepsOwnKeys(control);
    };
    hooks.handlesOwnKeys = [this](QWidget& control) { return keepsOwnKeys(control); };
    // The state is read for each key, so a change of design mode or the edit box opening takes
    // effect with the next key. The text is empty for keys that type no character, such as the
    // arrows, which lets the rule treat them apart from letters.
    hooks.reachesControl = [this](QKeyEvent& event) {
        const core::AppState& state = core::appState();
        return keyReachesControl(
            !event.text().isEmpty(),
            {state.modes.designMode, !controls_.textBox->isHidden(), state.edition.checkAnswerEnabled});
    };
    new PageKeyPreview(*this, std::move(hooks));
}

// A box that types (the answer edit box, the unit and page number boxes, the word search) and
// the browser control, which took its keys itself in the old window as well. The word search
// is a combo box that types: the box has the focus, its line edit the text.
bool FormMain::keepsOwnKeys(const QWidget& control) const {
    // A read-only field has nothing to type into, so its keys are left to the window; the same
    // goes for a combo box that is not editable.
    if (const auto* line = qobject_cast<const QLineEdit*>(&control))
        return !line->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->isEditable();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control))
        return !plain->isReadOnly();
    const QWidget* browser = controls_.webBrowser1;
    // The focus can sit on a child widget inside the browser, so its descendants count as the
    // browser too.
    return browser != nullptr && (&control == browser || browser->isAncestorOf(&control));
}

// Decides first, from the state before the key, what the window and the editor are to do, then
// lets both do it. The result tells the key preview whether the key was used by either.
bool FormMain::formKeyDown(int keyCode, int shift) {
    const core::AppState& state = core::appState();
    const PageKeySteps steps =
        pageKeySteps(keyCode, {!controls_.textBox->isHidden(), audio_->soundAnswersKeys(),
                               state.edition.speechRecoEnabled, state.modes.designMode});
    const bool acted = runWindowKey(steps.window);
    // Kept in its own variable and not joined to acted with ||, which would skip the editor
    // whenever the window had already acted.
    const bool editorActed = steps.toEditor && editorRoom_->offerKey({keyCode, shift, false});
    return acted || editorActed;
}

// Carries out one window key and returns true if there was something to do. None gives false, so
// the key can still count as unused.
bool FormMain::runWindowKey(PageWindowKey key) {
    switch (key) {
        case PageWindowKey::PauseOrPlay: audio_->pauseOrPlayKey(); return true;
        case PageWindowKey::StepBack: audio_->stepKey(false); return true;
        case PageWindowKey::StepForward: audio_->stepKey(true); return true;
        case PageWindowKey::StopRolePlay: audio_->requestRolePlayStop(); return true;
        // Takes the same path as a click on toolbar button 0, so key and button cannot drift
        // apart.
        case PageWindowKey::BackToStartPage: toolBar_->buttonControlClick(0); return true;
        case PageWindowKey::None: return false;
    }
    return false;
}

// The flag is stored before the editor room is told, so code that runs during the notification and
// reads the application state already finds the new mode.
void FormMain::setDesignMode(bool on) {
    core::appState().modes.designMode = on;
    editorRoom_->designModeChanged(on);
}

// Elements 1 and 2 of the unit navigator and of the product-line history buttons, loaded as the
// skins load them (a skin that loads them itself finds them there).
void FormMain::ensureUnitNavigator() {
    // Element i is placed against element i - 1, so the loop has to run upwards: with element 0 at
    // x 100 and 30 wide, element 1 lands at 130 and, if equally wide, element 2 at 160. A new
    // element also copies whether its neighbour is hidden.
    const auto ensure = [this](ControlArray<skins::Button>& array, void (BookNavigator::*click)(int)) {
        for (int i = 1; i < 3; ++i) {
            // An element that is already there keeps its place and its connection, which makes
            // repeated calls harmless: the constructor and each formLoad both come through here.
            if (array.at(i) != nullptr)
                continue;
            skins::Button* previous = array.at(i - 1);
            // Without a loaded button or a left neighbour the element is left unplaced and
            // unconnected.
            if (skins::Button* button = loadButtonElement(array, i); button && previous) {
                button->move(previous->x() + previous->width(), previous->y());
                button->setVisible(!previous->isHidden());
                // i is captured by value, since each button must report its own number after the
                // loop has moved on.
                connect(button, &skins::Button::click, this,
                        [this, click, i] { (navigator_.get()->*click)(i); });
            }
        }
    };
    ensure(controls_.buttonUnitnavigator, &BookNavigator::buttonUnitnavigatorClick);
    ensure(controls_.buttonNavigate, &BookNavigator::buttonNavigateClick);
}

void FormMain::showForCurrentBook() {
    formLoad();
}

void FormMain::formLoad() {
    // Runs before the start-up so that the skin and the navigator find elements 1 and 2 in place;
    // any that are absent are created and connected again.
    ensureUnitNavigator();
    PageWindowStartup({*this, controls_, context_, *navigator_, *loader_, services_.settings, services_.paths,
                       *skin_, *audio_, neighbours_.startPage, services_.bookmarks})
        .formLoad();
    toolBar_->connectControls();
}

// Saves the default property values, then takes the window back to its unprepared state: audio,
// pictures, controls, popups and timers. A call on a window that is not prepared does nothing, so
// closing after an explicit unload does not run the teardown twice.
void FormMain::formUnload() {
    if (!context_.pageWindowPrepared)
        return;
    // Cleared before the teardown: a nested call returns at once, and changeEvent ignores
    // activations that arrive while parts are being released.
    context_.pageWindowPrepared = false;
    context_.defaultPropValues.write(
        platform::resolvePath(coursedata::DefaultPropValues::filePath(services_.paths)));
    audio_->closePageAudio();
    skins::releaseFormPictures(*this);
    // A window closed while minimised opens minimised no more.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // The bar lets go of its elements before restoreDesign works on the controls, so it is not
    // left holding on to them across the reset.
    navigationBar_->forgetElements();
    controls_.restoreDesign(*this);
    actions_->unloadMessagePopups();
    context_.helpLibraryHandle.reset();
    audio_->unloadSupportWindows();
    // Stopped so that no tick works on a page that has been taken down.
    controls_.timerAnimation->stop();
    controls_.timerMoveAnimate->stop();
    // The same call as for a released mouse button, so a press still held when the window closes
    // is ended too.
    frame_->formMouseUp();
    controls_.timerEffectbutons->stop();
    audio_->stopFollowingSound();
}

void FormMain::loadglobalindex() {
    // The player:: qualifier is needed: inside the class the plain name finds this member, which
    // takes no arguments, and the call would not compile.
    player::loadglobalindex(controls_, context_, *loader_);
}

void FormMain::setCurrentUnitLessonPartAndPage(const QString& pageCode, int hScrollValue, int vScrollValue,
                                               bool add2Stack) {
    navigator_->setCurrentUnitLessonPartAndPage(pageCode, hScrollValue, vScrollValue, add2Stack);
}

QString FormMain::getCaption(const QString& letter) const {
    return coursedata::getCaption(core::appState().book.lessonParts, letter);
}

// Counts over the navigator's page names, with the code layout derived from the current book at
// each call, so the result follows a change of book without anything stored here.
qint16 FormMain::getTotalofPageNumbersByLessonLetter(const QString& letter, const QString& unitCode) const {
    return coursedata::getTotalofPageNumbersByLessonLetter(navigator_->pageNames(), letter, unitCode,
                                                           coursedata::PageCodeLayout::of(core::appState().book));
}

void FormMain::setObjectDrawer(PageCanvas::ObjectDrawer drawer) {
    display_->setObjectDrawer(std::move(drawer));
}

void FormMain::setTransitionDelay(int delayMs) {
    display_->setTransitionDelay(delayMs);
}

void FormMain::setRandomSource(skins::RandomSource random) {
    display_->setRandomSource(std::move(random));
}

// --- NavigatorHost

void FormMain::ensureCourseDisc() {
    // The service may be left empty, and calling an empty std::function throws.
    if (services_.ensureCourseDisc)
        services_.ensureCourseDisc(1);
}

void FormMain::showPage(const PageRequest& request) {
    // The preview is put away before the new page is shown, so it does not stay over the page it
    // was announcing.
    preview_->hideForPage(request.pageIndex);
    display_->showPage(request);
}

void FormMain::finishPage(const PageRequest& request) {
    display_->finishPage(request);
}

void FormMain::setScrollValues(int hScroll, int vScroll) {
    display_->setScrollValues(hScroll, vScroll);
}

void FormMain::navigationChanged() {
    navigationBar_->sync();
}

void FormMain::storeOpenEditBox() {
    actions_->storeOpenEditBox();
}

void FormMain::checkTextBoxAnswerCavFile() {
    actions_->checkTextBoxAnswerCavFile();
}

// Reports only whether the lookup finds the name; the archive variant comes from the running
// edition, so the same name can give different answers in different editions.
bool FormMain::contentEntryExists(const QString& name) {
    return coursedata::findContentEntry(services_.paths, name, QStringLiteral("index.COX"),
                                        QStringLiteral("Joined.COD"), core::appState().edition.invertedArchive)
        .has_value();
}

// Without a bookmark store each page simply has no name, and the navigator needs no check of its
// own.
QString FormMain::bookmarkName(const QString& pageCode) {
    return services_.bookmarks != nullptr ? services_.bookmarks->getBookmarkName(pageCode) : QString();
}

void FormMain::restartUnitAnimation() {
    frame_->restartUnitAnimation();
}

void FormMain::setTabPageWords(const QString& words) {
    // Kept because changeEvent passes the words to formActivate when the window becomes active
    // again.
    tabPageWords_ = words;
    // The binding is set before the words, in the same order as in changeEvent. Both calls, here
    // and there, carry the same number 7 and have to agree on it.
    neighbours_.voiceCommands.bindVoiceCommands(7, pageWindowVoiceBinding(*this));
    neighbours_.voiceCommands.setVoiceCommand(frame_->voiceWords() + words, 7, true);
}

void FormMain::setOnlinePage() {
    display_->setOnlinePage();
}

// --- Events

void FormMain::pictureMainMouseMove(int button, int shift, int x, int y) {
    preview_->setPictureFarsi();
    actions_->mouseMove(button, shift, x + display_->hScrollValue(), y + display_->vScrollValue());
}

// The pointer left the page surface: the hover feedback is taken back at once.
void FormMain::pictureMainMouseLeft() {
    // Stopping the timer first keeps a late tick from acting on the object that is about to lose
    // its hover.
    controls_.timerMoveAnimate->stop();
    // Index 0 is a real object, so -1 stands for none. Leaving from object 3 calls mouseOver(-1,
    // 3, 0) and then stores -1; a second leave finds nothing to take back.
    if (context_.hoveredObject >= 0)
        actions_->mouseOver(-1, context_.hoveredObject, 0);
    context_.hoveredObject = -1;
}

// Opens the bookmark name dialog for the current page, filled with the name the page already has,
// if any.
void FormMain::imageTagClick() {
    if (services_.bookmarks == nullptr)
        return;
    FormInputText box(*services_.bookmarks, services_.messages, this);
    box.setPageCode(context_.currentPageCode);
    const QString name = services_.bookmarks->getBookmarkName(context_.currentPageCode);
    if (!name.isEmpty())
        box.setBookmarkName(name);
    runDialog_(box);
    // Runs whatever the dialog returned, since its result is not looked at: the tag is read again
    // from the store and the bar then shows it.
    navigator_->checkTag();
    navigationBar_->sync();
}

// `CmdMovieGame_Click`: the movie game on the unit's film, in the product-line editions.
void FormMain::cmdMovieGameClick() {
    const core::AppState& s = core::appState();
    if (!core::isRelvanoEdition())
        return;
    // The path is optional: a unit without a film leaves the click without effect.
    if (const std::optional<QString> film =
            movieGamePath(services_.paths, s.edition.bookCode, s.book.unitCode))
        neighbours_.movies.showMovieGame(*film);
}

void FormMain::cmdShowTagsClick() {
    // The list dialog takes both services by reference, so it can be opened only when both are
    // present.
    if (services_.bookmarks == nullptr || services_.bookmarkListHost == nullptr)
        return;
    FormTagList list(*services_.bookmarks, services_.messages, *services_.bookmarkListHost, this);
    runDialog_(list);
}

void FormMain::paintEvent(QPaintEvent* event) {
    // The base class paints first, so what the frame draws is not covered by the window's picture.
    skins::PictureWidget::paintEvent(event);
    frame_->formPaint();
}

void FormMain::mousePressEvent(QMouseEvent* event) {
    frame_->formMouseDown(*event);
}

void FormMain::mouseReleaseEvent(QMouseEvent*) {
    frame_->formMouseUp();
}

// Reached for moves over the window itself; moves over the page surface arrive in
// pictureMainMouseMove, which makes the same preview call.
void FormMain::mouseMoveEvent(QMouseEvent*) {
    preview_->setPictureFarsi();
}

void FormMain::mouseDoubleClickEvent(QMouseEvent*) {
    frame_->formDblClick();
}

// While it is up, the page window owns the windows it opens: they stand above it, also when it
// fills the screen.
void FormMain::showEvent(QShowEvent* event) {
    skins::PictureWidget::showEvent(event);
    desktop::setMainWindow(this);
}

void FormMain::changeEvent(QEvent* event) {
    skins::PictureWidget::changeEvent(event);
    // Only a loaded window on screen: an activation that reaches the window after it was
    // unloaded must not bring it back without its skin.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
        context_.pageWindowPrepared) {
        // No value means the voice commands stay as they are; otherwise the window binds them
        // again and sets the words it got back.
        const std::optional<QString> words = frame_->formActivate(tabPageWords_);
        if (words) {
            neighbours_.voiceCommands.bindVoiceCommands(7, pageWindowVoiceBinding(*this));
            neighbours_.voiceCommands.setVoiceCommand(*words, 7, true);
        }
    }
}

void FormMain::closeEvent(QCloseEvent* event) {
    // Read before formUnload, which clears the flag. The start page hears of the closing only if a
    // book was loaded, so closing an already unloaded window does not report it again.
    const bool wasLoaded = context_.pageWindowPrepared;
    formUnload();
    event->accept();
    if (wasLoaded)
        neighbours_.startPage.pageWindowClosed();
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
    // Entering the unit box empties it for typing, and leaving it puts the current unit back, so a
    // number typed without Enter is dropped. Neither event is consumed: the box still needs them
    // for its own focus handling.
    if (watched == controls_.textUnitNumber) {
        if (event->type() == QEvent::FocusIn)
            controls_.textUnitNumber->clear();
        else if (event->type() == QEvent::FocusOut)
            controls_.textUnitNumber->setText(coursedata::currentUnitField(core::appState().book.unitCode));
    } else if (watched == controls_.imageTag && event->type() == QEvent::MouseButtonRelease) {
        // Returning true ends the release here, so the image does not handle it as well.
        imageTagClick();
        return true;
    }
    return skins::PictureWidget::eventFilter(watched, event);
}

}  // namespace player

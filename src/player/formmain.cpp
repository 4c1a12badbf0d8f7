#include "player/formmain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/book/lessonparts.h"
#include "coursedata/book/pagecode.h"
#include "coursedata/bookmarks/bookmarks.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "desktop/browser/webbrowser.h"
#include "platform/files/winpath.h"
#include "player/bookmarks/forminputtext.h"
#include "player/bookmarks/formtaglist.h"
#include "player/display/pagedisplay.h"
#include "player/display/pageloader.h"
#include "player/display/pagepreview.h"
#include "player/display/pagesurface.h"
#include "player/navigation/booknavigator.h"
#include "player/pagewindowservices.h"
#include "player/painter/pageobjectpainter.h"
#include "player/toolbar/toolbar.h"
#include "player/window/navigationbar.h"
#include "player/window/pagewindowstartup.h"
#include "player/window/windowframe.h"
#include "skins/button/button.h"
#include "skins/wheel/mousewheel.h"
#include "skins/windows/formroutines.h"

namespace player {
namespace {

// `Module1.DrawPageObject` onto the back buffer, with the switches of the moment: the two
// controls of the window the painter reads are "Info" and Check Answers.
PageCanvas::ObjectDrawer painterDrawer(const PageWindowControls& controls) {
    return [&controls](QImage& backBuffer, coursedata::PageObject& object, int) {
        PaintContext paint = paintContextFromAppState();
        paint.checkInfo = controls.checkInfo->isChecked();
        paint.checkAnswersDown = controls.checkCorrectAnswer->isButtonDown();
        PageObjectPainter(paint).drawPageObject(object, backBuffer);
    };
}

}  // namespace

FormMain::FormMain(FormMainServices services, QWidget* parent)
    : skins::PictureWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(std::move(services)) {
    setObjectName(QStringLiteral("FormMain"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    setMouseTracking(true);
    resize(PageWindowControls::SmallWindow);
    controls_.build(*this);

    loader_ = std::make_unique<PageLoader>(services_.paths);
    objectFiles_ = std::make_unique<coursedata::PageObjectFiles>(services_.paths);
    navigator_ = std::make_unique<BookNavigator>(context_, static_cast<NavigatorHost&>(*this));
    display_ = std::make_unique<PageDisplay>(controls_, context_, *loader_, *objectFiles_, services_.settings,
                                             services_.messages);
    display_->setObjectDrawer(painterDrawer(controls_));
    navigationBar_ = std::make_unique<NavigationBar>(controls_, *navigator_, context_, services_.paths);
    frame_ = std::make_unique<WindowFrame>(*this, controls_, context_);
    frame_->setWaveOutVolume(services_.waveOutVolume);
    preview_ = std::make_unique<PagePreview>(controls_, context_, *loader_, services_.settings);
    runDialog_ = [](QDialog& dialog) { return dialog.exec(); };
    wireControls();
    toolBar_ = std::make_unique<ToolBar>(
        *this, ToolBarServices{services_.settings, services_.messages, services_.paths, services_.dialogs,
                               [this] { storeOpenEditBox(); }});
    toolBar_->connectControls();
}

FormMain::~FormMain() = default;

void FormMain::wireControls() {
    PageWindowControls& c = controls_;
    connect(navigationBar_.get(), &NavigationBar::tabClicked, this,
            [this](int i) { navigator_->cmdTabClick(i); });
    connect(navigationBar_.get(), &NavigationBar::pageClicked, this,
            [this](int i) { navigator_->cmdPageNumberClick(i); });
    connect(navigationBar_.get(), &NavigationBar::pageHovered, this,
            [this](int i) { preview_->cmdPageNumberHover(i, navigator_->pageCodeOf(i)); });
    connect(c.buttonUnitnavigator.at(0), &skins::Button::click, this,
            [this] { navigator_->buttonUnitnavigatorClick(0); });
    connect(c.buttonNavigate.at(0), &skins::Button::click, this,
            [this] { navigator_->buttonNavigateClick(0); });
    ensureUnitNavigator();
    connect(c.cmdPrev, &QPushButton::clicked, this, [this] { navigator_->cmdPrevClick(); });
    connect(c.cmdNext, &QPushButton::clicked, this, [this] { navigator_->cmdNextClick(); });
    connect(c.comboPageNumber, &QComboBox::activated, this,
            [this](int i) { navigator_->comboPageNumberClick(i); });
    connect(c.textUnitNumber, &QLineEdit::returnPressed, this,
            [this] { navigator_->textUnitNumberEnter(controls_.textUnitNumber->text()); });
    connect(c.textPageNumber, &QLineEdit::returnPressed, this,
            [this] { navigator_->textPageNumberEnter(controls_.textPageNumber->text()); });
    c.textUnitNumber->installEventFilter(this);
    c.imageTag->installEventFilter(this);
    connect(c.cmdShowTags, &QPushButton::clicked, this, &FormMain::cmdShowTagsClick);
    connect(c.webBrowser1, &desktop::WebBrowser::beforeNavigate, this,
            [this](const QString& url, bool& cancel) { cancel = navigator_->webBrowserBeforeNavigate(url); });
    connect(c.mouseWheel1, &skins::MouseWheel::mouseWheel, this,
            [this](int distance) { display_->mouseWheel(distance); });
    connect(c.pictureMain, &PageSurface::mouseMove, this, &FormMain::pictureMainMouseMove);
    connect(c.pictureMain, &PageSurface::mouseLeft, this, &FormMain::pictureMainMouseLeft);
    connect(c.pictureMain, &PageSurface::mouseDown, this, [this](int button, int shift, int x, int y) {
        if (actions_ != nullptr)
            actions_->mouseDown(button, shift, x + display_->hScrollValue(), y + display_->vScrollValue());
    });
    connect(c.pictureMain, &PageSurface::mouseUp, this, [this](int button, int shift, int x, int y) {
        if (actions_ != nullptr)
            actions_->mouseUp(button, shift, x + display_->hScrollValue(), y + display_->vScrollValue());
    });
    connect(c.timerWindowsMediaPlayer, &QTimer::timeout, this, [this] {
        if (audio_ != nullptr)
            audio_->mediaPlayerTick();
    });
}

// Elements 1 and 2 of the unit navigator and of the product-line history buttons, loaded as the
// skins load them (a skin that loads them itself finds them there).
void FormMain::ensureUnitNavigator() {
    const auto ensure = [this](ControlArray<skins::Button>& array, void (BookNavigator::*click)(int)) {
        for (int i = 1; i < 3; ++i) {
            if (array.at(i) != nullptr)
                continue;
            skins::Button* previous = array.at(i - 1);
            if (skins::Button* button = loadButtonElement(array, i); button && previous) {
                button->move(previous->x() + previous->width(), previous->y());
                button->setVisible(!previous->isHidden());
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
    ensureUnitNavigator();
    PageWindowStartup({*this, controls_, context_, *navigator_, *loader_, services_.settings, services_.paths,
                       skin_, audio_, startPage_})
        .formLoad();
    toolBar_->connectControls();
}

void FormMain::formUnload() {
    if (!context_.pageWindowPrepared)
        return;
    context_.pageWindowPrepared = false;
    context_.defaultPropValues.write(
        platform::resolvePath(coursedata::DefaultPropValues::filePath(services_.paths)));
    if (core::appState().modes.useSoundControl1 && audio_ != nullptr)
        audio_->closePageAudio();
    skins::releaseFormPictures(*this);
    navigationBar_->forgetElements();
    controls_.restoreDesign(*this);
    if (actions_ != nullptr)
        actions_->unloadMessagePopups();
    context_.helpLibraryHandle.reset();
    if (audio_ != nullptr)
        audio_->unloadSupportWindows();
    controls_.timerAnimation->stop();
    controls_.timerMoveAnimate->stop();
    controls_.timerMove->stop();
    controls_.timerEffectbutons->stop();
    controls_.timerWindowsMediaPlayer->stop();
}

void FormMain::loadglobalindex() {
    player::loadglobalindex(controls_, context_, *loader_);
}

void FormMain::setCurrentUnitLessonPartAndPage(const QString& pageCode, int hScrollValue, int vScrollValue,
                                               bool add2Stack) {
    navigator_->setCurrentUnitLessonPartAndPage(pageCode, hScrollValue, vScrollValue, add2Stack);
}

QString FormMain::getCaption(const QString& letter) const {
    return coursedata::getCaption(core::appState().book.lessonParts, letter);
}

qint16 FormMain::getTotalofPageNumbersByLessonLetter(const QString& letter, const QString& unitCode) const {
    return coursedata::getTotalofPageNumbersByLessonLetter(navigator_->pageNames(), letter, unitCode,
                                                           coursedata::PageCodeLayout::current());
}

void FormMain::setAudio(PageAudio* audio) {
    audio_ = audio;
    display_->setAudio(audio);
}

void FormMain::setObjectActions(PageObjectActions* actions) {
    actions_ = actions;
    display_->setObjectActions(actions);
}

void FormMain::setAnswerFileRules(coursedata::AnswerFileRules* rules) {
    auto files = std::make_unique<coursedata::PageObjectFiles>(services_.paths, rules);
    display_->setObjectFiles(*files);
    objectFiles_ = std::move(files);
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
    if (services_.ensureCourseDisc)
        services_.ensureCourseDisc(1);
}

void FormMain::showPage(const PageRequest& request) {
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
    if (actions_ != nullptr)
        actions_->storeOpenEditBox();
}

void FormMain::checkTextBoxAnswerCavFile() {
    if (actions_ != nullptr)
        actions_->checkTextBoxAnswerCavFile();
}

bool FormMain::contentEntryExists(const QString& name) {
    return coursedata::findContentEntry(services_.paths, name, QStringLiteral("index.COX"),
                                        QStringLiteral("Joined.COD"))
        .has_value();
}

QString FormMain::bookmarkName(const QString& pageCode) {
    return services_.bookmarks != nullptr ? services_.bookmarks->getBookmarkName(pageCode) : QString();
}

void FormMain::restartUnitAnimation() {
    frame_->restartUnitAnimation();
}

void FormMain::setTabPageWords(const QString& words) {
    tabPageWords_ = words;
    if (voice_ != nullptr)
        voice_->setVoiceCommand(frame_->voiceWords() + words, 7, true);
}

void FormMain::setOnlinePage() {
    display_->setOnlinePage();
}

// --- Events

void FormMain::pictureMainMouseMove(int button, int shift, int x, int y) {
    preview_->setPictureFarsi();
    if (actions_ != nullptr)
        actions_->mouseMove(button, shift, x + display_->hScrollValue(), y + display_->vScrollValue());
}

// The pointer left the page surface: the hover feedback is taken back at once.
void FormMain::pictureMainMouseLeft() {
    controls_.timerMoveAnimate->stop();
    if (context_.hoveredObject >= 0 && actions_ != nullptr)
        actions_->mouseOver(-1, context_.hoveredObject, 0);
    context_.hoveredObject = -1;
}

void FormMain::imageTagClick() {
    if (services_.bookmarks == nullptr)
        return;
    FormInputText box(*services_.bookmarks, services_.messages, this);
    box.setPageCode(context_.currentPageCode);
    const QString name = services_.bookmarks->getBookmarkName(context_.currentPageCode);
    if (!name.isEmpty())
        box.setBookmarkName(name);
    runDialog_(box);
    navigator_->checkTag();
    navigationBar_->sync();
}

void FormMain::cmdShowTagsClick() {
    if (services_.bookmarks == nullptr || services_.bookmarkListHost == nullptr)
        return;
    FormTagList list(*services_.bookmarks, services_.messages, *services_.bookmarkListHost, this);
    runDialog_(list);
}

void FormMain::paintEvent(QPaintEvent* event) {
    skins::PictureWidget::paintEvent(event);
    frame_->formPaint();
}

void FormMain::mousePressEvent(QMouseEvent* event) {
    frame_->formMouseDown(event->position().toPoint());
}

void FormMain::mouseReleaseEvent(QMouseEvent*) {
    frame_->formMouseUp();
}

void FormMain::mouseMoveEvent(QMouseEvent*) {
    preview_->setPictureFarsi();
}

void FormMain::mouseDoubleClickEvent(QMouseEvent*) {
    frame_->formDblClick();
}

void FormMain::changeEvent(QEvent* event) {
    skins::PictureWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        const std::optional<QString> words = frame_->formActivate(tabPageWords_);
        if (words && voice_ != nullptr)
            voice_->setVoiceCommand(*words, 7, true);
    }
}

void FormMain::closeEvent(QCloseEvent* event) {
    const bool wasLoaded = context_.pageWindowPrepared;
    formUnload();
    event->accept();
    if (wasLoaded && startPage_ != nullptr)
        startPage_->pageWindowClosed();
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controls_.textUnitNumber) {
        if (event->type() == QEvent::FocusIn)
            controls_.textUnitNumber->clear();
        else if (event->type() == QEvent::FocusOut)
            controls_.textUnitNumber->setText(coursedata::currentUnitField(core::appState().book.unitCode));
    } else if (watched == controls_.imageTag && event->type() == QEvent::MouseButtonRelease) {
        imageTagClick();
        return true;
    }
    return skins::PictureWidget::eventFilter(watched, event);
}

}  // namespace player

// FormSelectBook: construction, the controls the skin dresses, showing and unloading, and
// the dispatch of element presses to the launch action.
#include "launcher/startpage/formselectbook.h"

#include <QFont>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "core/state/appstate.h"
#include "coursedata/bookmarks/bookmarklist.h"
#include "desktop/windows/execmodal.h"
#include "launcher/allpacks/formpopup.h"
#include "launcher/launch/launchaction.h"
#include "launcher/logging.h"
#include "launcher/splash/formsplash.h"
#include "launcher/startpage/persiantypingbox.h"
#include "launcher/startpage/startpagedispatch.h"
#include "skins/button/button.h"
#include "skins/controls/controltimer.h"
#include "skins/windows/formroutines.h"
#include "skins/windows/windowdragger.h"

namespace launcher {

// engine_ is given *this while the window is still under construction, and allPacksMenus_ is built
// on engine_, so services_, engine_ and allPacksMenus_ must stay declared in that order.
FormSelectBook::FormSelectBook(core::SettingsStores& settings, const LaunchServices& services,
                               QWidget* parent)
    : skins::PictureWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      settings_(settings),
      services_(services),
      engine_(services_, *this),
      allPacksMenus_(engine_) {
    setObjectName(QStringLiteral("FormSelectBook"));

    // Created in stacking order: the background lowest, the picture buttons on top.
    pictureBackground_ = new skins::PictureWidget(this);
    pictureBackground_->setObjectName(QStringLiteral("PictureBackground"));
    pictureBackground_->installEventFilter(this);
    pictureVelmora_ = new skins::PictureWidget(this);
    pictureVelmora_->setObjectName(QStringLiteral("PictureVelmora"));
    shockwaveFlashStartPage_ = new skins::PictureWidget(this);
    shockwaveFlashStartPage_->setObjectName(QStringLiteral("ShockwaveFlashStartPage"));
    // The partner brand's page area: a plain, empty picture box over the page below the header.
    logoFrame_ = new skins::PictureWidget(this);
    logoFrame_->setObjectName(QStringLiteral("LogoFrame"));

    // Element 0 lasts as long as the window: unloadForm() keeps it and erases the others.
    makeElement(0);
    cmdEnglish_ = new skins::Button(this);
    cmdEnglish_->setObjectName(QStringLiteral("cmdEnglish"));
    connect(cmdEnglish_, &skins::Button::click, this,
            [this] { services_.neighbours.launcherWindows.showFormCDPath(); });
    cmdSettings_ = new skins::Button(this);
    cmdSettings_->setObjectName(QStringLiteral("CmdSettings"));
    connect(cmdSettings_, &skins::Button::click, this, [this] { cmdSettingsClick(); });
    // "Voice Command" shows the voice-command hub's window; the button is never shown.
    cmdVoiceCommand_ = new QPushButton(QStringLiteral("Voice Command"), this);
    cmdVoiceCommand_->setObjectName(QStringLiteral("CmdVoiceCommand"));
    cmdVoiceCommand_->hide();
    connect(cmdVoiceCommand_, &QPushButton::clicked, this,
            [this] { services_.neighbours.voiceCommands.showFormVoiceCommand(); });
    persianTyping_ = new PersianTypingBox(*this, services_.messages, services_.shaper);

    auto makeTimer = [this](const char* name, int interval, void (FormSelectBook::*tick)()) {
        auto* timer = new skins::ControlTimer(interval, this);
        timer->setObjectName(QString::fromLatin1(name));
        connect(timer, &skins::ControlTimer::timeout, this, tick);
        return timer;
    };
    // Any button drags; a maximised (full-screen) start page stays where it is.
    drag_ = new skins::WindowDragger(*this, Qt::AllButtons);
    timer1_ = makeTimer("Timer1", 0, &FormSelectBook::timer1Tick);
    timerVelmora_ = makeTimer("TimerVelmora", 50, &FormSelectBook::timerVelmoraTick);
    timerInternet_ = makeTimer("TimerInternet", 1000, &FormSelectBook::timerInternetTick);

    // Alt+F4 runs the edition's exit command (the window sees keys first).
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(altF4, &QShortcut::activated, this, [this] { closeRequest(); });

    resetToDesign();
}

FormSelectBook::~FormSelectBook() = default;

// A page that is already loaded is unloaded first, so its timers, drag and elements are gone
// before the reset and the new load. The window is shown only after formLoad() has run.
void FormSelectBook::showFormSelectBook() {
    if (loaded_)
        unloadForm();
    resetToDesign();
    formLoad();
    show();
    raise();
    activateWindow();
}

// Does not wait for the splash; what follows its closing runs in the callback made by
// openSplash().
void FormSelectBook::showFormSplash() {
    openSplash({});
    splash_->show();
    splash_->activateWindow();
}

FormSplash* FormSelectBook::splash() const {
    return splash_;
}

// Waits until the splash closes, when its callback ends `run`. That callback refers to the local
// `run`, so this function must not return while the splash can still close.
void FormSelectBook::showFormSplashModal() {
    desktop::ModalRun run;
    openSplash([&run] { run.end(); });
    run.exec(*splash_, {}, {});
}

// Creates and loads the splash but leaves showing it to the caller, since one caller shows it
// plainly and the other through a modal run. formLoad() already starts the timer that will close
// it.
void FormSelectBook::openSplash(const std::function<void()>& closed) {
    splash_ = new FormSplash(splashPulse_, [this, closed](bool showStartPage) {
        if (showStartPage) {
            // A start page already open (edition 22 opens both) is only brought forward.
            if (loaded_ && isVisible()) {
                raise();
                activateWindow();
            } else {
                showFormSelectBook();
            }
        }
        // Runs after the start page is up, so a modal caller resumes with the page already open.
        if (closed)
            closed();
    });
    splash_->formLoad();
}

void FormSelectBook::stopLogoAnimation() {
    timerVelmora_->setEnabled(false);
}

void FormSelectBook::minimize() {
    showMinimized();
}

void FormSelectBook::unloadForm() {
    // Stopped first, so that no tick reaches a window whose pictures and elements are being
    // released.
    for (skins::ControlTimer* timer : {timer1_, timerVelmora_, timerInternet_})
        timer->setEnabled(false);
    drag_->release();
    loadedPictures_.clear();
    // Hides the window and unloads the elements the skin created.
    skins::releaseFormPictures(*this);
    // The elements above 0 are unloaded by now, so their pointers must leave the map before
    // buttonPush() or loadElement() can hand one out. erase() returns the next entry, which is why
    // the loop header has no increment.
    for (auto it = buttonPush_.begin(); it != buttonPush_.end();)
        it = it->first == 0 ? std::next(it) : buttonPush_.erase(it);
    loaded_ = false;
}

// Edition and pack are read on each call, so a change in the program state counts from the next
// press. Null stands for three cases: no row, a row without an action, and an action name that is
// not found. Only the last is logged.
const LaunchAction* FormSelectBook::launchAction() const {
    const core::EditionSetup& e = core::appState().edition;
    const StartPageRow* row = findStartPageRow(e.editionId, e.packNumber);
    if (row == nullptr || row->launchAction.isEmpty())
        return nullptr;
    const LaunchAction* action = findLaunchAction(row->launchAction);
    if (action == nullptr)
        qCWarning(lcLauncher) << "The launch action" << row->launchAction << "is not available";
    return action;
}

// The edition's row decides the route: with launchShowsPopup set the press goes to the popup
// handling, otherwise to the engine with the row's launch action. With neither, the press does
// nothing.
void FormSelectBook::buttonPushClick(qint16 index) {
    const core::EditionSetup& e = core::appState().edition;
    const StartPageRow* row = findStartPageRow(e.editionId, e.packNumber);
    if (row != nullptr && row->launchShowsPopup) {
        buttonClickCorvelle3RelvanoAllPopup(index, true);
        return;
    }
    if (const LaunchAction* action = launchAction())
        engine_.press(*action, index);
}

// Built on first use and then kept, so a state set through it, as
// changeKestovanVideoTrainingEnable() does, is still there when a menu opens later.
FormPopUp& FormSelectBook::formPopUp() {
    if (!popUp_)
        popUp_ = std::make_unique<FormPopUp>(allPacksMenus_, settings_);
    return *popUp_;
}

void FormSelectBook::popupVoiceCommandMenu(contracts::VoiceCommandMenuChoices* choices, QPoint globalPoint) {
    FormPopUp& popUp = formPopUp();
    popUp.setVoiceCommandChoices(choices);
    popUp.popup(popUp.voiceCommandMenu(), globalPoint);
}

void FormSelectBook::changeKestovanVideoTrainingEnable(bool enable) {
    formPopUp().changeKestovanVideoTrainingEnable(enable);
}

// Sorts the elements into three groups: 0 to 3 choose a pack and open a part menu, 12 to 15 open a
// course menu, and other indexes go to a launch action. With `showPopup` false the state is still
// set but no menu opens; openBookmarkedBook() relies on this, as it makes the menu choice itself.
void FormSelectBook::buttonClickCorvelle3RelvanoAllPopup(qint16 index, bool showPopup) {
    skins::Button* element = buttonPush(index);
    if (index >= 0 && index <= 3) {
        // Elements 0 to 3 stand for packs 6 to 9; element 2, for example, sets chosenPack to 8.
        core::appState().chosenPack = static_cast<qint16>(6 + index);
        changeKestovanVideoTrainingEnable(true);
        if (showPopup && element != nullptr) {
            QMenu* menu = formPopUp().menuOfElement(index);
            // The point is worked out in window coordinates, from the element's place and the last
            // mouse position over an element, so it must be mapped to the screen.
            formPopUp().popup(*menu, mapToGlobal(partMenuPoint(element->pos(), buttonPushMouse_)));
        }
        return;
    }
    if (index >= 12 && index <= 15) {
        if (index == 15)
            changeKestovanVideoTrainingEnable(true);
        if (showPopup && element != nullptr) {
            QMenu* menu = formPopUp().menuOfElement(index);
            formPopUp().popup(*menu, mapToGlobal(courseMenuPoint(element->pos(), menu->sizeHint())));
        }
        return;
    }
    // Looked up by a fixed name and not through launchAction(), so the choice of action does not
    // depend on the edition's row.
    if (const LaunchAction* action = findLaunchAction(QStringLiteral("ButtonClickCorvelle3RelvanoAllPopup")))
        engine_.press(*action, index);
}

void FormSelectBook::closeRequest() {
    // Element 9 is not the exit in every edition (a book, the help movie, nothing): the
    // close runs the edition's own exit command.
    engine_.closeRequest(launchAction());
}

// Replays a bookmark as two steps: the button first, because it sets the pack, then the menu
// entry. For button 1 with Menu::Parts, chosenPack becomes 7 before partsClick() runs; Menu::None
// stops after the button.
void FormSelectBook::openBookmarkedBook(const coursedata::BookmarkLaunch& launch) {
    using Menu = coursedata::BookmarkLaunch::Menu;
    buttonClickCorvelle3RelvanoAllPopup(static_cast<qint16>(launch.button), false);
    switch (launch.menu) {
        case Menu::None: break;
        case Menu::Parts: allPacksMenus_.partsClick(launch.menuIndex); break;
        case Menu::Gorsewyn: allPacksMenus_.gorsewynClick(launch.menuIndex); break;
        case Menu::Alvastra: allPacksMenus_.alvastraClick(launch.menuIndex); break;
        case Menu::Wrenfold: allPacksMenus_.wrenfoldClick(launch.menuIndex); break;
        case Menu::Session: allPacksMenus_.sessionClick(launch.menuIndex); break;
    }
}

// Unlike stopLogoAnimation(), this also drops the 50 ms interval, so enabling the timer again does
// not bring the old pace back.
void FormSelectBook::switchOffLogoTimer() {
    timerVelmora_->setEnabled(false);
    timerVelmora_->setInterval(0);
}

void FormSelectBook::setWorkbook(const startpages::WorkbookStep& step) {
    timer1_->setEnabled(step.timerEnabled);
    if (step.timerInterval)
        timer1_->setInterval(*step.timerInterval);
    pictureVelmora_->move(step.position);
    // AutoSize: the box takes its picture's size; without one it keeps its own.
    if (!pictureVelmora_->picture().isNull())
        pictureVelmora_->resize(pictureVelmora_->picture().size());
    pictureVelmora_->setVisible(step.visible);
}

void FormSelectBook::cmdSettingsClick() {
    services_.neighbours.learners.showFormSettings();
}

// Null for an index that is not loaded. find() leaves the map as it is, where operator[] would
// insert a null entry that elements() would then list.
skins::Button* FormSelectBook::buttonPush(int index) const {
    const auto it = buttonPush_.find(index);
    return it == buttonPush_.end() ? nullptr : it->second;
}

// StartPageSurface.

void FormSelectBook::setWindowPicture(const QImage& picture) {
    setPicture(picture);
}

// A null picture has size 0 by 0, so setting one also resizes the background box to that.
void FormSelectBook::setBackgroundPicture(const QImage& picture) {
    pictureBackground_->setPicture(picture);
    pictureBackground_->resize(picture.size());
}

void FormSelectBook::sizeWindowToPicture() {
    if (!picture().isNull())
        resize(picture().size());
}

void FormSelectBook::resizeWindow(QSize size) {
    resize(size);
}

skins::Button& FormSelectBook::loadElement(int index) {
    if (skins::Button* existing = buttonPush(index))
        return *existing;
    return *makeElement(index);
}

QList<skins::Button*> FormSelectBook::elements() const {
    QList<skins::Button*> list;
    for (const auto& [index, button] : buttonPush_)
        list.append(button);
    return list;
}

// The index must be free: a second call for it would replace the map entry while the old button
// stayed a child of the window. loadElement() checks this first.
skins::Button* FormSelectBook::makeElement(int index) {
    auto* button = new skins::Button(this);
    button->setObjectName(QStringLiteral("ButtonPush%1").arg(index));
    button->setArrayIndex(index);
    // A new element takes element 0's design: 2 by 2 pixels, Arial 8.25.
    button->setFixedSize(2, 2);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    button->setFont(font);
    if (index > 0)
        button->hide();
    connect(button, &skins::Button::click, this,
            [this, index] { buttonPushClick(static_cast<qint16>(index)); });
    // The elements share one point, so buttonPushMouse_ holds the position within whichever
    // element the mouse last moved over, ready for partMenuPoint().
    connect(
        button, &skins::Button::mouseMove, this,
        [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { buttonPushMouse_ = QPoint(x, y); });
    buttonPush_[index] = button;
    return button;
}

}  // namespace launcher

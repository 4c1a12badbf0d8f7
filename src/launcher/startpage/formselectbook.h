#pragma once
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <map>

#include "contracts/startpage.h"
#include "core/startup/launcherservice.h"
#include "launcher/allpacks/allpacksmenus.h"
#include "launcher/launch/launchengine.h"
#include "launcher/launch/startpagecontrol.h"
#include "launcher/splash/splashpulse.h"
#include "skins/windows/picturewidget.h"
#include "startpages/skinengine.h"

class QPushButton;

namespace contracts {
class VoiceCommandMenuChoices;
}
namespace core {
class SettingsStores;
}
namespace skins {
class Button;
class ControlTimer;
class WindowDragger;
}  // namespace skins

namespace launcher {

class FormPopUp;
class FormSplash;
class PersianTypingBox;
struct StartPageRow;

// `FormSelectBook`, the edition start page: the first window of the program. Its load
// dresses it with the edition's skin, adds the row's extras and picks the window mode; its
// picture buttons (`ButtonPush`) run the edition's launch action. It has no title bar and is
// dragged with the mouse. The window object lives for the whole run: "unloading" hides it
// and drops what the load made, and showing it again loads it anew, while the once-a-run
// flags keep their values.
// The row of the edition is startpagedispatch.h's, the launch actions LaunchEngine's and the all-
// packs menus AllPacksMenus'; the window dresses itself and hands its buttons to them.
class FormSelectBook : public skins::PictureWidget,
                       public core::LauncherService,
                       public contracts::StartPage,
                       public StartPageControl,
                       private startpages::StartPageSurface {
    Q_OBJECT
public:
    FormSelectBook(core::SettingsStores& settings, const LaunchServices& services, QWidget* parent = nullptr);
    ~FormSelectBook() override;

    // Loads the start page anew (skin, extras, window mode, caption) and shows it.
    void showFormSelectBook() override;
    // `FormSplash`, modeless: as it closes it opens the start page (outside the product-line
    // packs).
    void showFormSplash() override;
    // `FormSplash`, modal: returns once it has closed; events go on being handled meanwhile.
    void showFormSplashModal() override;
    // The splash while it is open.
    FormSplash* splash() const;

    // StartPageControl, for the launch actions and the page window.
    void stopLogoAnimation() override;
    void minimize() override;
    void unloadForm() override;
    bool isLoaded() const { return loaded_; }

    // The start page as the page window reaches it.
    void loadFormPopUp() override { formPopUp(); }
    void unloadFormSelectBook() override { unloadForm(); }
    void pageWindowClosed() override { showFormSelectBook(); }
    // The bookmark list's go-to: the bookmark's element prepared without its menu, then the
    // book's menu entry run. A book the all-packs page does not hold prepares element 0 and
    // runs no entry.
    void openBookmarkedBook(const coursedata::BookmarkLaunch& launch) override;

    // `FormPopUp`, made the first time it is needed and kept for the run.
    FormPopUp& formPopUp();
    // Pops its "VoiceCommand" menu at the global point, whose choices go to `choices`.
    void popupVoiceCommandMenu(contracts::VoiceCommandMenuChoices* choices, QPoint globalPoint);
    // The all-packs page's launch action: a Corvelle book (0 to 3) chooses its pack and pops
    // the part menu at the pointer; a course element (12 to 15) pops its menu at its top left;
    // the others run layout B. With `showPopup` False the elements only prepare.
    void buttonClickCorvelle3RelvanoAllPopup(qint16 index, bool showPopup);
    void changeKestovanVideoTrainingEnable(bool enable);
    // What the grammar-program element of the partner packs runs.
    void setGrammarProgram(std::function<void()> start) { engine_.setGrammarProgram(std::move(start)); }

    // `ButtonPush_Click`: the launch action of the dispatch row with the element's index.
    void buttonPushClick(qint16 index);
    // A close request (Alt+F4 or the window manager's close): the edition's exit command.
    void closeRequest();
    // `CmdSettings_Click`: the settings dialog.
    void cmdSettingsClick();

    // The words the start page registers while voice commands are on, and its form id.
    static constexpr int VoiceFormId = 1;
    static constexpr const char* VoiceWords =
        "Part One/Part Two/Part Three/Part Four/About Us/Help/Website/Products/minimize/maximize/Select User/"
        "Calendar/Settings/Close Window/Exit Window/Exit/Close/";

    // The controls.
    skins::Button* buttonPush(int index) const;
    QList<skins::Button*> buttonPushElements() const { return elements(); }
    skins::PictureWidget& pictureBackground() const { return *pictureBackground_; }
    skins::PictureWidget& pictureVelmora() const { return *pictureVelmora_; }
    skins::PictureWidget& logoFrame() const { return *logoFrame_; }
    skins::Button& cmdEnglish() const { return *cmdEnglish_; }
    skins::Button& cmdSettings() const { return *cmdSettings_; }
    // `Text1` and `Command1`: the Persian typing test of edition 22's design mode.
    PersianTypingBox& persianTypingBox() const { return *persianTyping_; }
    // The pointer position of the last mouse move over an element (the all-packs popups).
    QPoint buttonPushMouse() const { return buttonPushMouse_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // StartPageSurface, for the skin.
    void setWindowPicture(const QImage& picture) override;
    void setBackgroundPicture(const QImage& picture) override;
    void sizeWindowToPicture() override;
    void resizeWindow(QSize size) override;
    skins::Button& loadElement(int index) override;
    QList<skins::Button*> elements() const override;
    skins::Button& settingsButton() override { return *cmdSettings_; }
    void switchOffLogoTimer() override;
    void setWorkbook(const startpages::WorkbookStep& step) override;

    // The launch action of the dispatch row; none where the row has none or it is not built.
    const LaunchAction* launchAction() const;

    // The load (formselectbookload.cpp).
    void formLoad();
    void resetToDesign();
    void applyEnglishRule(const StartPageRow& row);
    void applyExtrasAfterSkin(const StartPageRow& row);
    skins::Button* makeElement(int index);

    // Events and timers (formselectbookevents.cpp).
    void formActivate();
    void registerVoiceWords();
    // Ctrl+Alt with the left button on the window shows the credit line.
    void showCreditLine(const QMouseEvent& press);
    void timer1Tick();
    void timerVelmoraTick();
    void timerInternetTick();
    // A picture of the edition's resource library, read once per load: the timers show the
    // same few pictures many times a second.
    QImage resourcePicture(const QString& name);

    core::SettingsStores& settings_;
    LaunchServices services_;
    LaunchEngine engine_;
    AllPacksMenus allPacksMenus_;
    std::unique_ptr<FormPopUp> popUp_;

    // Makes and loads the splash, not yet shown; `closed` runs once it has closed.
    void openSplash(const std::function<void()>& closed);

    skins::PictureWidget* pictureBackground_;
    skins::PictureWidget* pictureVelmora_;
    skins::PictureWidget* logoFrame_;  // where the logo animation paints its frames
    skins::PictureWidget* shockwaveFlashStartPage_;
    std::map<int, skins::Button*> buttonPush_;
    skins::Button* cmdEnglish_;
    skins::Button* cmdSettings_;
    QPushButton* cmdVoiceCommand_;
    PersianTypingBox* persianTyping_;
    skins::WindowDragger* drag_;  // its timer "TimerMove"
    skins::ControlTimer* timer1_;
    skins::ControlTimer* timerVelmora_;
    skins::ControlTimer* timerInternet_;

    bool loaded_ = false;
    bool windowedMode_ = false;  // this load's window mode: "OptionBlackBack" True
    QPoint buttonPushMouse_;
    QHash<QString, QImage> loadedPictures_;  // emptied when the page unloads
    // Kept for the run, across loads.
    bool tutorialAsked_ = false;
    qint16 logoFrameIndex_ = 0;
    bool internetDone_ = false;
    SplashPulse splashPulse_;
    QPointer<FormSplash> splash_;
};

}  // namespace launcher

#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "player/display/pagecanvas.h"
#include "player/navigation/navigatorhost.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/transitions/transitionrandom.h"
#include "skins/windows/picturewidget.h"

class QDialog;

namespace core {
class CommonDialogs;
class MessageBoxes;
class PathManager;
class SettingsStores;
}  // namespace core
namespace coursedata {
class AnswerFileRules;
class Bookmarks;
class PageObjectFiles;
class WaveOutVolume;
}  // namespace coursedata

namespace player {

class BookNavigator;
class BookmarkListHost;
class DictionaryLink;
class LearnerLink;
class MovieLink;
class NavigationBar;
class PageAudio;
class PageDisplay;
class PageLoader;
class PageObjectActions;
class PagePreview;
class PageWindowSkin;
class ToolBar;
class StartPageLink;
class VoiceCommandLink;
class WindowFrame;

// The services the page window is built on.
struct FormMainServices {
    FormMainServices(core::PathManager& pathManager, core::SettingsStores& settingsStores,
                     core::MessageBoxes& messageBoxes)
        : paths(pathManager), settings(settingsStores), messages(messageBoxes) {}

    core::PathManager& paths;
    core::SettingsStores& settings;
    core::MessageBoxes& messages;
    // `Module1.EnsureCourseDisc`(style); empty: the course data is always there.
    std::function<int(int style)> ensureCourseDisc;
    coursedata::Bookmarks* bookmarks = nullptr;                // the bookmark icon, name box and list
    BookmarkListHost* bookmarkListHost = nullptr;              // the bookmark list's go-to
    const coursedata::WaveOutVolume* waveOutVolume = nullptr;  // the volume bar
    core::CommonDialogs* dialogs = nullptr;                    // the print dialog
};

// `FormMain`, the page window: one page of the chosen book at a time, with the lesson-part
// tabs, page buttons, unit navigator and history around it. The window wires its parts: the
// navigation model (BookNavigator), the page display (PageDisplay over the back buffer and the
// page surface), the page loader, the page preview, the frame and the start-up; it keeps no
// logic of its own beyond handing events to them.
class FormMain : public skins::PictureWidget, private NavigatorHost {
    Q_OBJECT
public:
    explicit FormMain(FormMainServices services, QWidget* parent = nullptr);
    ~FormMain() override;

    // The entry of the launch actions: after a book button has filled the book layout (and set
    // `CurrentLessonPart` and `CurrentPage` to 1), the window loads for that book, opens its
    // first page and shows itself.
    void showForCurrentBook();

    // `FormMain.Form_Load`; a second run while the window is prepared (the bookmark list's go-to)
    // opens no page (the caller opens its page next).
    void formLoad();
    // `FormMain.Form_Unload`, also when the window is closed.
    void formUnload();

    // `FormMain.loadglobalindex`: the book's picture index into memory (learner mode).
    void loadglobalindex();

    // `FormMain.SetCurrentUnitLessonPartAndPage`: the entry of links, bookmarks and launchers.
    void setCurrentUnitLessonPartAndPage(const QString& pageCode, int hScrollValue, int vScrollValue,
                                         bool add2Stack);

    // Look-ups of the progress windows and the bookmark list.
    QString getCaption(const QString& letter) const;
    qint16 getTotalofPageNumbersByLessonLetter(const QString& letter, const QString& unitCode) const;

    // Parts for the later parts of the page window (audio, object actions, skins, tool bar).
    PageWindowControls& controls() { return controls_; }
    PageContext& context() { return context_; }
    BookNavigator& navigator() { return *navigator_; }
    PageDisplay& display() { return *display_; }
    WindowFrame& frame() { return *frame_; }
    PagePreview& preview() { return *preview_; }
    ToolBar& toolBar() { return *toolBar_; }

    // The neighbours; none of them is required.
    void setSkin(PageWindowSkin* skin) { skin_ = skin; }
    void setAudio(PageAudio* audio);
    void setStartPageLink(StartPageLink* link) { startPage_ = link; }
    void setVoiceCommandLink(VoiceCommandLink* link) { voice_ = link; }
    void setDictionaryLink(DictionaryLink* link) { dictionary_ = link; }
    void setMovieLink(MovieLink* link) { movies_ = link; }
    void setLearnerLink(LearnerLink* link) { learners_ = link; }
    DictionaryLink* dictionaryLink() const { return dictionary_; }
    MovieLink* movieLink() const { return movies_; }
    LearnerLink* learnerLink() const { return learners_; }
    VoiceCommandLink* voiceCommandLink() const { return voice_; }
    PageAudio* audio() const { return audio_; }
    void setObjectActions(PageObjectActions* actions);
    void setAnswerFileRules(coursedata::AnswerFileRules* rules);
    // Draws the page objects; the page object painter by default.
    void setObjectDrawer(PageCanvas::ObjectDrawer drawer);
    // Transitions: the pause after each step (50 ms) and the effect numbers (tests fix them).
    void setTransitionDelay(int delayMs);
    void setRandomSource(skins::RandomSource random);
    // Runs a modal dialog of the window (exec by default; tests answer them).
    void setDialogRunner(std::function<int(QDialog&)> runner) { runDialog_ = std::move(runner); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // NavigatorHost
    void ensureCourseDisc() override;
    void showPage(const PageRequest& request) override;
    void finishPage(const PageRequest& request) override;
    void setScrollValues(int hScroll, int vScroll) override;
    void navigationChanged() override;
    void storeOpenEditBox() override;
    void checkTextBoxAnswerCavFile() override;
    bool contentEntryExists(const QString& name) override;
    QString bookmarkName(const QString& pageCode) override;
    void restartUnitAnimation() override;
    void setTabPageWords(const QString& words) override;
    void setOnlinePage() override;

    void wireControls();
    void ensureUnitNavigator();
    void imageTagClick();
    void cmdShowTagsClick();
    void pictureMainMouseMove(int button, int shift, int x, int y);
    void pictureMainMouseLeft();

    FormMainServices services_;
    PageWindowControls controls_;
    PageContext context_;
    std::unique_ptr<PageLoader> loader_;
    std::unique_ptr<coursedata::PageObjectFiles> objectFiles_;
    std::unique_ptr<BookNavigator> navigator_;
    std::unique_ptr<PageDisplay> display_;
    std::unique_ptr<NavigationBar> navigationBar_;
    std::unique_ptr<WindowFrame> frame_;
    std::unique_ptr<PagePreview> preview_;
    std::unique_ptr<ToolBar> toolBar_;
    PageWindowSkin* skin_ = nullptr;
    PageAudio* audio_ = nullptr;
    StartPageLink* startPage_ = nullptr;
    VoiceCommandLink* voice_ = nullptr;
    DictionaryLink* dictionary_ = nullptr;
    MovieLink* movies_ = nullptr;
    LearnerLink* learners_ = nullptr;
    PageObjectActions* actions_ = nullptr;
    std::function<int(QDialog&)> runDialog_;
    QString tabPageWords_;
};

}  // namespace player

#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "contracts/neighbours.h"
#include "player/display/pagecanvas.h"
#include "player/formmainservices.h"
#include "player/navigation/navigatorhost.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/transitions/transitionrandom.h"
#include "skins/windows/picturewidget.h"

class QDialog;

namespace player {

class BookNavigator;
class EditorRoom;
class CavFileRules;
class FormMain;
class NavigationBar;
class PageAudio;
class PageDisplay;
class PageLoader;
class PageObjectActions;
class PagePreview;
class PageWindowSkin;
class ToolBar;
class WindowFrame;
enum class PageWindowKey;

// `FormMain`, the page window: one page of the chosen book at a time, with the lesson-part
// tabs, page buttons, unit navigator and history around it. The window wires its parts: the
// navigation model (BookNavigator), the page display (PageDisplay over the back buffer and the
// page surface), the page loader, the page preview, the frame and the start-up; it keeps no
// logic of its own beyond handing events to them.
class FormMain : public skins::PictureWidget, private NavigatorHost {
    Q_OBJECT
public:
    // `neighbours`: the windows of the other subsystems the page window opens.
    FormMain(FormMainServices services, const contracts::Neighbours& neighbours, QWidget* parent = nullptr);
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

    // The window's parts, for one another and for tests.
    const FormMainServices& services() const { return services_; }
    const contracts::Neighbours& neighbours() const { return neighbours_; }
    PageWindowControls& controls() { return controls_; }
    PageContext& context() { return context_; }
    BookNavigator& navigator() { return *navigator_; }
    PageDisplay& display() { return *display_; }
    WindowFrame& frame() { return *frame_; }
    PagePreview& preview() { return *preview_; }
    ToolBar& toolBar() { return *toolBar_; }
    PageAudio& audio() { return *audio_; }
    PageObjectActions& objectActions() { return *actions_; }
    EditorRoom& editorRoom() { return *editorRoom_; }

    // Switches design mode while the window is open: from now on the page editor sees the page's
    // gestures and keys first and draws its overlay, or no longer does.
    void setDesignMode(bool on);
    // The page's objects, their files and their changes.
    coursedata::PageDocument& document() { return context_.document; }
    // Draws the page objects; the page object painter by default.
    void setObjectDrawer(PageCanvas::ObjectDrawer drawer);
    // Transitions: the pause after each step (50 ms) and the effect numbers (tests fix them).
    void setTransitionDelay(int delayMs);
    void setRandomSource(skins::RandomSource random);
    // Runs a modal dialog of the window (exec by default; tests answer them).
    void setDialogRunner(std::function<int(QDialog&)> runner) { runDialog_ = std::move(runner); }
    int runDialog(QDialog& dialog) { return runDialog_(dialog); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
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
    void wireKeys();
    // `FormMain.Form_KeyDown`: the page audio's and the window's keys, then the editor's in
    // design mode; true when one of them acted on the key.
    bool formKeyDown(int keyCode, Qt::KeyboardModifiers modifiers);
    bool runWindowKey(PageWindowKey key);
    // Whether a control of the window handles its keys itself (see PageKeyPreview).
    bool keepsOwnKeys(const QWidget& control) const;
    void wirePageSurface();
    void buildParts();
    void ensureUnitNavigator();
    void imageTagClick();
    void cmdShowTagsClick();
    void cmdMovieGameClick();
    void pictureMainMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void pictureMainMouseLeft();

    FormMainServices services_;
    contracts::Neighbours neighbours_;
    PageWindowControls controls_;
    std::unique_ptr<CavFileRules> cavRules_;  // the answer-file rules the page's files are read with
    PageContext context_;
    std::unique_ptr<PageLoader> loader_;
    std::unique_ptr<BookNavigator> navigator_;
    std::unique_ptr<PageDisplay> display_;
    std::unique_ptr<NavigationBar> navigationBar_;
    std::unique_ptr<WindowFrame> frame_;
    std::unique_ptr<PagePreview> preview_;
    std::unique_ptr<ToolBar> toolBar_;
    std::unique_ptr<PageWindowSkin> skin_;
    std::unique_ptr<PageAudio> audio_;
    std::unique_ptr<EditorRoom> editorRoom_;  // the page editor's host, input chain and overlay
    std::unique_ptr<PageObjectActions> actions_;
    std::function<int(QDialog&)> runDialog_;
    QString tabPageWords_;
};

}  // namespace player

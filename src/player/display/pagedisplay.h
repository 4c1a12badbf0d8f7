#pragma once
#include <QObject>
#include <functional>
#include <memory>

#include "contracts/pageview.h"
#include "player/audio/scriptlineview.h"
#include "player/display/pagecanvas.h"
#include "player/display/pagerepaint.h"
#include "skins/transitions/transitionrandom.h"

namespace core {
class MessageBoxes;
class SettingsStores;
}  // namespace core
namespace coursedata {
class PageObjectFiles;
}

namespace player {

class PageAudio;
class PageLoader;
class PageObjectActions;
struct PageContext;
struct PageRequest;
struct PageWindowControls;

// Puts a page on the screen (the display steps of `FormMain.SetPagebutton`) and keeps the page
// surface in step with the back buffer: objects, picture or HTML page, transition, scroll
// ranges, translate button, repaints, scrolling by bars and wheel, and the online page. It keeps
// the dialogue lines a playing script lit (ScriptLineView) and paints them at every repaint. The
// page editor sees the page through it (contracts::PageView).
class PageDisplay : public QObject, public ScriptLineView, public contracts::PageView, public PageRepaint {
    Q_OBJECT
public:
    // The surface follows the changes of the page's objects: each is repainted at once.
    PageDisplay(PageWindowControls& controls, PageContext& context, PageLoader& loader,
                core::SettingsStores& settings, core::MessageBoxes& messages, QObject* parent = nullptr);
    ~PageDisplay() override;

    void setAudio(PageAudio* audio) { audio_ = audio; }
    void setObjectActions(PageObjectActions* actions) { actions_ = actions; }
    // How the page window runs the editor's modal dialogs.
    void setDialogRunner(std::function<int(QDialog&)> runner) { runDialog_ = std::move(runner); }
    void setObjectDrawer(PageCanvas::ObjectDrawer drawer) { drawer_ = std::move(drawer); }
    // The transition's pause after each step (50 ms) and its effect numbers.
    void setTransitionDelay(int delayMs) { transitionDelayMs_ = delayMs; }
    void setRandomSource(skins::RandomSource random) { random_ = std::move(random); }

    // The showing part of `FormMain.SetPagebutton`: the page's objects, its picture or HTML page
    // and the transition onto the page surface.
    void showPage(const PageRequest& request);
    // The end of `FormMain.SetPagebutton`: the scroll ranges, both scroll values 0, the translate
    // button and the repaint of the page with its objects.
    void finishPage(const PageRequest& request);
    // The page's scroll values (each bar raises its change).
    void setScrollValues(int hScroll, int vScroll);

    // `FormMain.PrintObjects2PictureBox` draws the back buffer; showBackBuffer shows it on the
    // surface (the old program's `BitbltPicture`); a repaint is both.
    void printObjects2PictureBox() override;
    void showBackBuffer() override;
    void repaintPage() override;
    QImage& pictureTemp() override { return canvas_.pictureTemp(); }
    // The back buffer shown again in the rectangles of these dialogue-line objects.
    void showBackBufferParts(const std::vector<int>& objectNumbers);
    // `FormMain.TransitionBlt`: the back buffer onto the surface with a random effect, unless
    // the setting "Transition" is True. The effect played last (0 none).
    void transitionBlt();
    int lastTransitionEffect() const { return lastEffect_; }
    // `FormMain.SetOnlinePage`: the online page in place of the page.
    void setOnlinePage();
    // `FormMain.MouseDown` / `FormMain.MouseUp`(old, index): the clicked object drawn in its
    // pressed look (PicDown in place of PicID) straight onto the page surface; the back buffer
    // keeps the normal look, so the next copy of the visible part shows it again.
    void mouseDown(int oldIndex, int index);
    void showPressedLook(int index) override { mouseDown(-1, index); }
    void mouseUp(int oldIndex, int index);

    // `FormMain.DisableCorrectanswer`.
    void disableCorrectAnswer() override;
    // `FormMain.IsThereisAnyTranslation`.
    bool isThereisAnyTranslation() const;
    // The mouse wheel over the window: one step up (1) or down (-1).
    void mouseWheel(int distance);

    PageCanvas& canvas() { return canvas_; }
    const PageCanvas& canvas() const { return canvas_; }
    int hScrollValue() const;
    int vScrollValue() const;

    // Address of the online page of lesson part "O".
    static QString onlineTrainingAddress();

    // ScriptLineView (pagedisplaylines.cpp)
    QPoint scrollPosition() const override { return {hScrollValue(), vScrollValue()}; }
    int viewHeight() const override;
    int hScrollBarHeight() const override;
    void setVScrollValue(int value) override;
    void lightLines(const std::vector<int>& lines) override;
    void lightLine(int index, qint32 backColor) override;
    void clearLitLines() override;
    void eraseLines(const std::vector<int>& lines) override;
    void forgetLitLines() override { litLines_.clear(); }
    QPoint screenPoint(QPoint surfacePoint) const override;
    // The lines lit now, page order of their lighting.
    std::vector<int> litLines() const;

    // contracts::PageView (pagedisplayview.cpp; setVScrollValue above)
    contracts::ScrollBarState hScroll() const override;
    contracts::ScrollBarState vScroll() const override;
    void setHScrollValue(int value) override;
    QSize surfaceSize() const override;
    int backBufferWidth() const override;
    void setPointer(contracts::PagePointerShape shape) override;
    void repaint() override { repaintPage(); }
    void repaintWithMarks(const std::function<void(QImage&)>& draw) override;
    void markSurface(const std::function<void(QImage&)>& draw) override;
    void updateOverlay() override;
    void hoverOver(int index, Qt::KeyboardModifiers modifiers) override;
    int runDialog(QDialog& dialog) override { return runDialog_(dialog); }
    QRect windowFrame() const override;

private:
    void loadObjects(const QString& pageCode);
    void showDesignContent(const PageRequest& request);
    void showLearnerContent(const PageRequest& request);
    void showPicture(const QImage& picture);
    void showPictureControls();
    void placeBrowser();
    void setScrollRanges();
    void onScrollChange(bool vertical);
    void drawPressedLook(int index, bool withRolePlay, bool needPicDown);
    // A lit line and the colour it is marked in (`FormMain.FillAudioRect`'s backColor).
    struct LitLine {
        int index = -1;
        qint32 backColor = 0;
    };
    // Marks the line on the surface, with the outline round it.
    void markLine(const LitLine& line);
    void paintLitLines();

    PageWindowControls& controls_;
    PageContext& context_;
    PageLoader& loader_;
    core::SettingsStores& settings_;
    core::MessageBoxes& messages_;
    PageAudio* audio_ = nullptr;
    PageObjectActions* actions_ = nullptr;
    PageCanvas canvas_;
    QImage decodedPage_;  // the decode target of the next page: the pixels of the page before
    PageCanvas::ObjectDrawer drawer_;
    int transitionDelayMs_ = 50;
    skins::RandomSource random_;
    int lastEffect_ = 0;
    bool settingUpBars_ = false;
    std::vector<LitLine> litLines_;
    std::function<int(QDialog&)> runDialog_;
};

}  // namespace player

#pragma once
#include "contracts/editedpage.h"
#include "player/actions/clickwindow.h"
#include "player/actions/pagepointer.h"
#include "player/answers/answerwindow.h"

namespace player {

class FormMain;
class PageAnswers;
struct PageContext;
class PageHoverSurface;

// The page window as the object clicks, the answers, the pointer and the page editor see it:
// its navigation, its back buffer, its object files and the state of the page on show. (The
// hover feedback reaches the surface and the meaning labels through PageHoverSurface.)
class PageWindowAdapter : public ClickWindow,
                          public AnswerWindow,
                          public PagePointer::Host,
                          public contracts::EditedPage {
public:
    // `context` and `press`: the state of the page on show, which the editor edits in place.
    // `hover`: the meaning label that shows a word line's meaning.
    PageWindowAdapter(FormMain& window, PageContext& context, PressState& press, PageHoverSurface& hover);

    void setAnswers(PageAnswers* answers) { answers_ = answers; }

    // ClickWindow
    void setCurrentUnitLessonPartAndPage(const QString& pageCode, int hScroll, int vScroll,
                                         bool add2Stack) override;
    void setText1(const QString& text) override;
    void showMeaning(const QString& caption) override;
    void setHourglass(bool on) override;
    bool checkAnswersDown() const override;

    // AnswerWindow
    QString pageCode() const override;
    void drawPageObject(coursedata::PageObject& object, const QString& overlayText) override;
    void savePage() override;
    void reloadPageObjects() override;

    // PagePointer::Host
    PointerModes pointerModes() const override;
    void storeOpenEditBox() override;
    void setLinkCursor(bool overLink) override;
    void scriptLineRightPress(int index, core::ScriptLineRightPress offer, int x, int y) override;

    // contracts::EditedPage (pageCode, savePage, checkAnswersDown and storeOpenEditBox above)
    coursedata::PageDocument& document() override;
    coursedata::PageObject& currentObject() override;
    coursedata::DefaultPropValues& defaultPropValues() override;
    PressState& press() override { return press_; }

private:
    FormMain& window_;
    PageContext& context_;
    PressState& press_;
    PageHoverSurface& hover_;
    PageAnswers* answers_ = nullptr;
    bool hourglass_ = false;
};

}  // namespace player

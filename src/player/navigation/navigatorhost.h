#pragma once
#include <QString>

namespace player {

// What `FormMain.SetPagebutton` asks of the page display for one page.
struct PageRequest {
    int pageIndex = 0;      // aPageNumber: the index of the page button (-1 and beyond are possible)
    QString pageCode;       // the page's code: book, unit, tab letter, page number to PageDigits
    QString buttonTag;      // the page button's Tag: "jpg" or "htm" (the kind of a loose file)
    bool htmlPart = false;  // outside design mode: the lesson part's pages are HTML pages
};

// The page window as the navigation sees it: showing pages and the look-ups and hand-offs the
// navigation makes. Every call has a do-nothing default, so that a test host overrides only
// what it watches.
class NavigatorHost {
public:
    virtual ~NavigatorHost() = default;

    // `Module1.EnsureCourseDisc`(1): the book's disc is in a drive (or the hard-disk copy chosen).
    virtual void ensureCourseDisc() {}
    // The showing part of `FormMain.SetPagebutton`: the page's objects, its picture or HTML page
    // and the transition onto the page surface.
    virtual void showPage(const PageRequest& /*request*/) {}
    // The end of `FormMain.SetPagebutton`: the scroll ranges, both scroll values 0, the translate
    // button and the repaint of the page with its objects.
    virtual void finishPage(const PageRequest& /*request*/) {}
    // The scroll position the page is shown at.
    virtual void setScrollValues(int /*hScroll*/, int /*vScroll*/) {}
    // The tabs, page buttons, captions or pressed states changed: the window shows them now.
    virtual void navigationChanged() {}
    // Stores the page's open edit box into its fill-in object (when one is open).
    virtual void storeOpenEditBox() {}
    // `FormMain.CheckTextBoxAnswerCavFile`.
    virtual void checkTextBoxAnswerCavFile() {}
    // `Module1.FindContentEntry`(name, "index.COX") found the name.
    virtual bool contentEntryExists(const QString& /*name*/) { return false; }
    // `Module1.GetBookmarkName`: the page's bookmark name, "" when it has none.
    virtual QString bookmarkName(const QString& /*pageCode*/) { return {}; }
    // The unit animation starts again (`AnimationStep` 0, `TimerAnimation` on).
    virtual void restartUnitAnimation() {}
    // The words of the tabs and page buttons (`TabPageWords`), to be registered with the
    // voice-command hub behind the window's own words.
    virtual void setTabPageWords(const QString& /*words*/) {}
    // `FormMain.SetOnlinePage`: the online page in place of the page.
    virtual void setOnlinePage() {}
};

}  // namespace player

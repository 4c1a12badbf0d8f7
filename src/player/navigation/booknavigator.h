#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "coursedata/book/pagecode.h"
#include "player/navigation/navigatorhost.h"

namespace player {

struct PageContext;

// The page window's way through a book, without the window: which lesson parts a unit has
// (the tabs), which pages a lesson part has (the page buttons), which tab and page are
// pressed, the unit caption, the Check Answers and bookmark states, and every move the
// learner can make (page buttons, tabs, unit navigator, history, typed numbers, HTML links).
// It reads and writes the book position in the program-wide BookLayout (`UnitCode`,
// `CurrentLessonPart`, `CurrentPage`) and the page window's state in the PageContext; what
// shows a page is the host's.
class BookNavigator {
public:
    // One lesson-part tab: `CmdTab` element i.
    struct Tab {
        QString caption;  // the lesson part's Caption
        QString tag;      // its Letter
        bool operator==(const Tab&) const = default;
    };
    // One page-number button: `CmdPageNumber` element i.
    struct PageButton {
        QString caption;  // position + 1: "1", "2" ...
        QString toolTip;  // "Page " and the same number
        QString tag;      // "jpg" or "htm"
        bool operator==(const PageButton&) const = default;
    };
    // `ButtonNavigate` of the product-line style, as `FormMain.CheckNavigationButton` leaves it.
    struct HistoryButtons {
        bool forward = false;   // ButtonNavigate(0)
        bool unitPage = false;  // ButtonNavigate(1)
        bool back = false;      // ButtonNavigate(2)
    };

    BookNavigator(PageContext& context, NavigatorHost& host);

    // `FormMain.SetCurrentUnitLessonPartAndPage`: goes to the page a code names (anything after
    // the page field, such as ".jpg", is ignored) and shows it at the scroll position.
    void setCurrentUnitLessonPartAndPage(const QString& tag, int hScrollValue, int vScrollValue,
                                         bool add2Stack);
    // `FormMain.SetTabButton`: makes tab `index` the current lesson part and builds its page
    // buttons; shows no page.
    void setTabButton(int index);
    // `FormMain.SetPagebutton`: shows page button `index` of the current lesson part.
    void setPagebutton(int index, bool add2Stack);

    // The learner's moves.
    void cmdPageNumberClick(int index);        // a page button
    void cmdTabClick(int index);               // a lesson-part tab
    void buttonUnitnavigatorClick(int index);  // 0 previous unit, 1 unit page, 2 next unit
    void cmdPrevClick();                       // back in the history
    void cmdNextClick();                       // forward in the history
    void buttonNavigateClick(int index);       // 0 forward, 1 unit page, 2 back
    void comboPageNumberClick(int listIndex);
    // Enter in the unit number box; Enter in edition 22's page number box.
    void textUnitNumberEnter(const QString& boxText);
    void textPageNumberEnter(const QString& boxText);
    // `WebBrowser1_BeforeNavigate`: acts on "_Back" and "_GO" links; true when the link was the
    // page window's (the browser must not follow it).
    bool webBrowserBeforeNavigate(const QString& url);

    // `FormMain.GetNextUnit` / `GetPrevUnit` for the current unit.
    QString getNextUnit() const;
    QString getPrevUnit() const;

    // The page code of page button `index` of the current tab (`CurrentLessonPart`).
    QString pageCodeOf(int index) const;

    // The names of the book's pages: in design mode the author's loose files (`File1`), else
    // the trimmed names of the picture index.
    QStringList pageNames() const;

    // What the window shows.
    const std::vector<Tab>& tabs() const { return tabs_; }
    const Tab& templateTab() const { return templateTab_; }  // CmdTab(0), also without tabs
    QString tabTag(int index) const;
    const std::vector<PageButton>& pageButtons() const { return pageButtons_; }
    QStringList comboPageNumbers() const { return comboPageNumbers_; }  // design mode
    const QString& unitCaption() const { return unitCaption_; }         // Label1
    // The text the unit number box was last given; nothing when it was never set.
    const std::optional<QString>& unitNumberText() const { return unitNumberText_; }
    bool checkAnswersVisible() const { return checkAnswersVisible_; }
    // A tab of the book's lesson parts is selected (`SelectedTab` names one of them).
    bool lessonPartShown() const;
    bool bookmarked() const { return bookmarked_; }
    const HistoryButtons& historyButtons() const { return historyButtons_; }
    // Change counters: the tabs or page buttons were rebuilt.
    int tabsGeneration() const { return tabsGeneration_; }
    int pageButtonsGeneration() const { return pageButtonsGeneration_; }

    // `FormMain.CheckTag`, `FormMain.CheckNavigationButton` and the Check Answers test of the
    // current page.
    void checkTag();
    void checkNavigationButton();
    void updateCheckAnswers();

private:
    // `FormMain.SetTabButton` over names the caller has read already.
    void setTabButton(int index, const QStringList& names);
    bool isHtmlPart(const QString& tag) const;
    void openPage(const QString& pageCode);
    void updateUnitCaption();
    void updateVoiceWords();
    void unitNavigatorMove(bool forward);
    coursedata::PageCodeLayout layout() const;  // the current book's

    PageContext& context_;
    NavigatorHost& host_;

    std::vector<Tab> tabs_;
    Tab templateTab_;
    std::vector<PageButton> pageButtons_;
    PageButton templatePage_{QStringLiteral("1"), QString(), QStringLiteral("jpg")};
    QStringList comboPageNumbers_;
    QString unitCaption_;
    std::optional<QString> unitNumberText_;
    bool checkAnswersVisible_ = false;
    bool bookmarked_ = false;
    HistoryButtons historyButtons_;
    int tabsGeneration_ = 0;
    int pageButtonsGeneration_ = 0;
};

}  // namespace player

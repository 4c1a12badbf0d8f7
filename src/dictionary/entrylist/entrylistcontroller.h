#pragma once
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

#include "dictionary/entrylist/entrylistmodel.h"

namespace coursedata {
class ShortMeanings;
}

namespace dictionary {

class WordLookup;

// The list keys the dictionary window hands over.
enum class ListKey { Down, Up, PageDown, PageUp };

// What a change of the search box's text does besides moving the list.
struct SearchBoxChange {
    bool blankArticleView = false;   // a word the filter blocks: the view goes blank, nothing else moves
    std::optional<QString> meaning;  // the meaning label's new text; nothing: it keeps its text
};

// What opening a row shows.
struct OpenedRow {
    QString searchText;           // the row's text, written into the search box
    SearchBoxChange searchBox;    // what that writing does (the list stays where it is)
    std::optional<QString> page;  // the article or meaning page; nothing: the view keeps its page
};

// What following an article link shows.
struct FollowedLink {
    QString page;                    // the article page of the link
    std::optional<QString> meaning;  // the meaning label's new text: the short meaning of the
                                     // article's word; nothing: it keeps its text
};

// The short Persian meaning of a typed word, shaped for the label (Module1.GetShortMeaning).
using ShortMeaningSource = std::function<QString(const QString& word)>;
// The program's short meanings as that source.
ShortMeaningSource shortMeaningSource(const coursedata::ShortMeanings& meanings);

// The entry list of the dictionary window without the window: twelve rows over the whole
// entry-word file, moved by a scroll value from 0 to N - 12 (0 for files of fewer than twelve
// entries), by the search box, the list keys and the drag auto-scroll; opening a row looks
// the word up (English courses) or shows its Persian meaning (French course). The course and
// the content filter are the edition's (AppState) when the controller is made.
class EntryListController : public QObject {
    Q_OBJECT
public:
    static constexpr int VisibleRows = 12;
    static constexpr int AutoScrollIntervalMs = 25;

    // `shortMeaning` empty: the label is never changed.
    EntryListController(WordLookup& lookup, ShortMeaningSource shortMeaning, QObject* parent = nullptr);

    // The entry-word file of the course ("AHD4b.ind" or "Frdic.ind").
    QString entryWordFile() const;
    // SetIndexFile: the list over the word file at `pathText`, at its first entry.
    void setIndexFile(const QString& pathText);

    EntryListModel& model() { return model_; }
    qint64 scrollValue() const { return value_; }
    qint64 scrollMaximum() const;
    // c: the entry before row 0 (row r shows entry c + r + 1).
    qint64 firstEntry() const;
    int visibleRowCount() const;
    // FillListBox: the texts of the visible rows.
    QStringList rows() const;
    // -1: no row is selected.
    int selectedRow() const { return selectedRow_; }

    // The scroll bar's value, held within 0 .. scrollMaximum(); a change refills the rows and
    // leaves none selected.
    void setScrollValue(qint64 value);
    void selectRow(int row);

    // TextSearch_Change: the list moves to the typed text (the entry found, or the last one the
    // search probed, becomes row 0; an empty text goes to the top).
    SearchBoxChange searchTextChanged(const QString& text);
    // ListEntry_DblClick; nothing when no row is selected.
    std::optional<OpenedRow> openSelectedRow();
    // Enter in the search box opens row 0, whatever was typed.
    std::optional<OpenedRow> openFirstRow();
    // A click on an article link: its page, and the meaning label follows the article shown.
    FollowedLink followArticleLink(const QString& pageName, const QString& anchor);
    // GetFrenchMeaningbyIndex: the Persian meaning of the selected French row.
    QString frenchMeaningOfSelectedRow() const;

    // ListEntry_KeyDown with the list box's own movement inside the rows.
    void keyDown(ListKey key);

    // Auto-scroll while a button held on the list is dragged above or below it: one entry per
    // tick of a timer of AutoScrollIntervalMs.
    void pressOnList();
    void pointerOverList(int y, int listHeight);  // y from the list's top, in pixels
    void releaseOnList();
    void autoScrollTick();
    bool isAutoScrolling() const { return autoScroll_.isActive(); }

signals:
    void rowsChanged();
    void selectedRowChanged(int row);

private:
    int lastRow() const { return visibleRowCount() - 1; }
    void scrollAndSelect(qint64 value, int row);

    WordLookup& lookup_;
    ShortMeaningSource shortMeaning_;
    bool frenchCourse_;
    bool filterContent_;
    bool showsShortMeaning_;
    EntryListModel model_;
    qint64 value_ = 0;
    int selectedRow_ = -1;
    bool writingSearchBox_ = false;  // the controller writes the row's text into the search box
    bool buttonHeld_ = false;
    int pointerY_ = 0;
    int listHeight_ = 0;
    QTimer autoScroll_;
};

}  // namespace dictionary

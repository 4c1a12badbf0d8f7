/*
 * Keeps a twelve-row window over a word file and turns typing, keys, dragging and row opening into
 * a scroll value and a selected row. A row's entry is always worked out from these two, so they
 * must change together: a new scroll value drops the selection, and the row is selected
 * afterwards. Changes reach the view through rowsChanged and selectedRowChanged, while looked-up
 * pages and label texts are returned to the caller. Opening a row also runs the search-box
 * handling, with a flag that keeps the list still.
 */
#include "dictionary/entrylist/entrylistcontroller.h"

#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "coursedata/dictionaryfiles/indexedwordsearch.h"
#include "coursedata/dictionaryfiles/shortmeanings.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "dictionary/articles/articlepage.h"
#include "dictionary/lookup/contentfilter.h"
#include "dictionary/lookup/wordlookup.h"

namespace dictionary {

// The returned source refers to `meanings`, which must outlive it. The record number is required
// by the call but not passed on.
ShortMeaningSource shortMeaningSource(const coursedata::ShortMeanings& meanings) {
    return [&meanings](const QString& word) {
        qint32 record = 0;
        return meanings.getShortMeaning(word, record);
    };
}

// The edition settings are read once here, so a later change of edition does not reach this
// controller. model_ is built from filterContent_, which must therefore stay declared before it.
EntryListController::EntryListController(WordLookup& lookup, ShortMeaningSource shortMeaning, QObject* parent)
    : QObject(parent),
      lookup_(lookup),
      shortMeaning_(std::move(shortMeaning)),
      frenchCourse_(core::appState().edition.frenchCourse),
      filterContent_(core::appState().edition.filterContent),
      showsShortMeaning_(!core::currentEditionBehaviour().dictionaryWithoutShortMeaning),
      model_(filterContent_) {
    autoScroll_.setInterval(AutoScrollIntervalMs);
    connect(&autoScroll_, &QTimer::timeout, this, &EntryListController::autoScrollTick);
}

QString EntryListController::entryWordFile() const {
    return frenchCourse_ ? lookup_.files().frenchEntryWords : lookup_.files().englishEntryWords;
}

// rowsChanged is emitted even if the scroll value was 0 already, because the rows now come from
// another file. The dropped selection has no signal of its own.
void EntryListController::setIndexFile(const QString& pathText) {
    model_.setIndexFile(pathText);
    value_ = 0;
    selectedRow_ = -1;
    emit rowsChanged();
}

// The scroll range N - 12 and its position go below 0 for files of fewer than twelve entries: both
// are held at 0, so the list shows the entries it has from the first.
qint64 EntryListController::scrollMaximum() const {
    return std::max<qint64>(0, model_.entryCount() - qint64{VisibleRows});
}

qint64 EntryListController::firstEntry() const {
    return std::clamp<qint64>(value_, 0, scrollMaximum());
}

// With 100 entries the last position is 88 and twelve rows show; with 5 entries the position is 0
// and five rows show. An empty file gives 0 rows, which makes lastRow() -1.
int EntryListController::visibleRowCount() const {
    return static_cast<int>(std::min<qint64>(VisibleRows, model_.entryCount() - firstEntry()));
}

QStringList EntryListController::rows() const {
    QStringList texts;
    const qint64 c = firstEntry();
    for (int r = 0; r < visibleRowCount(); ++r)
        texts << model_.shownEntry(c + r + 1);
    return texts;
}

void EntryListController::setScrollValue(qint64 value) {
    value = std::clamp<qint64>(value, 0, scrollMaximum());
    // An unchanged value returns before the selection is cleared, so scrolling against either end
    // keeps the selected row.
    if (value == value_)
        return;
    value_ = value;
    selectedRow_ = -1;
    emit rowsChanged();
}

void EntryListController::selectRow(int row) {
    // Only the upper end is limited here. On an empty list any row becomes -1, meaning none.
    row = std::min(row, lastRow());
    if (row == selectedRow_)
        return;
    selectedRow_ = row;
    emit selectedRowChanged(row);
}

void EntryListController::scrollAndSelect(qint64 value, int row) {
    // The order matters: a changed scroll value clears the selection, so selecting first would
    // lose the row.
    setScrollValue(value);
    selectRow(row);
}

SearchBoxChange EntryListController::searchTextChanged(const QString& text) {
    SearchBoxChange change;
    if (isInvalidDicEntry(text, filterContent_)) {
        change.blankArticleView = true;
        return change;
    }
    if (!writingSearchBox_) {
        if (text.isEmpty()) {
            setScrollValue(0);
        } else {
            const QString word = text.toUpper();
            const QString fallback = lookup_.files().searchIndex;
            auto found = coursedata::findIndexedWord(word, entryWordFile(), true,
                                                     coursedata::CompareMode::Binary, fallback);
            // The exact comparison goes first, and the text comparison is tried only when it finds
            // nothing.
            if (!found.found)
                found = coursedata::findIndexedWord(word, entryWordFile(), true,
                                                    coursedata::CompareMode::Text, fallback);
            // Entry 51 gives position 50 and lands in row 0. Near the end the position is held:
            // entry 95 of 100 asks for 94, gets 88 and lands in row 6. A failed search still moves
            // the list to the entry it reports.
            setScrollValue(found.entry - qint64{1});
        }
    }
    if (showsShortMeaning_ && shortMeaning_)
        change.meaning = shortMeaning_(text);
    return change;
}

std::optional<OpenedRow> EntryListController::openSelectedRow() {
    if (selectedRow_ < 0)
        return std::nullopt;
    OpenedRow opened;
    opened.searchText = model_.shownEntry(firstEntry() + selectedRow_ + 1);
    if (frenchCourse_)
        opened.page = buildFrenchMeaningPage(frenchMeaningOfSelectedRow());
    else
        opened.page = lookup_.searchaWord(opened.searchText);
    // Without the flag the search would scroll to the opened word and clear the selected row. The
    // filter and the short meaning still apply to the text.
    writingSearchBox_ = true;
    opened.searchBox = searchTextChanged(opened.searchText);
    writingSearchBox_ = false;
    return opened;
}

FollowedLink EntryListController::followArticleLink(const QString& pageName, const QString& anchor) {
    FollowedLink followed;
    followed.page = lookup_.followArticleLink(pageName, anchor);
    if (showsShortMeaning_ && shortMeaning_) {
        // When no word is found for the article, the meaning stays unset and the label keeps its
        // text.
        if (const std::optional<QString> word = articleWord(pageName, anchor, lookup_.files()))
            followed.meaning = shortMeaning_(*word);
    }
    return followed;
}

std::optional<OpenedRow> EntryListController::openFirstRow() {
    // On an empty list this selects -1, and nothing is opened.
    selectRow(0);
    return openSelectedRow();
}

// The meanings file has its own count: the row's entry is taken against it.
QString EntryListController::frenchMeaningOfSelectedRow() const {
    if (selectedRow_ < 0)
        return {};
    coursedata::WordIndexFile meanings(lookup_.files().frenchMeanings);
    // Position 90 in the word list with only 100 meanings is held at 88, so row 0 reads meaning
    // 89.
    const qint64 c = std::clamp<qint64>(value_, 0, std::max(0, meanings.entryCount() - VisibleRows));
    return meanings.readEntry(c + selectedRow_ + 1).value_or(QString());
}

void EntryListController::keyDown(ListKey key) {
    const qint64 max = scrollMaximum();
    switch (key) {
        case ListKey::Down:
            // Row 11 stays selected while the list moves under it, until the last position is
            // reached. With no selection, Down goes to row 0.
            if (selectedRow_ == VisibleRows - 1 && value_ < max)
                scrollAndSelect(value_ + 1, VisibleRows - 1);
            else
                selectRow(std::min(selectedRow_ + 1, lastRow()));
            break;
        case ListKey::Up:
            if (selectedRow_ == 0 && value_ > 0)
                scrollAndSelect(value_ - 1, 0);
            else
                selectRow(std::max(selectedRow_ - 1, std::min(0, lastRow())));
            break;
        case ListKey::PageDown:
            // The first press goes to the bottom row and the next one turns the page. A turn moves
            // 11 entries, so one stays in view: from position 0 to 11, entry 12 goes from row 11
            // to row 0. Fewer than 11 entries from the end, the position becomes the maximum.
            if (visibleRowCount() > VisibleRows - 1 && selectedRow_ != VisibleRows - 1)
                selectRow(VisibleRows - 1);
            else
                scrollAndSelect(
                    value_ < max && max - value_ > VisibleRows - 1 ? value_ + VisibleRows - 1 : max,
                    lastRow());
            break;
        case ListKey::PageUp:
            if (selectedRow_ != 0)
                selectRow(std::min(0, lastRow()));
            else
                scrollAndSelect(value_ < VisibleRows ? 0 : value_ - (VisibleRows - 1), lastRow());
            break;
    }
}

void EntryListController::pressOnList() {
    buttonHeld_ = true;
    autoScroll_.start();
}

void EntryListController::pointerOverList(int y, int listHeight) {
    pointerY_ = y;
    listHeight_ = listHeight;
}

void EntryListController::releaseOnList() {
    buttonHeld_ = false;
    autoScroll_.stop();
}

void EntryListController::autoScrollTick() {
    if (!buttonHeld_)
        return;
    // The last reported pointer position is used on each tick, so scrolling goes on while the
    // pointer rests outside the list. The selection sits on the edge being dragged past: row 0
    // upwards, the last row downwards.
    if (pointerY_ < 0 && value_ > 0)
        scrollAndSelect(value_ - 1, 0);
    else if (pointerY_ > listHeight_ && value_ < scrollMaximum())
        scrollAndSelect(value_ + 1, lastRow());
}

}  // namespace dictionary

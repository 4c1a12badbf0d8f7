/*
 * Shows the bookmarks as a table in which the learner can sort, search, delete or open one. Each
 * row carries its record number and a copy of the record as read, so an action does not depend on
 * where the row stands after sorting. Searching works on the texts shown, while deleting and
 * opening go back to the bookmark store. Opening is handed to the host, which must outlive the
 * dialog, as must the store and the message boxes.
 */
#include "player/bookmarks/formtaglist.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/bookmarks/bookmarklist.h"
#include "coursedata/bookmarks/bookmarks.h"
#include "player/bookmarks/bookmarklisthost.h"
#include "player/skins/programbitmaps.h"

namespace player {

namespace {

// Both roles are stored on column 0, and readers must ask for them there.
constexpr int kRecordNumberRole = Qt::UserRole;
// The row's record as it was read (name, page, date, time): a delete must still find it.
constexpr int kRecordAsReadRole = Qt::UserRole + 1;
// A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips: a width of 1500 twips becomes
// 100 pixels.
constexpr int kTwipsPerPixel = 15;

// The icon of the first column: the mark of a bookmarked page.
QIcon bookmarkIcon() {
    return QIcon(QPixmap::fromImage(programIcon(QStringLiteral("AttachOk.gif"))));
}

}  // namespace

FormTagList::FormTagList(coursedata::Bookmarks& bookmarks, core::MessageBoxes& messages,
                         BookmarkListHost& host, QWidget* parent)
    : QDialog(parent), bookmarks_(bookmarks), messages_(messages), host_(host) {
    setWindowTitle(QStringLiteral("TagList"));
    // The controls must exist before the list is filled, since filling writes straight into the
    // tree.
    buildControls();
    fillTagListview();
}

void FormTagList::buildControls() {
    listView1_ = new QTreeWidget(this);
    listView1_->setObjectName(QStringLiteral("ListView1"));
    listView1_->setRootIsDecorated(false);
    listView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView1_->setColumnCount(coursedata::BookmarkColumnCount);
    QStringList captions;
    // Captions, widths and cell texts all follow the column order of coursedata, so a column's
    // index means the same thing throughout this dialog.
    for (int c = 0; c < coursedata::BookmarkColumnCount; ++c)
        captions << QString::fromLatin1(coursedata::bookmarkColumn(c).caption);
    listView1_->setHeaderLabels(captions);
    for (int c = 0; c < coursedata::BookmarkColumnCount; ++c)
        listView1_->setColumnWidth(c, coursedata::bookmarkColumn(c).widthTwips / kTwipsPerPixel);
    listView1_->header()->setSectionsClickable(true);
    listView1_->header()->setSortIndicatorShown(false);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    optionName_ = new QRadioButton(QStringLiteral("Bookmark Name"), this);
    optionName_->setObjectName(QStringLiteral("OptionSearchType0"));
    // The two radio buttons share a parent, so Qt keeps them exclusive: checking one clears the
    // other. One is checked from the start, so a search type is set before the first search.
    optionName_->setChecked(true);
    optionOther_ = new QRadioButton(QStringLiteral("Other"), this);
    optionOther_->setObjectName(QStringLiteral("OptionSearchType1"));
    cmdFind_ = new QPushButton(QStringLiteral("Find"), this);
    cmdFind_->setObjectName(QStringLiteral("CmdFind"));
    cmdGoto_ = new QPushButton(QStringLiteral("goto"), this);
    cmdGoto_->setObjectName(QStringLiteral("Cmdgoto"));
    cmdDelete_ = new QPushButton(QStringLiteral("Delete"), this);
    cmdDelete_->setObjectName(QStringLiteral("CmdDelete"));
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("CmdCancel"));

    auto* search = new QHBoxLayout;
    search->addWidget(text1_, 1);
    search->addWidget(optionName_);
    search->addWidget(optionOther_);
    search->addWidget(cmdFind_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdGoto_);
    buttons->addWidget(cmdDelete_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listView1_, 1);
    layout->addLayout(search);
    layout->addLayout(buttons);
    resize(900, 400);

    // Sorting moves whole items, and their stored record data moves with them. A second click on
    // the same header sorts ascending again rather than reversing the order.
    connect(listView1_->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { listView1_->sortItems(column, Qt::AscendingOrder); });
    connect(listView1_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { goToBookmark(item); });
    connect(cmdFind_, &QPushButton::clicked, this, &FormTagList::cmdFindClick);
    // The current item can be null when the list is empty; goToBookmark() then does nothing.
    connect(cmdGoto_, &QPushButton::clicked, this, [this] { goToBookmark(listView1_->currentItem()); });
    connect(cmdDelete_, &QPushButton::clicked, this, &FormTagList::cmdDeleteClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives 0 when there is no item. The number comes from the row's data and not from its position,
// which sorting changes.
qint32 FormTagList::recordNumberOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, kRecordNumberRole).toInt() : 0;
}

// Rebuilds the table from the store. Clearing deletes the old items, so no item pointer taken
// before this call may be used after it. The new rows come in the order bookmarkListRows() gives,
// and any sorting by the learner is lost.
void FormTagList::fillTagListview() {
    listView1_->clear();
    const core::AppState& state = core::appState();
    const std::vector<coursedata::BookmarkListRow> rows = coursedata::bookmarkListRows(
        bookmarks_.readBookmarks(), coursedata::PageCodeLayout::of(state.book), state.book.lessonParts);
    const QIcon icon = bookmarkIcon();
    for (const coursedata::BookmarkListRow& row : rows) {
        auto* item = new QTreeWidgetItem(listView1_, row.texts);
        item->setIcon(0, icon);
        item->setData(0, kRecordNumberRole, row.recordNumber);
        // The order name, page, date, time is a contract with cmdDeleteClick(), which reads the
        // four strings back by position.
        item->setData(0, kRecordAsReadRole,
                      QStringList{row.record.name, row.record.pageFile, row.record.date, row.record.time});
    }
    // As in the list view of the Windows program, a filled list always has a selected row.
    if (listView1_->topLevelItemCount() > 0)
        listView1_->setCurrentItem(listView1_->topLevelItem(0));
}

// Copies the shown texts row by row in their present order, so the index found is also the item's
// index in the tree, even after sorting.
void FormTagList::cmdFindClick() {
    std::vector<QStringList> rows;
    for (int r = 0; r < listView1_->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = listView1_->topLevelItem(r);
        QStringList texts;
        for (int c = 0; c < coursedata::BookmarkColumnCount; ++c)
            texts << item->text(c);
        rows.push_back(texts);
    }
    const auto search =
        optionOther_->isChecked() ? coursedata::BookmarkSearch::Other : coursedata::BookmarkSearch::Name;
    const int found = coursedata::findBookmarkRow(rows, text1_->text(), search);
    if (found < 0) {
        messages_.msgBox(QStringLiteral("No match found"));
        return;
    }
    QTreeWidgetItem* item = listView1_->topLevelItem(found);
    listView1_->scrollToItem(item);
    // Making the row current also selects it, so goto and Delete then act on the match.
    listView1_->setCurrentItem(item);
    listView1_->setFocus();
}

void FormTagList::cmdDeleteClick() {
    QTreeWidgetItem* item = listView1_->currentItem();
    if (!item) {
        messages_.msgBox(QStringLiteral("Please select a bookmark"));
        return;
    }
    core::MessageFormRequest request;
    request.text = QStringLiteral("Are you sure you want to delete?");
    request.style = 4;
    // Only an answer of 1 goes on to delete; any other answer leaves the list and the store as
    // they are.
    if (messages_.showMessageForm(request) != 1)
        return;
    const QStringList asRead = item->data(0, kRecordAsReadRole).toStringList();
    coursedata::BookmarkRecord record;
    // Without exactly four strings the record stays empty, which avoids reading past the end of
    // the list.
    if (asRead.size() == 4) {
        record.name = asRead[0];
        record.pageFile = asRead[1];
        record.date = asRead[2];
        record.time = asRead[3];
    }
    // The number says which record is meant and the copy says what it held when the list was read.
    // On success, deleting the item also takes it out of the tree, so the other rows keep their
    // order and no refill is needed.
    if (bookmarks_.deleteBookmark(recordNumberOf(item), record))
        delete item;
    else
        fillTagListview();  // the bookmark changed since the list was read: show the file as it is

}

// Opens the row's page and then records the visit. The page file is read from the store by record
// number, while the book and unit come from the row's texts.
void FormTagList::goToBookmark(QTreeWidgetItem* item) {
    if (!item)
        return;
    // The number is taken before the host runs, and the item is not touched after that call, so
    // the last step does not need the row to exist still.
    const qint32 recordNumber = recordNumberOf(item);
    const QString pageFile = bookmarks_.getBookmarkPageFile(recordNumber).trimmed();
    const coursedata::BookmarkLaunch launch = coursedata::bookmarkLaunch(
        item->text(coursedata::ColumnBook).toUpper(), item->text(coursedata::ColumnUnit));
    host_.openBookmarkedPage(launch, pageFile);
    // The visit is saved after the page has been opened, so a failed save cannot keep the learner
    // from the page. The dialog does not close itself here.
    core::showSaveFailure(messages_, bookmarks_.addBookmarkVisit(recordNumber).failure);
}

}  // namespace player

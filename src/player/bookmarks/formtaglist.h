#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace core {
class MessageBoxes;
}
namespace coursedata {
class Bookmarks;
}

namespace player {

class BookmarkListHost;

// The bookmark list ("TagList"): the learner's bookmarks in a nine-column list, sorted by a
// click on a column header, with find, go to and delete. Each row's data holds the record
// number of its bookmark. Shown modally from the page window.
// What the list shows and does is bookmarklist.h's, over coursedata::Bookmarks; BookmarkListHost
// opens a bookmarked page.
class FormTagList : public QDialog {
    Q_OBJECT
public:
    FormTagList(coursedata::Bookmarks& bookmarks, core::MessageBoxes& messages, BookmarkListHost& host,
                QWidget* parent = nullptr);

    // `FormTagList.FillTagListview`: refills the list from the bookmark file.
    void fillTagListview();

    // The record number a row stands for.
    static qint32 recordNumberOf(const QTreeWidgetItem* item);

private:
    void buildControls();
    void cmdFindClick();
    void cmdDeleteClick();
    void goToBookmark(QTreeWidgetItem* item);

    coursedata::Bookmarks& bookmarks_;
    core::MessageBoxes& messages_;
    BookmarkListHost& host_;
    QTreeWidget* listView1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QRadioButton* optionName_ = nullptr;   // OptionSearchType(0)
    QRadioButton* optionOther_ = nullptr;  // OptionSearchType(1)
    QPushButton* cmdFind_ = nullptr;
    QPushButton* cmdGoto_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace player

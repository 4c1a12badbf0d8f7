#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class MessageBoxes;
}
namespace coursedata {
class Bookmarks;
}

namespace player {

// The name box of a new or renamed bookmark ("Input Text"). The caller gives the page code and,
// when the page has a bookmark already, its name (which makes Ok rename it), then shows the box
// modally.
// The bookmark file is coursedata::Bookmarks'; the box asks for the name and hands it over. A
// bookmark that cannot be saved is said in the program's box, and the name box stays open.
class FormInputText : public QDialog {
    Q_OBJECT
public:
    FormInputText(coursedata::Bookmarks& bookmarks, core::MessageBoxes& messages, QWidget* parent = nullptr);

    // The form's tag: the page code the bookmark is for.
    void setPageCode(const QString& pageCode) { pageCode_ = pageCode; }
    // Fills `TextName` with the trimmed name and tags it "edit": Ok renames the bookmark.
    void setBookmarkName(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOkClick();

    coursedata::Bookmarks& bookmarks_;
    core::MessageBoxes& messages_;
    QString pageCode_;
    bool renaming_ = false;  // `TextName`.Tag is "edit"
    QLabel* labelName_ = nullptr;
    QLineEdit* textName_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace player

#pragma once
#include "editor/dialogs/plaindialog.h"

class QCheckBox;
class QLineEdit;
class QListWidgetItem;

namespace core {
struct SoundLinkSize;
}

namespace editor {

class BookFileList;
class IconRow;

// The 36 icon names of `FormHyperlinkIcon`; with `indexIcons` 19 to 34 are the index icons.
QStringList hyperlinkIconNames(bool indexIcons);

// `FormHyperLink`: a HyperLink object's target page (a page code: the file name less its
// extension) and the scroll values that page opens at.
// It copies the record's fields to its controls and back; PlainObjectDialog gives it its frame,
// DialogPage what it reaches of the page window.
class FormHyperLink : public PlainObjectDialog {
    Q_OBJECT
public:
    FormHyperLink(coursedata::PageObject& currentObject, const DialogSettings& settings, DialogPage* page,
                  core::MessageBoxes& messages, QWidget* parent = nullptr);

    // OK: refused for a file name that could leave the book folder.
    void cmdOkClick();

    IconRow* icons = nullptr;  // the icon link's; none in the page link
    BookFileList* fileSoundFileName = nullptr;
    QLineEdit* textSoundFileName = nullptr;
    QLineEdit* textHScrolValue = nullptr;
    QLineEdit* textVscrolvalue = nullptr;
    QLabel* labelHScrollValue = nullptr;
    QLabel* labelVScrollValue = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;

protected:
    // The boxes, labels and buttons `dy` pixels lower than the page link has them.
    FormHyperLink(int dy, coursedata::PageObject& currentObject, const DialogSettings& settings,
                  DialogPage* page, core::MessageBoxes& messages, QWidget* parent);
    void loadScrollValues();
    void formLoad() override;
    // A click on a file of the list: the page code, the name less its last four characters.
    virtual void fileClick(const QString& name);
    // OK's writes after the name and the icon, before the closing.
    virtual void okWrites(const QString& name);
};

// `FormHyperlinkIcon`: an H L I object's target file (the whole name), its icon (36 in three
// rows) and the scroll values; "HTML" and "SWF" filter the list.
// It copies the record's fields to its controls and back; the file list is BookFileList.
class FormHyperlinkIcon : public FormHyperLink {
    Q_OBJECT
public:
    FormHyperlinkIcon(coursedata::PageObject& currentObject, const DialogSettings& settings, DialogPage* page,
                      core::MessageBoxes& messages, QWidget* parent = nullptr);

    QCheckBox* checkHTML = nullptr;
    QCheckBox* checkswf = nullptr;

protected:
    void formLoad() override;
    void fileClick(const QString& name) override;
    void okWrites(const QString& name) override;
};

// `FormSoundHyperLink`: a sound link's file, and the size new sound links get (program-wide,
// never below 4). A double click takes a list entry; "Find" walks the entries holding the text.
// It copies the record's fields to its controls and back; the file list is BookFileList.
class FormSoundHyperLink : public PlainObjectDialog {
    Q_OBJECT
public:
    // `soundLink`: the size of new sound links, kept for the run, which the size boxes show and set.
    FormSoundHyperLink(coursedata::PageObject& currentObject, const DialogSettings& settings,
                       DialogPage* page, core::MessageBoxes& messages, core::SoundLinkSize& soundLink,
                       QWidget* parent = nullptr);
    ~FormSoundHyperLink() override;

    void cmdOkClick();
    void cmdSearchClick();

    QLineEdit* textWidth1 = nullptr;
    QLineEdit* textHeight1 = nullptr;
    QPushButton* cmdSearch = nullptr;
    BookFileList* fileSoundFileName = nullptr;
    QLineEdit* textSoundFileName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;

protected:
    void formLoad() override;

private:
    void sizeChanged(QLineEdit* box, qint16& size);
    void applyFloor(QLineEdit* box, qint16& size);

    core::SoundLinkSize& soundLink_;
};

}  // namespace editor

#pragma once
#include "editor/dialogs/plaindialog.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace editor {

class BookFileList;
class IconRow;

// The longest message text `FormMsgText` stores.
inline constexpr int MessageTextLimit = 1000;
// What `FormMsgText` says of a longer one.
QString messageTooLongText();

// `FormMsg` ("Show Message  Picture"): a Message object's picture (a ".jpg" of the book folder),
// its icon and the flags "Active By Mouse move" and "Transparent". A double click on an icon
// acts as OK.
// It copies the record's fields to its controls and back; PlainObjectDialog gives it its frame,
// BookFileList the picture list.
class FormMsg : public PlainObjectDialog {
    Q_OBJECT
public:
    FormMsg(coursedata::PageObject& currentObject, const DialogSettings& settings, DialogPage* page,
            core::MessageBoxes& messages, QWidget* parent = nullptr);

    void cmdOkClick();

    IconRow* icons = nullptr;
    BookFileList* fileSoundFileName = nullptr;
    QLineEdit* textSoundFileName = nullptr;
    QCheckBox* checkActiveMouseMove = nullptr;
    QCheckBox* checkTransparent = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;

protected:
    void formLoad() override;
};

// `FormMsgText` ("Message Link"): a Message Text object's text (at most 1000 characters), its
// icon, "Message Link" and "Invisible" with a check-box name (kept as stored data).
// It copies the record's fields to its controls and back; PlainObjectDialog gives it its frame.
class FormMsgText : public PlainObjectDialog {
    Q_OBJECT
public:
    FormMsgText(coursedata::PageObject& currentObject, const DialogSettings& settings, DialogPage* page,
                core::MessageBoxes& messages, QWidget* parent = nullptr);

    void cmdOkClick();

    IconRow* icons = nullptr;
    QPlainTextEdit* textBox = nullptr;
    QCheckBox* checkMessageLink = nullptr;
    QCheckBox* checkVisible = nullptr;
    QLabel* labelCheckboxname = nullptr;
    QLineEdit* textCheckboxName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;

protected:
    void formLoad() override;
};

}  // namespace editor

#pragma once
#include <array>
#include <memory>

#include "editor/dialogs/skinneddialog.h"
#include "editor/dialogs/textsample.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace editor {

// What the text and text-box dialogs share: the first edit box (at most 1020 characters,
// "Arial" 8.5 points), the sample with its colour and font buttons, the
// buttons 0 fore colour, 1 back colour, 2 font, 3 OK, 4 Cancel, 5 Delete, 6 Exit, and the keys of
// the first edit box (outside design mode it takes the focus back whenever it loses it).
class TextDialog : public SkinnedDialog {
    Q_OBJECT
public:
    static constexpr int MaxLength = 1020;  // the Text field's characters

    // A click on picture button `index`: 0 fore colour, 1 back colour, 2 font, 3 OK, 4 Cancel,
    // 5 Delete, 6 Exit.
    void myButtonsClickAt(int index);
    const TextSample& sample() const { return *sample_; }

    QPlainTextEdit* textBox = nullptr;
    QLabel* labelSample = nullptr;

protected:
    // `dialogs`: the colour and font dialogs; nullptr: those buttons do nothing.
    TextDialog(SkinnedDialogKind kind, coursedata::PageObject& currentObject, const DialogSettings& settings,
               core::CommonDialogs* dialogs, contracts::VoiceCommandHub* voice, QWidget* parent);

    // OK's steps: the record written, then the dialog closes (or stays open with a message).
    virtual void okSteps() = 0;
    // The edit box's and the sample's font and colours from the record.
    void fillFontsFromRecord();
    bool isFirstEditBox(const QObject* target) const override;
    void keyAction(DialogKeyAction action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    static QPushButton* plainButton(QWidget* parent, const char* name, const QString& caption, QRect place);

private:
    std::unique_ptr<TextSample> sample_;
};

// `FormText`: a Text object's text, colours and font, and the dialog every new Text and TextBox
// is made in. In design mode "Convert TextBox" turns the object into a TextBox; the
// character-set list of an edition that has one changes nothing.
// It copies the record's fields to its controls and back; TextDialog gives it the text box and
// TextSample the sample.
class FormText : public TextDialog {
    Q_OBJECT
public:
    FormText(coursedata::PageObject& currentObject, const DialogSettings& settings,
             core::CommonDialogs* dialogs, contracts::VoiceCommandHub* voice = nullptr,
             QWidget* parent = nullptr);

    // "Convert TextBox": the type becomes TextBox, then OK.
    void cmdConvertToTextBoxClick();

    QPushButton* cmdConvertToTextBox = nullptr;
    QComboBox* comboCharacterSet = nullptr;
    // The plain buttons below the window's design height: `chooseProp` 0 to 2 do what picture
    // buttons 0 to 2 do; the plain OK button has no action.
    std::array<QPushButton*, 3> chooseProp{};
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void setUpDialog() override;
    void formActivate() override;
    void okSteps() override;
    void done(int result) override;
};

}  // namespace editor

#pragma once
#include "editor/dialogs/formtext.h"

class QCheckBox;

namespace core {
class MessageBoxes;
}

namespace editor {

// `FormTextBox`: an existing TextBox (a fill-in answer box), opened in design mode with the Tag
// "OLD". The first edit box holds the text before the first "//" (the answer that checking
// compares), the second the text after it; the multi-line box the box's multi-line flag (the
// record's Solid). In design mode "Convert To Text" turns the object into a Text. A joined text
// longer than the field is refused with a message and the dialog stays open.
// It copies the record's fields to its controls and back; TextDialog gives it the text box and
// TextSample the sample.
class FormTextBox : public TextDialog {
    Q_OBJECT
public:
    FormTextBox(coursedata::PageObject& currentObject, const DialogSettings& settings,
                core::MessageBoxes& messages, core::CommonDialogs* dialogs,
                contracts::VoiceCommandHub* voice = nullptr, QWidget* parent = nullptr);

    // "Convert To Text": the type becomes Text, then OK.
    void cmdConvertToTextClick();

    QPlainTextEdit* textBoxSecond = nullptr;
    QCheckBox* checkMultiline = nullptr;
    QPushButton* cmdConvertToText = nullptr;

protected:
    void setUpDialog() override;
    void formActivate() override;
    void okSteps() override;

private:
    core::MessageBoxes& messages_;
};

// The stored text of a fill-in box: `first` + "//" + `second` when `first` trimmed is not blank,
// else `first`; then trimmed. Empty means deleted.
QString joinTextBoxText(const QString& first, const QString& second);
// The two boxes of a stored text: before the first "//" and after it, each trimmed; without
// "//" the whole text and nothing.
std::pair<QString, QString> splitTextBoxText(const QString& stored);

// The message that refuses a joined text longer than the field.
QString textBoxTooLongMessage();

}  // namespace editor

#pragma once
#include "editor/dialogs/skinneddialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace core {
class CommonDialogs;
}

namespace editor {

// `FormCheckBox`: a CheckBox object of an exercise group, in design mode: the group name, the
// number of boxes to create, their size and shape, the gap and an optional tip. It is also the
// dialog the check-box tool makes its column of boxes in (Tag "New"). No keys, no voice words.
// It has no plain class of its own: it copies the record's fields to its controls and back and
// makes the boxes the tool asked for; SkinnedDialog gives it its frame and buttons.
class FormCheckBox : public SkinnedDialog {
    Q_OBJECT
public:
    // `dialogs`: the colour and font dialogs; nullptr: those buttons do nothing.
    FormCheckBox(coursedata::PageObject& currentObject, const DialogSettings& settings,
                 core::CommonDialogs* dialogs, QWidget* parent = nullptr);

    // A click on picture button `index`: 0 fore colour, 1 back colour, 2 font, 3 OK, 4 Cancel,
    // 5 Delete, 6 Exit.
    void myButtonsClickAt(int index);

    QLineEdit* textGroupName = nullptr;
    QComboBox* comboTotalQuestion = nullptr;
    QComboBox* comboCheckboxSize = nullptr;
    QLabel* pictureCheckBoxSize = nullptr;
    QLineEdit* textIndent = nullptr;
    QComboBox* comboCheckboxType = nullptr;
    QLineEdit* textTip = nullptr;
    QCheckBox* checkShowTip = nullptr;
    QLabel* labelSample = nullptr;

protected:
    void setUpDialog() override;
    void formActivate() override;
    void done(int result) override;

private:
    void chooseColor(bool back);
    void okSteps();

    core::CommonDialogs* dialogs_;
};

// Eight digits, each from 1 to 9: the group name of a new check box.
QString newCheckBoxGroupName();

}  // namespace editor

#pragma once
#include "coursedata/pageobjects/pageobject.h"

namespace core {
class MessageBoxes;
}

namespace editor {

// The dialogs that a new Text, TextBox, Memo or CheckBox is made in before it exists (`FormText`,
// `FormMemo`, `FormCheckBox` with the Tag "New"): shown modally, each edits the hand-over
// record `CurrentObject`.
class NewObjectDialogs {
public:
    virtual ~NewObjectDialogs() = default;
    // Shows the dialog of `currentObject`'s type for a new object. True when it closed with OK
    // (or one of its convert buttons): the object is created from the record as the dialog left
    // it. Cancel, Exit, F4 and Delete create nothing.
    virtual bool showNewObjectDialog(coursedata::PageObject& currentObject) = 0;
};

// Stands in for the object dialogs until they are built: says in the program's message box
// that the dialog is not available yet, and nothing is created.
class InterimNewObjectDialogs : public NewObjectDialogs {
public:
    explicit InterimNewObjectDialogs(core::MessageBoxes& messages) : messages_(messages) {}
    bool showNewObjectDialog(coursedata::PageObject& currentObject) override;

private:
    core::MessageBoxes& messages_;
};

}  // namespace editor

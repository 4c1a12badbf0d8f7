#pragma once
#include "contracts/pageobjectdialogs.h"
#include "coursedata/pageobjects/pageobject.h"

namespace editor {

// The page window's dialog runner (`FormMain::setDialogRunner`).
using contracts::DialogRunner;

// The dialogs that a new Text, TextBox, Memo or CheckBox is made in before it exists (`FormText`,
// `FormMemo`, `FormCheckBox` with the Tag "New"): shown modally, each edits the hand-over
// record, the page window's current object.
class NewObjectDialogs {
public:
    virtual ~NewObjectDialogs() = default;
    // Shows the dialog of `currentObject`'s type for a new object. True when it closed with OK
    // (or one of its convert buttons): the object is created from the record as the dialog left
    // it. Cancel, Exit, F4 and Delete create nothing.
    virtual bool showNewObjectDialog(coursedata::PageObject& currentObject, const DialogRunner& run) = 0;
};

}  // namespace editor

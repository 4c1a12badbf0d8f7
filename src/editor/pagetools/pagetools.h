#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "coursedata/pageobjects/pageobjectfiles.h"

namespace core {
class PathManager;
}

// The author's page tools in design mode, as plain functions over the page's object list and
// its files.
namespace editor {

// The dialogue lines of the role play's sound numbered 1, 2, ... in Picmask by their start
// time. The sound is `currentObject`'s (the edited role play's) Text up to its first ":"; the
// character number is the BackColor of the role play at `rolePlayIndex` as the list still holds
// it, and when it is negative the numbered lines take it as Color.
void sortDialogs(coursedata::PageObjectList& objects, int rolePlayIndex,
                 const coursedata::PageObject& currentObject);

// The question "Del Extra Controls" asks about one object.
QString extraControlQuestion(const coursedata::PageObject& object);

// "Del Extra Controls": each object at most 4 pixels wide and high, and then each CheckBox
// without text, is offered for deletion through `askDelete` (true: marked deleted). Records
// already marked deleted are passed over. Nothing is compacted, repainted or saved.
void delExtraControls(coursedata::PageObjectList& objects,
                      const std::function<bool(const QString& question)>& askDelete);

// "Text2TextBox": every Text of the correct-answer file becomes a fill-in box (bold, size 12,
// 18 pixels high). The number of objects changed.
int convertTextToTextBox(coursedata::PageObjectList& objects);

// The page's authored files the "ReadOnly" box protects: the content file first, then the
// correct-answer file.
QStringList authoredPageFileNames(const QString& pageCode);

struct ReadOnlyOutcome {
    QStringList failed;     // native paths whose permissions could not be changed
    bool anyFile = false;   // one of the files exists
    bool readOnly = false;  // afterwards: the first existing file refuses writes
};

// The "ReadOnly" box's click: the write permission of the page's existing authored files
// removed (`readOnly`) or given back to their owner; a missing file is passed over.
ReadOnlyOutcome setPageFilesReadOnly(const core::PathManager& paths, const QString& pageCode, bool readOnly);

}  // namespace editor

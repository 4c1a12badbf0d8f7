#pragma once
#include <QString>
#include <vector>

#include "coursedata/pageobjects/pageobjectfiles.h"

namespace coursedata {
class PageDocument;
}

namespace editor {

// One text of the page to check: an entry of the spell check's work list.
struct SpellEntry {
    int typeCode = 0;      // 2 (Text) or 18 (TextBox)
    QString text;          // the object's Text without surrounding blanks; the changed text after a Change
    int objectIndex = -1;  // the object's index in the page's objects
    bool changed = false;  // the check mark: the author changed the text
    bool operator==(const SpellEntry&) const = default;
};
using SpellWorkList = std::vector<SpellEntry>;

// The work list of "Spell Check": every Text and TextBox object in page order. An empty text
// is left out: the scan could never move past it.
SpellWorkList spellWorkList(const coursedata::PageObjectList& objects);

// After the spell check window closed: the text of every changed entry written back into the
// object it came from, found by its index. Nothing is saved here.
void writeBackSpellEntries(coursedata::PageDocument& document, const SpellWorkList& entries);

}  // namespace editor

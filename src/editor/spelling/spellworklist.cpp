/*
 * Copies the page's checkable texts into a work list and later puts the changed ones back. Both
 * halves meet through the object index, so the objects must keep their order in between.
 */
#include "editor/spelling/spellworklist.h"

#include "coursedata/pageobjects/pagedocument.h"

namespace editor {

SpellWorkList spellWorkList(const coursedata::PageObjectList& objects) {
    using T = coursedata::PageObjectType;
    SpellWorkList entries;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        const coursedata::PageObject& object = objects[i];
        if (!object.isType(T::Text) && !object.isType(T::TextBox))
            continue;
        const QString text = coursedata::trimmedFieldText(object.text);
        if (!text.isEmpty())
            entries.push_back({object.type, text, i, false});
    }
    return entries;
}

void writeBackSpellEntries(coursedata::PageDocument& document, const SpellWorkList& entries) {
    // Unchanged entries are skipped, so their objects keep the surrounding blanks that the work
    // list trimmed off.
    for (const SpellEntry& entry : entries)
        if (entry.changed && document.contains(entry.objectIndex))
            document.changeObject(entry.objectIndex,
                                  [&entry](coursedata::PageObject& o) { o.text = entry.text; });
}

}  // namespace editor

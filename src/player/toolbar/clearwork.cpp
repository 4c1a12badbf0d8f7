/*
 * Clears the learner's work from a page's object list in one pass and returns what the caller
 * needs to reset the stored answers and scores.
 */
#include "player/toolbar/clearwork.h"

#include <QSet>

#include "coursedata/pageobjects/pageobject.h"

namespace player {

ClearedWork clearLearnerWork(coursedata::PageObjectList& objects) {
    using coursedata::PageObjectType;
    ClearedWork cleared;
    QSet<QString> seen;
    for (coursedata::PageObject& object : objects) {
        if (object.fileType == static_cast<quint8>(coursedata::PageObjectFileKind::LearnerObjects))
            object.lock = true;
        const bool textBox = object.isType(PageObjectType::TextBox);
        const bool checkBox = object.isType(PageObjectType::CheckBox);
        if (!textBox && !checkBox)
            continue;
        if (textBox)
            object.text = QString();
        else
            object.solid = 0;
        // Set before the entry is looked at, so a box with a blank PicID still counts as an answer
        // object.
        cleared.hadAnswerObjects = true;
        const QString entry = coursedata::trimmedFieldText(object.picID);
        // The first spelling is kept: "Ex1" followed by " ex1 " yields the single entry "Ex1".
        if (!entry.isEmpty() && !seen.contains(entry.toUpper())) {
            seen.insert(entry.toUpper());
            cleared.exerciseEntries.append(entry);
        }
    }
    return cleared;
}

}  // namespace player

#pragma once
#include <QStringList>

#include "coursedata/pageobjects/pageobjectfiles.h"

namespace player {

// What clearing the learner's work on a page found.
struct ClearedWork {
    bool hadAnswerObjects = false;  // the page has TextBox or CheckBox objects
    // The distinct exercise entries (PicID, trimmed; compared upper-cased) of those objects,
    // in page order. A blank PicID names no entry and is left out.
    QStringList exerciseEntries;
};

// What clearing (`FormMain.ButtonControl_Click` 3) does to the page's objects: every learner's
// own object (kind 2) is marked deleted (Lock), every TextBox answer emptied and every CheckBox
// unticked.
ClearedWork clearLearnerWork(coursedata::PageObjectList& objects);

}  // namespace player

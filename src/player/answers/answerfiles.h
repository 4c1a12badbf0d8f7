#pragma once
#include "coursedata/pageobjects/pageobjectfiles.h"

// The learner-answer file ("Cav") of a page: one answer record for each exercise record of the
// page's correct-answer file ("Can"), in the same order.
namespace player {

// The exercise records (TextBox 18 and CheckBox 19) of a list, in order.
coursedata::PageObjectList exerciseRecords(const coursedata::PageObjectList& records);

// Whether a record is an exercise record.
bool isExerciseRecord(const coursedata::PageObject& object);

// The records of an object file named by a path text; none when it is missing or unreadable.
coursedata::PageObjectList readAnswerRecords(const QString& pathText);

// The answer routines the page object reader calls when it loads a page.
class CavFileRules : public coursedata::AnswerFileRules {
public:
    // `FormMain.CompareCavandCanFile`: the exercise records of the correct answers and of the
    // learner's answers, in file order, are as many and stand pairwise at the same Left; two
    // lists without exercise records fit.
    bool compareCavAndCanFile(const coursedata::PageObjectList& correct,
                              const coursedata::PageObjectList& answers) override;

    // `FormMain.CreateCavFile`: for each exercise record of the correct answers an answer
    // record (kind 4) is appended to `objects`: a text box with its text emptied and the
    // edition's `AnswerColor`, a check box unticked with its group text kept. Then the learner's
    // answer file is written with those records.
    void createCavFile(const coursedata::PageObjectList& correct, const QString& cavPath,
                       coursedata::PageObjectList& objects) override;
};

}  // namespace player

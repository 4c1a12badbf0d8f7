#pragma once
#include <QDomDocument>
#include <QString>
#include <utility>
#include <vector>

#include "coursedata/pageobjects/pageobject.h"
#include "platform/files/guardedsave.h"

// The workbench's count of a book's exercise questions (`w.CountExerciseQuestions`): from the
// correct-answer files of the book into the progress template's "ExerciseTotal" entries.
namespace coursedata {

class ProgressFile;

// The exercises of one group (a unit's lesson part): each distinct trimmed PicID of its
// TextBox and CheckBox objects, in order of first appearance, with its question count. Every
// TextBox is one question; check boxes that share a trimmed Text are one question.
std::vector<std::pair<QString, int>> countGroupQuestions(const std::vector<PageObject>& records);

// One message of the count for the author, in the order the workbench shows them, each in
// the plain message box. A question asks whether to go on (Yes and No): No ends the count
// without saving.
struct QuestionCountMessage {
    QString text;
    bool question = false;
    bool operator==(const QuestionCountMessage&) const = default;
};

// The book whose questions are counted, as the workbench has it: its code (`BookCode`), the
// width of its unit codes (unit prefix and digits; "U" and two digits when none is set) and its
// progress template (`XMLFileName`, whose entries lie below `XMLRootTag`).
struct QuestionCountBook {
    QString bookCode;
    int unitCodeWidth = 0;
    QString xmlFileName;
    QString xmlRootTag;
};

// A count made and not saved yet.
struct QuestionCount {
    // Those of loading the progress file, then group by group those of its malformed TextBox
    // and CheckBox objects, and for each exercise the file has no entry for "Entry doesn't
    // found in XML File!" followed by the question with the exercise's details.
    std::vector<QuestionCountMessage> messages;
    int grandTotal = 0;     // the questions of the exercises the file has entries for
    QDomDocument document;  // the progress file with their totals written in
    QString fileName;               // the progress template's name, which the save writes
    platform::FileSnapshot loaded;  // the file the document was loaded from
};

// The first step of `w.CountExerciseQuestions`: counts the questions of every "*.can" file of
// the lesson parts L, Z, F, S, P and W of the book in the folder, group by group (unit code and
// letter), and writes each exercise's total and a reset score ("0,0," + total) into the book's
// progress template, in memory. Nothing is saved.
QuestionCount countExerciseQuestions(const ProgressFile& progress, const QuestionCountBook& book,
                                     const QString& nativeFolder);

// The second step, once the author went on at every question: saves the progress file. After
// it the workbench shows the grand total, then "End". It writes the file the count loaded. A
// file that changed since the count
// loaded it is not written over; `notSaved` then says so (and why for a write that failed).
bool saveExerciseQuestionCount(const ProgressFile& progress, const QuestionCount& count,
                               QString* notSaved = nullptr);

}  // namespace coursedata

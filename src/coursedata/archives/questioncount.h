#pragma once
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "coursedata/pageobjects/pageobject.h"

namespace core {
class MessageBoxes;
}

// The workbench's count of a book's exercise questions (`w.CountExerciseQuestions`): from the
// correct-answer files of the book into the progress template's "ExerciseTotal" entries.
namespace coursedata {

class ProgressFile;

// The exercises of one group (a unit's lesson part): each distinct trimmed PicID of its
// TextBox and CheckBox objects, in order of first appearance, with its question count. Every
// TextBox is one question; check boxes that share a trimmed Text are one question.
std::vector<std::pair<QString, int>> countGroupQuestions(const std::vector<PageObject>& records);

// Counts the questions of every "*.can" file of the lesson parts L, Z, F, S, P and W of book
// BookCode in the folder, group by group (unit code and letter), and writes each exercise's
// total and a reset score ("0,0," + total) into the progress file XMLFileName below XMLRootTag.
// Malformed TextBox and CheckBox objects are reported one message box at a time. An entry
// missing from the file asks whether to go on; No ends without saving (nothing returned).
// Otherwise the file is saved and the grand total, then "End", are shown and returned.
std::optional<int> countExerciseQuestions(const ProgressFile& progress, const QString& nativeFolder,
                                          core::MessageBoxes& boxes);

}  // namespace coursedata

#pragma once
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

#include "coursedata/pageobjects/pageobjectfiles.h"
#include "coursedata/progress/progressrecorder.h"
#include "player/answers/answertext.h"

// `FormMain.CheckAnswers` as a computation: the page's correct answers against the learner's,
// giving the marks, the new look of the typed answers and the count of each exercise. Nothing
// here reads a file or draws.
namespace player {

// Colours of a checked typed answer.
inline constexpr qint32 RightAnswerColor = 65280;  // green
inline constexpr qint32 WrongAnswerColor = 255;    // red

// A tick or a cross, in pixels of the page's back buffer.
struct AnswerMark {
    bool right = false;
    QPoint at;
    bool operator==(const AnswerMark&) const = default;
};

// A typed answer after the check: its record with the new colour, and the agreeing beginning
// of a wrong answer, whose letters are drawn green in it (none when the answer agrees all the
// way and only stops short: it stays red).
struct CheckedTextBox {
    coursedata::PageObject record;
    QString overlayText;
};

struct CheckOutcome {
    std::vector<AnswerMark> marks;
    std::vector<CheckedTextBox> textBoxes;
    // One per exercise (PicID), in the order of their first correct-answer record.
    std::vector<coursedata::ExerciseScore> scores;
};

// Checks the exercise records of the learner's answers against those of the correct answers.
// Record n answers record n, up to the shorter list: an answer without a correct record (or
// the reverse) is not judged. `markWidth` is how far left of its object a mark goes.
//
// A text box is right when `isAnswerRight` says so; an empty wrong one counts as unanswered.
// Check boxes with the same text (the correct record's trimmed text) are one group, judged
// once at the first of them: right only when every box is ticked exactly as in the correct
// answers (so ticking every box does not score); nothing ticked counts as unanswered. A lone
// box is right when its tick agrees with the correct one.
CheckOutcome checkAnswers(const coursedata::PageObjectList& correct,
                          const coursedata::PageObjectList& answers, const AnswerRules& rules, int markWidth);

// The correct answer of the exercise object at `objIndex` of the page's objects: the number of
// exercise objects before it picks the correct-answer record; its correct text (before "//",
// trimmed). Nothing when the index names no object or the correct answers have no such record.
std::optional<QString> correctAnswerOfObject(const coursedata::PageObjectList& pageObjects, int objIndex,
                                             const coursedata::PageObjectList& correct);

}  // namespace player

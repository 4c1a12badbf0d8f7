/*
 * Judges a learner's page by walking two filtered record lists in step. Each pair goes to the text
 * box check or, with the later boxes of its group, to the check box check; both append to one
 * CheckOutcome and raise a counter in the score of the record's exercise. A second entry point
 * looks up a single correct answer by counting exercise objects. All results are returned by value
 * and the input lists stay unchanged.
 */
#include "player/answers/answerchecker.h"

#include <algorithm>

#include "coursedata/pageobjects/pageobject.h"
#include "player/answers/answerfiles.h"

namespace player {
namespace {

using coursedata::ExerciseScore;
using coursedata::PageObject;
using coursedata::PageObjectList;
using coursedata::PageObjectType;

// Any nonzero `solid` is a tick, so 1 and -1 compare as equal when a group is judged.
bool ticked(const PageObject& box) {
    return box.solid != 0;
}

// Finds the score by exact name or appends a new one. The returned reference points into the
// vector, and a later append may move its elements, so use it only until the next call.
ExerciseScore& scoreOf(std::vector<ExerciseScore>& scores, const QString& name) {
    auto found = std::find_if(scores.begin(), scores.end(),
                              [&name](const ExerciseScore& s) { return s.entryPath == name; });
    if (found != scores.end())
        return *found;
    ExerciseScore score;
    score.entryPath = name;
    scores.push_back(score);
    return scores.back();
}

// The agreeing beginning of a wrong answer, shown in green over the red answer so the learner
// sees where it went wrong. An answer that agrees all the way and only stops short has no
// wrong letter to show: it stays red all through, for an all-green answer beside a cross
// would read as right.
QString agreeingBeginningToShow(const QString& answer, const QString& correctText) {
    const QString beginning = getcorrectAnswerPart(answer, correctText);
    // With a five-letter answer, an agreeing beginning of three letters is returned, while one of
    // five gives an empty string. An empty answer also gives an empty string, as 0 is not less
    // than 0.
    return beginning.size() < coursedata::trimmedFieldText(answer).size() ? beginning : QString();
}

void checkTextBox(const PageObject& correct, const PageObject& answer, const AnswerRules& rules,
                  int markWidth, ExerciseScore& score, CheckOutcome& outcome) {
    const QString correctText = correctTextOf(correct.text);
    const QPoint at(correct.left - markWidth, correct.top);
    CheckedTextBox checked{answer, QString()};
    if (isAnswerRight(answer.text, correctText, rules)) {
        outcome.marks.push_back({true, at});
        checked.record.color = RightAnswerColor;
        ++score.correct;
    } else {
        outcome.marks.push_back({false, at});
        checked.record.color = WrongAnswerColor;
        checked.overlayText = agreeingBeginningToShow(answer.text, correctText);
        // Tested only after the answer was found not right, so an empty text that the rules accept
        // still counts as correct.
        if (coursedata::trimmedFieldText(answer.text).isEmpty())
            ++score.unanswered;
        else
            ++score.wrong;
    }
    outcome.textBoxes.push_back(std::move(checked));
}

// The group of check box `n`: it and every later check box whose text is the group's name.
std::vector<size_t> groupOf(const PageObjectList& correct, const PageObjectList& answers, size_t n,
                            size_t paired) {
    // The group's name comes from the correct record, but the later boxes are matched by the text
    // in the learner's records. Box `n` is a member without any test, so the list is never empty.
    const QString name = coursedata::trimmedFieldText(correct[n].text);
    std::vector<size_t> members{n};
    for (size_t m = n + 1; m < paired; ++m) {
        if (answers[m].isType(PageObjectType::CheckBox) && coursedata::trimmedFieldText(answers[m].text) == name)
            members.push_back(m);
    }
    return members;
}

void checkBoxGroup(const PageObjectList& correct, const PageObjectList& answers,
                   const std::vector<size_t>& members, int markWidth, ExerciseScore& score,
                   CheckOutcome& outcome) {
    qint32 left = answers[members.front()].left;
    qint64 topSum = 0;
    bool same = true;
    bool anyTicked = false;
    for (const size_t m : members) {
        left = std::min(left, answers[m].left);
        topSum += answers[m].top;
        same = same && ticked(answers[m]) == ticked(correct[m]);
        anyTicked = anyTicked || ticked(answers[m]);
    }
    // The mark stands left of the leftmost box, at the mean height of the group: tops of 100, 120
    // and 141 sum to 361, and integer division by 3 gives 120. The sum is 64-bit so that adding
    // many tops can't overflow.
    const QPoint at(left - markWidth, static_cast<int>(topSum / static_cast<qint64>(members.size())));
    outcome.marks.push_back({same, at});
    if (same)
        ++score.correct;
    else if (!anyTicked && members.size() > 1)
        ++score.unanswered;
    else
        ++score.wrong;
}

}  // namespace

CheckOutcome checkAnswers(const PageObjectList& correctRecords, const PageObjectList& answerRecords,
                          const AnswerRules& rules, int markWidth) {
    const PageObjectList correct = exerciseRecords(correctRecords);
    const PageObjectList answers = exerciseRecords(answerRecords);
    const size_t paired = std::min(correct.size(), answers.size());
    CheckOutcome outcome;
    std::vector<bool> handled(paired, false);
    for (size_t n = 0; n < paired; ++n) {
        // Done before the `handled` test, so an exercise gets its entry, in record order, even
        // when its boxes were already judged in an earlier group. A group's result counts for the
        // exercise of its first box.
        ExerciseScore& score = scoreOf(outcome.scores, coursedata::trimmedFieldText(correct[n].picID));
        if (handled[n])
            continue;
        handled[n] = true;
        if (answers[n].isType(PageObjectType::TextBox)) {
            checkTextBox(correct[n], answers[n], rules, markWidth, score, outcome);
        } else {
            const std::vector<size_t> members = groupOf(correct, answers, n, paired);
            // Marks the later members so that the outer loop doesn't judge the same group again at
            // each of them.
            for (const size_t m : members)
                handled[m] = true;
            checkBoxGroup(correct, answers, members, markWidth, score, outcome);
        }
    }
    return outcome;
}

std::optional<QString> correctAnswerOfObject(const PageObjectList& pageObjects, int objIndex,
                                             const PageObjectList& correct) {
    if (objIndex < 0 || objIndex >= static_cast<int>(pageObjects.size()))
        return std::nullopt;
    // Counts only the objects in front of `objIndex`: with two exercise objects before it the
    // count is 2, which picks the third correct record.
    const auto before = std::count_if(pageObjects.begin(), pageObjects.begin() + objIndex, isExerciseRecord);
    const PageObjectList exercises = exerciseRecords(correct);
    if (before >= static_cast<qsizetype>(exercises.size()))
        return std::nullopt;
    return correctTextOf(exercises[before].text);
}

}  // namespace player

/*
 * Checks how a page's answers are marked, coloured and scored, and how its answer boxes are ticked
 * and stepped through. Two small builders make text box and check box records, and most marking
 * tests pass a list of correct records and a list of answers to checkAnswers, then read the marks,
 * text boxes and scores of the outcome. Records are paired by their order among the exercise
 * objects, so the order in which a test lists them is part of its input. The later tests call the
 * helpers that work on a page's object list directly.
 */
#include "player/answers/answerchecker.h"

#include <gtest/gtest.h>

#include "player/answers/answerobjects.h"

namespace {

using coursedata::ExerciseScore;
using coursedata::PageObject;
using coursedata::PageObjectList;
using coursedata::PageObjectType;
using player::AnswerMark;

// Expected marks stand this far left of their box: a box at 100 has its mark at 80.
constexpr int MarkWidth = 20;

// The tests pass kind 3 for correct records and 4 for answers. The box is 100 by 20, but the
// expected marks depend on left and top alone.
PageObject textBox(quint8 kind, int left, int top, const QString& text,
                   const QString& exercise = "<L1><Ex1>") {
    PageObject o;
    o.fileType = kind;
    o.type = static_cast<quint8>(PageObjectType::TextBox);
    o.left = left;
    o.top = top;
    o.right = left + 100;
    o.bottom = top + 20;
    o.text = text;
    // picID carries the exercise path, which the tests expect back as a score's entryPath.
    o.picID = exercise;
    return o;
}

PageObject checkBox(quint8 kind, int left, int top, const QString& group, bool ticked,
                    const QString& exercise = "<L1><Ex2>") {
    PageObject o;
    o.fileType = kind;
    o.type = static_cast<quint8>(PageObjectType::CheckBox);
    o.left = left;
    o.top = top;
    o.right = left + 12;
    o.bottom = top + 12;
    // The text of a check box names its group: boxes with the same text make up one question.
    o.text = group;
    // A tick is -1, not 1; the option button tests compare with the same value.
    o.solid = ticked ? -1 : 0;
    o.picID = exercise;
    return o;
}

// Puts the three numbers in the order right, wrong, unanswered, so one comparison covers them all.
std::tuple<int, int, int> counts(const ExerciseScore& s) {
    return {s.correct, s.wrong, s.unanswered};
}

TEST(AnswerCheckerTest, TextBoxesAreMarkedColouredAndCounted) {
    // Slashes part the accepted answers. The text "blank" alone accepts an empty box, which is why
    // the third answer, left empty, is expected to be right while the fourth is not.
    const PageObjectList correct = {textBox(3, 100, 50, "Hello, world.//hello world/"),
                                    textBox(3, 100, 80, "went/gone/"), textBox(3, 100, 110, "blank"),
                                    textBox(3, 100, 140, "cat"), textBox(3, 100, 170, "blanket")};
    const PageObjectList answers = {textBox(4, 100, 50, "hello world"), textBox(4, 100, 80, "going"),
                                    textBox(4, 100, 110, ""), textBox(4, 100, 140, ""),
                                    textBox(4, 100, 170, "")};
    const player::CheckOutcome outcome = player::checkAnswers(correct, answers, {}, MarkWidth);

    ASSERT_EQ(outcome.marks.size(), 5u);
    EXPECT_EQ(outcome.marks[0], (AnswerMark{true, {80, 50}}));
    EXPECT_EQ(outcome.marks[1], (AnswerMark{false, {80, 80}}));
    EXPECT_EQ(outcome.marks[2], (AnswerMark{true, {80, 110}}));
    EXPECT_EQ(outcome.marks[3].right, false);
    EXPECT_EQ(outcome.marks[4].right, false);  // "blanket" is no "blank"
    ASSERT_EQ(outcome.textBoxes.size(), 5u);
    EXPECT_EQ(outcome.textBoxes[0].record.color, player::RightAnswerColor);
    EXPECT_EQ(outcome.textBoxes[1].record.color, player::WrongAnswerColor);
    // "going" shares "go" with "gone" and nothing with "went", so the overlay comes from the
    // alternative that agrees furthest.
    EXPECT_EQ(outcome.textBoxes[1].overlayText, QStringLiteral("go"));
    EXPECT_EQ(outcome.textBoxes[0].overlayText, QString());
    // All five records carry the builder's default path, so they share one score.
    ASSERT_EQ(outcome.scores.size(), 1u);
    EXPECT_EQ(outcome.scores[0].entryPath, QStringLiteral("<L1><Ex1>"));
    // Right: 1 and 3; wrong: "going"; unanswered: the two empty boxes that needed an answer.
    EXPECT_EQ(counts(outcome.scores[0]), std::make_tuple(2, 1, 2));
}

// A wrong answer is red with its agreeing beginning in green; an answer that agrees all the way
// and only stops short has no wrong letter to show and stays red, never all green by a cross.
TEST(AnswerCheckerTest, AWrongAnswerShowsItsAgreeingBeginningUpToWhereItGoesWrong) {
    struct Row {
        const char* answer;
        const char* correct;
        // The expected overlay text; empty means that no part is shown in green.
        const char* green;
    };
    const Row rows[] = {
        {"going", "went/gone/", "go"},
        {"form", "from", "f"},
        {"names", "name", "name"},
        {"NAMEs", "name", "NAME"},
        {"nam", "name", ""},
        {"nam  ", "name", ""},
        {"I am go", "I was going/I am gone/", ""},
        {"xyz", "name", ""},
        {"", "name", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        const player::CheckOutcome outcome =
            player::checkAnswers({textBox(3, 10, 10, QString::fromLatin1(row.correct))},
                                 {textBox(4, 10, 10, QString::fromLatin1(row.answer))}, {}, MarkWidth);
        ASSERT_EQ(outcome.textBoxes.size(), 1u);
        // The record stays in the wrong colour even where an overlay is expected; the green part
        // is separate text.
        EXPECT_EQ(outcome.textBoxes[0].record.color, player::WrongAnswerColor);
        EXPECT_EQ(outcome.marks[0].right, false);
        EXPECT_EQ(outcome.textBoxes[0].overlayText, QString::fromLatin1(row.green));
    }
}

TEST(AnswerCheckerTest, CheckBoxGroupsAreRightOnlyWithTheCorrectTicks) {
    struct Row {
        const char* name;
        std::vector<bool> correctTicks;
        std::vector<bool> answerTicks;
        bool right;
        std::tuple<int, int, int> counts;
    };
    // A group counts once, however many boxes are amiss: three ticks instead of one give a single
    // wrong. With nothing ticked the mark is still a cross, but the score says unanswered.
    const Row rows[] = {
        {"the right box", {false, true, false}, {false, true, false}, true, {1, 0, 0}},
        {"every box ticked", {false, true, false}, {true, true, true}, false, {0, 1, 0}},
        {"the right box and a wrong one", {false, true, false}, {true, true, false}, false, {0, 1, 0}},
        {"a wrong box", {false, true, false}, {true, false, false}, false, {0, 1, 0}},
        {"nothing ticked", {false, true, false}, {false, false, false}, false, {0, 0, 1}},
        {"two right of two", {true, false, true}, {true, false, true}, true, {1, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PageObjectList correct;
        PageObjectList answers;
        for (int i = 0; i < 3; ++i) {
            // The lefts are 200, 190 and 180 and the tops 30, 50 and 70. The leftmost box is the
            // last, so a mark placed by the first box would fail; the expected place is 180 - 20 =
            // 160 and 150 / 3 = 50.
            correct.push_back(checkBox(3, 200 - 10 * i, 30 + 20 * i, "Q1", row.correctTicks[i]));
            // The spaces around the name in the answers must not keep them from matching the group
            // "Q1".
            answers.push_back(checkBox(4, 200 - 10 * i, 30 + 20 * i, " Q1 ", row.answerTicks[i]));
        }
        const player::CheckOutcome outcome = player::checkAnswers(correct, answers, {}, MarkWidth);
        // One mark for the group: left of its leftmost box, at the mean of its tops.
        ASSERT_EQ(outcome.marks.size(), 1u);
        EXPECT_EQ(outcome.marks[0], (AnswerMark{row.right, {180 - MarkWidth, 50}}));
        ASSERT_EQ(outcome.scores.size(), 1u);
        EXPECT_EQ(counts(outcome.scores[0]), row.counts);
        // Check boxes give marks and scores but no text box entries.
        EXPECT_TRUE(outcome.textBoxes.empty());
    }
}

TEST(AnswerCheckerTest, LoneCheckBoxesAndExercisesSpreadOverThePage) {
    // Ex1 holds the first, third and fourth records with Ex2 between them, so scores have to be
    // gathered by path and not by neighbouring records.
    const PageObjectList correct = {
        checkBox(3, 10, 10, "A", true, "<L1><Ex1>"), checkBox(3, 10, 40, "B", false, "<L1><Ex2>"),
        textBox(3, 50, 70, "yes", "<L1><Ex1>"), checkBox(3, 10, 100, "C", true, "<L1><Ex1>")};
    // The check boxes here carry the builder's default path, Ex2, even those answering Ex1. The
    // expected scores therefore hold only if the path is taken from the correct record.
    const PageObjectList answers = {checkBox(4, 10, 10, "A", true), checkBox(4, 10, 40, "B", false),
                                    textBox(4, 50, 70, "Yes."), checkBox(4, 10, 100, "C", false)};
    const player::CheckOutcome outcome = player::checkAnswers(correct, answers, {}, MarkWidth);
    ASSERT_EQ(outcome.scores.size(), 2u);
    // Ex1 in the order of its first record: box A right, "Yes." right, box C (unticked) wrong.
    EXPECT_EQ(outcome.scores[0].entryPath, QStringLiteral("<L1><Ex1>"));
    // Box C needed its tick, and leaving it out counts as wrong, not as unanswered as in a group
    // of several boxes.
    EXPECT_EQ(counts(outcome.scores[0]), std::make_tuple(2, 1, 0));
    EXPECT_EQ(outcome.scores[1].entryPath, QStringLiteral("<L1><Ex2>"));
    // Box B is right because it was to stay unticked and did.
    EXPECT_EQ(counts(outcome.scores[1]), std::make_tuple(1, 0, 0));
    ASSERT_EQ(outcome.marks.size(), 4u);
    // The last mark is that of box C, at top 100: marks follow the order of the records, not that
    // of the exercises.
    EXPECT_EQ(outcome.marks[3], (AnswerMark{false, {10 - MarkWidth, 100}}));
}

TEST(AnswerCheckerTest, AnswersArePairedUpToTheShorterList) {
    const PageObjectList correct = {textBox(3, 10, 10, "one"), textBox(3, 10, 40, "two")};
    const PageObjectList threeAnswers = {textBox(4, 10, 10, "one"), textBox(4, 10, 40, "two"),
                                         textBox(4, 10, 70, "three")};
    player::CheckOutcome outcome = player::checkAnswers(correct, threeAnswers, {}, MarkWidth);
    // The third answer has no correct record beside it and gets neither mark nor count.
    EXPECT_EQ(outcome.marks.size(), 2u);
    EXPECT_EQ(counts(outcome.scores[0]), std::make_tuple(2, 0, 0));

    // The other way round, "two" has no answer record, and it is left out rather than counted as
    // unanswered.
    outcome = player::checkAnswers(correct, {textBox(4, 10, 10, "one")}, {}, MarkWidth);
    EXPECT_EQ(outcome.marks.size(), 1u);
    EXPECT_EQ(counts(outcome.scores[0]), std::make_tuple(1, 0, 0));

    // Other objects in the files are no exercise records.
    PageObject shape;
    shape.type = static_cast<quint8>(PageObjectType::Shape);
    // The shape stands first on purpose: if it took a place in the pairing, "one" would be
    // compared with it instead of with correct[0].
    outcome = player::checkAnswers({shape, correct[0]}, {textBox(4, 10, 10, "one")}, {}, MarkWidth);
    EXPECT_EQ(counts(outcome.scores[0]), std::make_tuple(1, 0, 0));
}

TEST(AnswerCheckerTest, CorrectAnswerOfAnExerciseObject) {
    PageObject picture;
    picture.type = static_cast<quint8>(PageObjectType::Picture);
    // Page indexes 1, 3 and 4 are the first, second and third exercise objects; the pictures
    // between them do not count. So index 4 leads to the third correct record.
    const PageObjectList page = {picture, textBox(3, 10, 10, "x"), picture, checkBox(3, 0, 0, "G", true),
                                 textBox(3, 10, 40, "y")};
    const PageObjectList correct = {textBox(3, 10, 10, " went/gone/ //I went/"), checkBox(3, 0, 0, "G", true),
                                    textBox(3, 10, 40, "yes")};
    // The part before "//" is expected, without the spaces around it but with its own slashes.
    EXPECT_EQ(player::correctAnswerOfObject(page, 1, correct), QStringLiteral("went/gone/"));
    EXPECT_EQ(player::correctAnswerOfObject(page, 4, correct), QStringLiteral("yes"));
    // Index 9 lies past the end of the page. In the next check the object exists, but it is the
    // third exercise object and the list holds one record.
    EXPECT_EQ(player::correctAnswerOfObject(page, 9, correct), std::nullopt);
    EXPECT_EQ(player::correctAnswerOfObject(page, 4, {correct[0]}), std::nullopt);
}

TEST(AnswerObjectsTest, CheckBoxesOfOneTextActAsOptionButtons) {
    // " Q1" with its leading space belongs to the same group as the two "Q1" boxes; "lone" shares
    // its text with no other box.
    PageObjectList page = {checkBox(4, 0, 0, "Q1", false), checkBox(4, 0, 20, "Q1", false),
                           checkBox(4, 0, 40, " Q1", false), checkBox(4, 0, 60, "lone", false)};
    PageObject text;
    // This object has the group's text and a set flag but is no check box, so it shows that the
    // type is looked at too.
    text.type = static_cast<quint8>(PageObjectType::Text);
    text.text = QStringLiteral("Q1");
    text.solid = -1;
    page.push_back(text);

    ASSERT_TRUE(player::setCheckBoxToObject(page, 1));
    EXPECT_EQ(page[1].solid, -1);
    ASSERT_TRUE(player::setCheckBoxToObject(page, 2));
    // Ticking box 2 clears box 1, as the group keeps a single tick.
    EXPECT_EQ(page[1].solid, 0);
    EXPECT_EQ(page[2].solid, -1);
    ASSERT_TRUE(player::setCheckBoxToObject(page, 2));  // a ticked box stays ticked
    EXPECT_EQ(page[2].solid, -1);
    EXPECT_EQ(page[4].solid, -1);  // an object of another type keeps its flag

    ASSERT_TRUE(player::setCheckBoxToObject(page, 3));
    EXPECT_EQ(page[3].solid, -1);
    ASSERT_TRUE(player::setCheckBoxToObject(page, 3));  // a lone box toggles
    EXPECT_EQ(page[3].solid, 0);

    // Index 4 is the text object and index 9 is past the end; both are refused with false.
    EXPECT_FALSE(player::setCheckBoxToObject(page, 4));
    EXPECT_FALSE(player::setCheckBoxToObject(page, 9));
}

TEST(AnswerObjectsTest, TabFollowsTheReadingOrder) {
    PageObject picture;
    picture.type = static_cast<quint8>(PageObjectType::Picture);
    // Reading order goes by top, then by left: index 3 is at top 20, then at top 50 come index 2
    // at left 10 and index 0 at left 300. The picture and the check box are passed over.
    const PageObjectList page = {textBox(4, 300, 50, ""), picture, textBox(4, 10, 50, ""),
                                 textBox(4, 10, 20, ""), checkBox(4, 0, 0, "Q", false)};
    EXPECT_EQ(player::textBoxReadingOrder(page), (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(player::nextTextBox(page, 3), 2);
    EXPECT_EQ(player::nextTextBox(page, 2), 0);
    EXPECT_EQ(player::nextTextBox(page, 0), 3);  // after the last, the first
    // With -1 for no current box the search starts at the first; a page without text boxes gives
    // -1 back.
    EXPECT_EQ(player::nextTextBox(page, -1), 3);
    EXPECT_EQ(player::nextTextBox({picture}, 0), -1);
    // Both numbers equal the text boxes at or before the index: 0 and 2 for index 2, and 0, 2 and
    // 3 for index 4, which is itself a check box.
    EXPECT_EQ(player::textBoxNumber(page, 2), 2);
    EXPECT_EQ(player::textBoxNumber(page, 4), 3);
}

}  // namespace

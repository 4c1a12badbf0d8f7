/*
 * Runs a role-play test as a walk over the dialogue, two turns at a time, with pairIndex_ at the
 * pair's first turn. startPair fills the boxes for that pair, and recognized or ignore moves the
 * index on. After recognized reports nextPair the caller must call startPair itself, whereas
 * ignore already does so. The generator is shared by all draws, so one seed gives one sequence of
 * boxes for the same calls.
 */
#include "movies/roleplay/roleplaytest.h"

#include <cmath>

#include "coursedata/text/textcleaners.h"

namespace movies {

RolePlayTest::RolePlayTest(std::vector<RolePlayTurn> turns, int selectedRole, const QStringList& names,
                           bool playRolePlayAudio, quint32 seed)
    : turns_(std::move(turns)),
      selectedRole_(selectedRole),
      playRolePlayAudio_(playRolePlayAudio),
      random_(seed) {
    // value() gives an empty name when the definition has fewer than two. Any role other than 1
    // answers as the second name.
    const QString first = names.value(0);
    const QString second = names.value(1);
    answerName_ = selectedRole_ == 1 ? first : second;
    constantName_ = selectedRole_ == 1 ? second : first;
}

bool RolePlayTest::learnerFirst() const {
    return !turns_.empty() && turns_.front().speaker == selectedRole_;
}

// With 7 turns and the other character first, the pairs are (0,1), (2,3) and (4,5); index 6 is
// then a last line without an answer, which is played, if it may be heard, before the test ends.
PairStart RolePlayTest::startPair() {
    PairStart start;
    for (AnswerBox& box : boxes_)
        box.colour = BoxColour::Yellow;
    if (!canRun() || pairIndex_ > last()) {
        start.end = true;
        return start;
    }
    // When the learner leads, the answer is the pair's first turn and the other character's line
    // the second; otherwise it is the reverse.
    if (turns_[static_cast<std::size_t>(pairIndex_)].speaker == selectedRole_) {
        fillBoxes(pairIndex_ + 1, pairIndex_, true);
    } else {
        fillBoxes(pairIndex_, pairIndex_ + 1, false);
        if (!playRolePlayAudio_)
            start.playFirst = pairIndex_;
        if (pairIndex_ >= last()) {
            if (start.playFirst)
                start.endAfterPlay = true;
            else
                start.end = true;
            return start;
        }
    }
    for (const AnswerBox& box : boxes_)
        srWordCommands_ += coursedata::normalizeSpaces(box.text) + u'/';
    return start;
}

// The index may now lie beyond the last turn; startPair answers that with end.
PairStart RolePlayTest::ignore() {
    pairIndex_ += 2;
    return startPair();
}

RecognitionOutcome RolePlayTest::recognized(const QString& phrase) {
    RecognitionOutcome outcome;
    int right = -1;
    for (int k = 0; k < BoxCount; ++k) {
        AnswerBox& box = boxes_[static_cast<std::size_t>(k)];
        // The match is exact, letter case included. A wrong box turns red and the search goes on,
        // so a distractor with the same words cannot hide the right answer.
        if (box.text != phrase)
            continue;
        if (box.ok) {
            right = k;
            break;
        }
        box.colour = BoxColour::Red;
    }
    if (right < 0)
        return outcome;
    outcome.right = true;
    if (pairIndex_ + 1 > last()) {
        outcome.end = true;
        return outcome;
    }
    // The reply is due only when the learner leads; otherwise startPair has already named the
    // other character's line to be played first.
    if (learnerFirst()) {
        boxes_[static_cast<std::size_t>(right)].colour = BoxColour::Green;
        if (!playRolePlayAudio_)
            outcome.reply = pairIndex_ + 1;
    }
    // The index moves before the reply is played, but the boxes keep the old pair until startPair.
    // With 6 turns, pair 4 has 5 as its last turn, so the test ends there.
    if (pairIndex_ + 1 < last()) {
        pairIndex_ += 2;
        outcome.nextPair = true;
    } else {
        outcome.end = true;
    }
    return outcome;
}

// `FillBoxesRolePlayFirstPersonaj` and `FillBoxesRolePlaySecondPersonaj`.
void RolePlayTest::fillBoxes(int constantId, int answerId, bool learnerAnswersFirst) {
    for (AnswerBox& box : boxes_) {
        box.ok = false;
        box.text.clear();
    }
    boxMap_.fill(-1);
    const auto turnText = [this](int index) {
        return turns_[static_cast<std::size_t>(index)].text.trimmed();
    };
    if (constantId <= last()) {
        constantText_ = turnText(constantId);
        boxMap_[BoxCount] = constantId;
    }
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Scales the draw to a box: 0.5 gives 1.5 and so box 1. The minimum keeps the index at 2
    // should the draw round up to 1.0.
    const int answerBox = std::min(BoxCount - 1, static_cast<int>(std::floor(BoxCount * unit(random_))));
    if (answerId <= last()) {
        AnswerBox& box = boxes_[static_cast<std::size_t>(answerBox)];
        box.text = coursedata::normalizeSpaces(turnText(answerId)).trimmed();
        box.ok = true;
        srSentence_ = box.text;
        boxMap_[static_cast<std::size_t>(answerBox)] = answerId;
    }
    if (learnerAnswersFirst && constantId > last())
        constantVisible_ = false;
    if (!learnerAnswersFirst && answerId > last())
        answersVisible_ = false;
    // The first draw passes -1, which excludes nothing further; the second excludes the first.
    const int d0 = drawDistractor(constantId, answerId, -1);
    const int d1 = drawDistractor(constantId, answerId, d0);
    int next = 0;
    for (int k = 0; k < BoxCount; ++k) {
        if (k == answerBox)
            continue;
        const int turn = next++ == 0 ? d0 : d1;
        boxes_[static_cast<std::size_t>(k)].text = turnText(turn);
        boxMap_[static_cast<std::size_t>(k)] = turn;
    }
}

// A turn before the last that is neither of the pair's turns nor `other`. A dialogue of at
// least MinimumTurns turns always has two.
int RolePlayTest::drawDistractor(int constantId, int answerId, int other) {
    // The loop ends only if a free turn exists, so startPair must have checked canRun. With 5
    // turns and the pair (0,1), the draw is from 0 to 3: one distractor is 2 and the other 3.
    std::uniform_int_distribution<int> pick(0, last() - 1);
    for (;;) {
        const int d = pick(random_);
        if (d != constantId && d != answerId && d != other)
            return d;
    }
}

}  // namespace movies

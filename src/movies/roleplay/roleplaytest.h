#pragma once
#include <QString>
#include <array>
#include <optional>
#include <random>
#include <vector>

#include "movies/roleplay/roleplayturns.h"

// The role-play test without its window (`RolePlayTestWindow`): the dialogue walked in pairs of
// turns; the learner says the answer, which stands in one of three boxes beside two distractor
// turns. The window shows what this holds and plays the turns it names.
namespace movies {

enum class BoxColour { Yellow, Green, Red };

struct AnswerBox {
    QString text;
    bool ok = false;  // the box's tag "ok": the right answer
    BoxColour colour = BoxColour::Yellow;
};

// What a pair asks of the window when it starts.
struct PairStart {
    bool end = false;              // the test is over: the window closes
    std::optional<int> playFirst;  // the other character's turn to play before listening
    bool endAfterPlay = false;     // no answer turn follows: close once it has played
};

// What a recognised phrase did.
struct RecognitionOutcome {
    bool right = false;        // a box held the right answer
    std::optional<int> reply;  // the other character's reply to play before going on
    bool end = false;          // the test is over (after the reply, when there is one)
    bool nextPair = false;     // the next pair starts (after the reply, when there is one)
};

class RolePlayTest {
public:
    // A dialogue needs at least this many turns: the answer, the other character's line and
    // two distractors must be different turns, none of them the last.
    static constexpr int MinimumTurns = 5;
    static constexpr int BoxCount = 3;

    // `selectedRole`: the learner's character (1 = first name); `names`: the definition's names;
    // `playRolePlayAudio`: the flag "PlayRolePlayAudio" (True: the other character is not heard);
    // `seed`: the distractor draw's generator is seeded once, with this.
    RolePlayTest(std::vector<RolePlayTurn> turns, int selectedRole, const QStringList& names,
                 bool playRolePlayAudio, quint32 seed);

    // False for a dialogue too short to pair: the window says so and closes.
    bool canRun() const { return static_cast<int>(turns_.size()) >= MinimumTurns; }
    // True when the learner's character speaks first: the boxes stand on top.
    bool learnerFirst() const;

    // `PlayNextRoleNew`: the boxes of the pair at the pair index.
    PairStart startPair();
    // `Mysr_PhraseRecognized`.
    RecognitionOutcome recognized(const QString& phrase);
    // `MyButtons`(0), Ignore: the next pair.
    PairStart ignore();

    const std::vector<RolePlayTurn>& turns() const { return turns_; }
    int last() const { return static_cast<int>(turns_.size()) - 1; }
    int pairIndex() const { return pairIndex_; }
    const std::array<AnswerBox, BoxCount>& boxes() const { return boxes_; }
    // The turn shown in box 0 … 2, and at 3 the other character's line; -1 for none.
    const std::array<int, BoxCount + 1>& boxMap() const { return boxMap_; }
    QString constantText() const { return constantText_; }
    bool constantVisible() const { return constantVisible_; }
    bool answersVisible() const { return answersVisible_; }
    QString answerName() const { return answerName_; }      // `LabelAnswer`
    QString constantName() const { return constantName_; }  // `LabelConstant2`
    // `Mysr.SRWordCommands`: every pair's box texts, each followed by "/"; it only grows.
    QString srWordCommands() const { return srWordCommands_; }
    QString srSentence() const { return srSentence_; }  // `SRSentence`

private:
    void fillBoxes(int constantId, int answerId, bool learnerAnswersFirst);
    int drawDistractor(int constantId, int answerId, int other);

    std::vector<RolePlayTurn> turns_;
    int selectedRole_;
    bool playRolePlayAudio_;
    std::mt19937 random_;
    int pairIndex_ = 0;
    std::array<AnswerBox, BoxCount> boxes_;
    std::array<int, BoxCount + 1> boxMap_{-1, -1, -1, -1};
    QString constantText_;
    bool constantVisible_ = true;
    bool answersVisible_ = true;
    QString answerName_;
    QString constantName_;
    QString srWordCommands_;
    QString srSentence_;
};

}  // namespace movies

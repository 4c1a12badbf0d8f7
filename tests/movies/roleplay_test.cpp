// Role play without its windows: the definition as the start window reads it and the object
// dialog writes it, the learner's recordings of a role play, the test's turns and its pairs.
#include <gtest/gtest.h>

#include <set>

#include "coursedata/text/textcleaners.h"
#include "movies/roleplay/roleplaydefinition.h"
#include "movies/roleplay/roleplayobjectfields.h"
#include "movies/roleplay/roleplayrecordings.h"
#include "movies/roleplay/roleplaytest.h"
#include "movies/roleplay/roleplayturns.h"
#include "roleplayfixture.h"
#include "support/refusingdisk.h"

namespace {

using coursedata::PageObject;
using namespace movies;
using roleplaytest::dialogueLine;

TEST(RolePlayDefinitionTest, ListEntriesByKind) {
    const struct {
        const char* definition;
        int kind;
        QStringList entries;
    } cases[] = {
        {"X.wav:A,B,", PageRolePlayKind, {"A", "B", "All"}},
        {"X.wav:A,B,", RolePlayTestKind, {"A", "B"}},
        {"X.wav:A,B,", MovieRolePlayKind, {"A", "B", "All"}},
        {"X.wav:", PageRolePlayKind, {"All"}},
        {"X.wav:", RolePlayTestKind, {}},
        {":Ann,Bob,", MovieRolePlayKind, {"Ann", "Bob", "All"}},
        {"X.wav", PageRolePlayKind, {"All"}},  // no ":": no names
        {"X.wav", RolePlayTestKind, {}},
        {"X.wav:Man,Woman", PageRolePlayKind, {"Man", "All"}},  // a piece after the last "," is dropped
        {"X.wav:,A,B,", PageRolePlayKind, {"All"}},             // names beginning with "," give none
        {"X.wav:A,,B,", RolePlayTestKind, {"A", "", "B"}},      // an empty piece is an empty name
        {"  X.wav:Old Man,Woman,  ", RolePlayTestKind, {"Old Man", "Woman"}},
        {"X.wav:A:B,", RolePlayTestKind, {"A:B"}},  // only the first ":" divides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        EXPECT_EQ(rolePlayListEntries(QString::fromUtf8(c.definition), c.kind), c.entries);
    }
}

TEST(RolePlayDefinitionTest, SoundParts) {
    const struct {
        const char* definition;
        const char* sound;       // Delete and the recordings
        const char* startSound;  // the page walk
    } cases[] = {
        {"X.wav:A,B,", "X.wav", "X.wav"},
        {" X.wav :A,", "X.wav", "X.wav"},
        {"X.wav", "", "X.wav"},
        {":A,", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        EXPECT_EQ(rolePlaySound(QString::fromLatin1(c.definition)), QString::fromLatin1(c.sound));
        EXPECT_EQ(rolePlayStartSound(QString::fromLatin1(c.definition)), QString::fromLatin1(c.startSound));
    }
}

TEST(RolePlayDefinitionTest, OkFormatsTheDefinition) {
    const struct {
        const char* sound;
        const char* names;
        const char* text;
    } cases[] = {
        {"X.wav", "Man,Woman", "X.wav:Man,Woman,"},
        {"X.wav", "Man,Woman,", "X.wav:Man,Woman,"},
        {"  X.wav ", "  Old Man, Young Woman  ", "X.wav:Old Man, Young Woman,"},
        {"X.wav", "", "X.wav:,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        const QString text =
            formatRolePlayDefinition(QString::fromLatin1(c.sound), QString::fromLatin1(c.names));
        EXPECT_EQ(text, QString::fromLatin1(c.text));
    }
}

PageObject rolePlayObject(const QString& icon, int kind) {
    PageObject object;
    object.type = static_cast<quint8>(coursedata::PageObjectType::RolePlay);
    object.text = QStringLiteral("Talk.wav:Ann,Bob,");
    object.picID = icon;
    object.backColor = 2;
    object.color = 0x00FF00;
    object.endPosition = kind;
    return object;
}

// The stored icon is found without regard to letter case (the old dialog compared the upper-cased
// name with mixed-case names and reset every icon to "Sound"); no kind chosen stores "default".
TEST(RolePlayObjectFieldsTest, RoundTripKeepsIconAndKind) {
    const struct {
        const char* picID;
        int kind;
        int chosenKind;
        int icon;
        const char* written;
        int storedKind;
    } cases[] = {
        {"TestRolePlay", 1, 1, 11, "TestRolePlay", 1},
        {" SOUNDBOOK2GREEN ", 0, 0, 5, "SoundBook2Green", 0},
        {"rolePlay", 0, -1, 3, "RolePlay", 0},
        {"Unknown", 1, 1, 0, "Sound", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picID);
        PageObject object = rolePlayObject(QString::fromLatin1(c.picID), c.kind);
        RolePlayObjectFields fields = readRolePlayObjectFields(object);
        EXPECT_EQ(fields.icon, c.icon);
        EXPECT_EQ(fields.soundFile, QStringLiteral("Talk.wav"));
        EXPECT_EQ(fields.names, QStringLiteral("Ann,Bob,"));
        EXPECT_EQ(fields.personajNumber, QStringLiteral("2"));
        EXPECT_EQ(fields.kind, c.kind);
        fields.kind = c.chosenKind;
        ASSERT_FALSE(writeRolePlayObjectFields(fields, object));
        EXPECT_EQ(object.text, QStringLiteral("Talk.wav:Ann,Bob,"));
        EXPECT_EQ(object.picID, QString::fromLatin1(c.written));
        EXPECT_EQ(object.picDown, QString::fromLatin1(c.written) + "Down");
        EXPECT_EQ(object.picMove, QString::fromLatin1(c.written) + "Move");
        EXPECT_EQ(object.backColor, 2);
        EXPECT_EQ(object.color, 0x00FF00);
        EXPECT_EQ(object.endPosition, c.storedKind);
    }
}

TEST(RolePlayObjectFieldsTest, RefusedEntriesLeaveTheObjectUnchanged) {
    const struct {
        const char* personaj;
        const char* names;
        bool refused;
        const char* sound = "Talk.wav";
    } cases[] = {
        {"1", "Ann,Bob", false},
        {" 2 ", "Ann", false},
        {"", "Ann", true},
        {"two", "Ann", true},
        {"1.5", "Ann", true},
        {"1", "Анна", true},  // no Windows-1256 letters
        // The sound part ends at the first ":": this one would read back as "Dialog.wa" with
        // the names ":Man,Woman,".
        {"1", "Man,Woman", true, "Dialog.wa:"},
        {"1", "Man,Woman", true, "C:\\Course\\X.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.personaj);
        SCOPED_TRACE(c.sound);
        PageObject object = rolePlayObject(QStringLiteral("RolePlay"), 0);
        const PageObject before = object;
        RolePlayObjectFields fields = readRolePlayObjectFields(object);
        fields.personajNumber = QString::fromLatin1(c.personaj);
        fields.names = QString::fromUtf8(c.names);
        fields.soundFile = QString::fromLatin1(c.sound);
        const std::optional<QString> refused = writeRolePlayObjectFields(fields, object);
        EXPECT_EQ(refused.has_value(), c.refused);
        if (c.refused) {
            EXPECT_EQ(object, before);
        }
    }
}

using RolePlayRecordingsTest = roleplaytest::RolePlayFixture;

// Delete removes exactly this role play's recordings; a look-alike sound's ("AB.wav") and
// another learner file stay. The old pattern "A*.wav" took them all.
TEST_F(RolePlayRecordingsTest, DeleteRemovesOnlyThisRolePlaysRecordings) {
    makeRecording(QStringLiteral("A_1200.wav"));
    makeRecording(QStringLiteral("A_3400.wav"));
    makeRecording(QStringLiteral("AB_1200.wav"));
    makeRecording(QStringLiteral("A_9999.wav"));  // no line of this dialogue starts there
    EXPECT_TRUE(hasRoleRecordings(&page, *paths, QStringLiteral("A.wav")));
    EXPECT_FALSE(hasRoleRecordings(&page, *paths, QStringLiteral("C.wav")));
    EXPECT_FALSE(hasRoleRecordings(nullptr, *paths, QStringLiteral("A.wav")));
    EXPECT_TRUE(deleteRoleRecordings(&page, *paths, QStringLiteral("A.wav")).isEmpty());
    EXPECT_EQ(recordings(), (QStringList{"AB_1200.wav", "A_9999.wav"}));
    EXPECT_FALSE(hasRoleRecordings(&page, *paths, QStringLiteral("A.wav")));
    EXPECT_TRUE(hasRoleRecordings(&page, *paths, QStringLiteral("AB.wav")));
}

// A sound of another ending is handled alike: its name less four characters; an empty sound
// (a definition without ":") deletes nothing.
TEST_F(RolePlayRecordingsTest, OtherEndingsAndEmptySounds) {
    makeRecording(QStringLiteral("Talk_1200.wav"));
    makeRecording(QStringLiteral("_1200.wav"));
    EXPECT_TRUE(deleteRoleRecordings(&page, *paths, QString()).isEmpty());
    EXPECT_EQ(recordings().size(), 2);
    EXPECT_TRUE(hasRoleRecordings(&page, *paths, QStringLiteral("Talk.mp3")));
    deleteRoleRecordings(&page, *paths, QStringLiteral("Talk.mp3"));
    EXPECT_EQ(recordings(), (QStringList{"_1200.wav"}));
}

// A file that cannot be removed (the learner's folder is on a read-only disk, which binds root
// too) is named.
TEST_F(RolePlayRecordingsTest, RecordingsThatStayAreNamed) {
    testsupport::RefusingDisk disk;
    disk.writeFile(QStringLiteral("Res/default/A_1200.wav"), "RIFF");
    core::appState().paths.programFolder = disk.folderText();
    ASSERT_TRUE(disk.refuse(testsupport::RefusingDisk::Way::ReadOnly));
    const QStringList left = deleteRoleRecordings(&page, *paths, QStringLiteral("A.wav"));
    EXPECT_EQ(left, (QStringList{"A_1200.wav"}));
    EXPECT_EQ(disk.fileNames(QStringLiteral("Res/default")), (QStringList{"A_1200.wav"}));
}

TEST(RolePlayTurnsTest, LinesBecomeTurns) {
    const struct {
        const char* name;
        coursedata::PageObjectList lines;
        std::vector<RolePlayTurn> turns;
    } cases[] = {
        {"one speaker's lines join",
         {dialogueLine(1, 1, 0, 900, " Hi. "), dialogueLine(2, 1, 1000, 1900, "I'm Ann."),
          dialogueLine(3, 2, 2000, 2900, "Hello."), dialogueLine(4, 2, 3000, 3900, "I'm Bob.")},
         {{"Hi. I'm Ann.", 0, 1900, "A.wav", 1}, {"Hello. I'm Bob.", 2000, 3900, "A.wav", 2}}},
        {"sorted by line number",
         {dialogueLine(2, 2, 1000, 1900, "Two"), dialogueLine(1, 1, 0, 900, "One"),
          dialogueLine(3, 1, 2000, 2900, "Three")},
         {{"One", 0, 900, "A.wav", 1}, {"Two", 1000, 1900, "A.wav", 2}, {"Three", 2000, 2900, "A.wav", 1}}},
        {"same start and speaker dropped",
         {dialogueLine(1, 1, 500, 900, "One"), dialogueLine(2, 1, 500, 1900, "Again"),
          dialogueLine(3, 2, 2000, 2900, "Two")},
         {{"One", 500, 900, "A.wav", 1}, {"Two", 2000, 2900, "A.wav", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RolePlayTurn> turns = buildRolePlayTurns(c.lines);
        ASSERT_EQ(turns.size(), c.turns.size());
        for (std::size_t i = 0; i < turns.size(); ++i) {
            EXPECT_EQ(turns[i].text, c.turns[i].text);
            EXPECT_EQ(turns[i].startMs, c.turns[i].startMs);
            EXPECT_EQ(turns[i].endMs, c.turns[i].endMs);
            EXPECT_EQ(turns[i].sound, c.turns[i].sound);
            EXPECT_EQ(turns[i].speaker, c.turns[i].speaker);
        }
    }
}

// Unreadable numbers and times count as 0; a line without "//" is all English.
TEST(RolePlayTurnsTest, UnreadableFieldsCountAsZero) {
    PageObject odd = dialogueLine(1, 2, 0, 0, "x");
    odd.picmask = QStringLiteral("x");
    odd.picDown = QStringLiteral("soon");
    odd.text = QStringLiteral("Just English");
    const std::vector<RolePlayTurn> turns = buildRolePlayTurns({dialogueLine(1, 1, 100, 200, "First"), odd});
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0].text, QStringLiteral("Just English"));
    EXPECT_EQ(turns[0].startMs, 0);
}

TEST(RolePlayTurnsTest, Cleartext) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"well-known", "well known"},
        {"and/or", "and or"},
        {"a    b", "a b"},
        {"a   b", "a b"},
        {"a  b", "a b"},
        {"say \"hi\"", "say  hi "},
        {"Wait...", "Wait"},
        {"A - B", "A B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coursedata::normalizeSpaces(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// Turns alternating between Ann (1) and Bob (2), one line each.
std::vector<RolePlayTurn> alternatingTurns(int count) {
    coursedata::PageObjectList lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(
            dialogueLine(i + 1, i % 2 + 1, i * 1000, i * 1000 + 900, QStringLiteral("Line %1.").arg(i)));
    return buildRolePlayTurns(lines);
}

const QStringList Names{QStringLiteral("Ann"), QStringLiteral("Bob")};

TEST(RolePlayTestTest, TooFewTurnsAreRefused) {
    for (int count : {0, 1, 3, 4})
        EXPECT_FALSE(RolePlayTest(alternatingTurns(count), 1, Names, false, 1).canRun()) << count;
    RolePlayTest five(alternatingTurns(5), 1, Names, false, 1);
    EXPECT_TRUE(five.canRun());
    RolePlayTest tooShort(alternatingTurns(3), 1, Names, false, 1);
    EXPECT_TRUE(tooShort.startPair().end);
}

// Over many seeds: the answer box holds the answer (tagged), the two others distinct turns that
// are neither of the pair's nor the last.
TEST(RolePlayTestTest, BoxesHoldTheAnswerAndTwoDistractors) {
    for (const int selectedRole : {1, 2}) {
        for (quint32 seed = 0; seed < 200; ++seed) {
            RolePlayTest test(alternatingTurns(6), selectedRole, Names, false, seed);
            const PairStart start = test.startPair();
            ASSERT_FALSE(start.end);
            const int answer = selectedRole == 1 ? 0 : 1;
            const int constant = 1 - answer;
            EXPECT_EQ(test.boxMap()[3], constant);
            int oks = 0;
            std::set<int> distractors;
            for (int k = 0; k < RolePlayTest::BoxCount; ++k) {
                const AnswerBox& box = test.boxes()[static_cast<std::size_t>(k)];
                const int turn = test.boxMap()[static_cast<std::size_t>(k)];
                if (box.ok) {
                    ++oks;
                    EXPECT_EQ(turn, answer);
                    EXPECT_EQ(box.text, QStringLiteral("Line %1.").arg(answer));
                    continue;
                }
                EXPECT_NE(turn, answer);
                EXPECT_NE(turn, constant);
                EXPECT_NE(turn, test.last());
                distractors.insert(turn);
            }
            EXPECT_EQ(oks, 1);
            EXPECT_EQ(distractors.size(), 2u);
        }
    }
}

int boxOf(const RolePlayTest& test, bool ok) {
    for (int k = 0; k < RolePlayTest::BoxCount; ++k) {
        if (test.boxes()[static_cast<std::size_t>(k)].ok == ok)
            return k;
    }
    return -1;
}

TEST(RolePlayTestTest, WhatSayingDoes) {
    RolePlayTest test(alternatingTurns(6), 1, Names, false, 7);
    EXPECT_TRUE(test.learnerFirst());
    EXPECT_EQ(test.answerName(), QStringLiteral("Ann"));
    EXPECT_EQ(test.constantName(), QStringLiteral("Bob"));
    ASSERT_FALSE(test.startPair().playFirst);  // the learner begins
    EXPECT_EQ(test.constantText(), QStringLiteral("Line 1."));

    // A distractor turns red and keeps the pair.
    const int wrong = boxOf(test, false);
    RecognitionOutcome outcome = test.recognized(test.boxes()[static_cast<std::size_t>(wrong)].text);
    EXPECT_FALSE(outcome.right);
    EXPECT_EQ(test.boxes()[static_cast<std::size_t>(wrong)].colour, BoxColour::Red);
    EXPECT_EQ(test.pairIndex(), 0);

    // The answer turns green, the reply is heard and the next pair follows.
    const int right = boxOf(test, true);
    const QString firstAnswer = test.boxes()[static_cast<std::size_t>(right)].text;
    outcome = test.recognized(firstAnswer);
    EXPECT_TRUE(outcome.right);
    EXPECT_EQ(test.boxes()[static_cast<std::size_t>(right)].colour, BoxColour::Green);
    EXPECT_EQ(outcome.reply, 1);
    EXPECT_TRUE(outcome.nextPair);
    EXPECT_EQ(test.pairIndex(), 2);
    test.startPair();
    for (const AnswerBox& box : test.boxes())
        EXPECT_EQ(box.colour, BoxColour::Yellow);

    // The recogniser's list still holds the earlier answer: saying it changes nothing.
    EXPECT_TRUE(test.srWordCommands().contains(firstAnswer + u'/'));
    outcome = test.recognized(firstAnswer);
    EXPECT_FALSE(outcome.right);
    EXPECT_EQ(test.pairIndex(), 2);

    // The last pair's answer ends the test after the reply.
    test.ignore();
    EXPECT_EQ(test.pairIndex(), 4);
    outcome = test.recognized(test.boxes()[static_cast<std::size_t>(boxOf(test, true))].text);
    EXPECT_EQ(outcome.reply, 5);
    EXPECT_TRUE(outcome.end);
    EXPECT_FALSE(outcome.nextPair);
}

// Odd turn counts end cleanly: the learner's last turn ends the test at its answer; the other
// character's last turn is played with the boxes hidden, then the test ends.
TEST(RolePlayTestTest, OddTurnCountsEndCleanly) {
    RolePlayTest learnerLast(alternatingTurns(5), 1, Names, false, 3);
    learnerLast.startPair();
    learnerLast.ignore();
    learnerLast.ignore();
    ASSERT_EQ(learnerLast.pairIndex(), 4);
    EXPECT_FALSE(learnerLast.constantVisible());
    const RecognitionOutcome outcome =
        learnerLast.recognized(learnerLast.boxes()[static_cast<std::size_t>(boxOf(learnerLast, true))].text);
    EXPECT_TRUE(outcome.right);
    EXPECT_TRUE(outcome.end);
    EXPECT_FALSE(outcome.reply);

    RolePlayTest otherLast(alternatingTurns(5), 2, Names, false, 3);
    PairStart start = otherLast.startPair();
    EXPECT_EQ(start.playFirst, 0);
    otherLast.ignore();
    start = otherLast.ignore();
    EXPECT_EQ(start.playFirst, 4);
    EXPECT_TRUE(start.endAfterPlay);
    EXPECT_FALSE(otherLast.answersVisible());

    // Ignore past the last pair ends it.
    EXPECT_TRUE(otherLast.ignore().end);

    // With "PlayRolePlayAudio" the other character is not heard: the end comes at once.
    RolePlayTest silent(alternatingTurns(5), 2, Names, true, 3);
    EXPECT_FALSE(silent.startPair().playFirst);
    silent.ignore();
    EXPECT_TRUE(silent.ignore().end);
}

}  // namespace

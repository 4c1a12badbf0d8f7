// The page audio's rules without sound: the audio buttons' state table, the spoken-line
// highlight fed with positions, the marks on the page surface, the volume picture, the
// dialogue-line look-ups and the recordings the save items take.
#include <gtest/gtest.h>

#include <QImage>

#include "core/state/appstate.h"
#include "player/audio/audiobuttons.h"
#include "player/audio/audiorect.h"
#include "player/audio/dialoguelines.h"
#include "player/audio/mediaplayerpagesound.h"
#include "player/audio/saverecordings.h"
#include "player/audio/spokenlinehighlighter.h"
#include "player/audio/volumelevel.h"
#include "player/audio/wavepagesound.h"
#include "support/editionbehaviours.h"
#include "support/fakemessageboxes.h"
#include "support/tempworkspace.h"
#include "support/testobjects.h"

namespace {

using coursedata::PageObject;
using coursedata::PageObjectList;
using namespace player;

// The box has its corners at (10, 10) and (30, 20), both inside the mark; the pixel checks further
// down depend on these numbers. The number is the line's place in the dialogue, which the role
// play look-ups search for.
PageObject line(const QString& sound, int from, int to, int number = 1, const QString& text = {}) {
    PageObject object = testsupport::soundLine(sound, from, to, number, 0, text);
    object.left = 10;
    object.top = 10;
    object.right = 30;
    object.bottom = 20;
    return object;
}

TEST(AudioButtonTable, EachPressInEachPlayerState) {
    using S = AudioPlayerState;
    using C = AudioCommand;
    struct Case {
        const char* name;
        // 0 is play, 1 pause and 2 stop. The same numbering serves the column of the button left
        // pressed, where -1 stands for no button.
        int index;
        S state;
        Qt::MouseButton lastMouseButton;
        bool acts, hideBar;
        C command;
        int pressed;
        bool endRolePlay;
    } cases[] = {
        {"a press not made with the left button", 0, S::Stopped, Qt::RightButton, false, false, C::None, -1,
         false},
        {"after the bar handled a press", 2, S::Playing, Qt::NoButton, false, false, C::None, -1, false},
        {"nothing open hides the bar", 0, S::NotOpen, Qt::LeftButton, true, true, C::None, -1, false},
        {"stop with nothing open", 2, S::NotOpen, Qt::LeftButton, true, true, C::None, -1, false},
        {"play", 0, S::Stopped, Qt::LeftButton, true, false, C::Play, 0, false},
        {"pause on a stopped sound only shows stop", 1, S::Stopped, Qt::LeftButton, true, false, C::None, 2,
         false},
        {"pause while playing", 1, S::Playing, Qt::LeftButton, true, false, C::Pause, 1, false},
        {"a second pause resumes", 1, S::Other, Qt::LeftButton, true, false, C::Play, 0, false},
        {"stop rewinds and ends a role play", 2, S::Playing, Qt::LeftButton, true, false, C::StopAndRewind, 2,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The function only decides: it gets the button, the player's state and the last mouse
        // button, and returns what the caller has to carry out. No sound is needed to test it.
        const AudioButtonAction action = audioButtonAction(c.index, c.state, c.lastMouseButton);
        EXPECT_EQ(action.acts, c.acts);
        EXPECT_EQ(action.hideBar, c.hideBar);
        EXPECT_EQ(action.command, c.command);
        EXPECT_EQ(action.pressedButton, c.pressed);
        EXPECT_EQ(action.endRolePlay, c.endRolePlay);
        // This has no column of its own because the sliders go back exactly when the sound is
        // stopped and rewound.
        EXPECT_EQ(action.rewindSliders, c.command == C::StopAndRewind);
    }
}

TEST(AudioButtonTable, PlayerStatesAsTheButtonsReadThem) {
    EXPECT_EQ(mciPlayerState(524), AudioPlayerState::NotOpen);
    EXPECT_EQ(mciPlayerState(525), AudioPlayerState::Stopped);
    EXPECT_EQ(mciPlayerState(526), AudioPlayerState::Playing);
    // A paused sound counts as Other, and this is the state in which the table above turns a
    // second press of pause into Play.
    EXPECT_EQ(mciPlayerState(529), AudioPlayerState::Other);  // paused
    // The first number decides before the second: 3 means Playing beside 13, but beside 0 there is
    // nothing open whatever the second says.
    EXPECT_EQ(mediaPlayerState(0, 3), AudioPlayerState::NotOpen);
    EXPECT_EQ(mediaPlayerState(13, 1), AudioPlayerState::Stopped);
    EXPECT_EQ(mediaPlayerState(13, 3), AudioPlayerState::Playing);
    EXPECT_EQ(mediaPlayerState(13, 8), AudioPlayerState::Other);  // media ended
}

class HighlighterTest : public ::testing::Test {
protected:
    void SetUp() override {
        objects.push_back(line(QStringLiteral("Dialog1.wav"), 1000, 2000));    // 0
        // The blanks and the mixed case are deliberate: the sound is looked up as "DIALOG1.wav"
        // and must still find this line.
        objects.push_back(line(QStringLiteral(" dialog1.WAV "), 1500, 3000));  // 1: overlaps 0
        PageObject second = line(QStringLiteral("Other.wav"), 0, 100);         // 2: second sound
        // The name of a second sound sits in the font name, with its own range in startPosition2
        // and endPosition2. The object's first sound is a different one, so only this second range
        // can light it.
        second.font.fontName = QStringLiteral("Dialog1.wav");
        second.startPosition2 = 3500;
        second.endPosition2 = 4000;
        objects.push_back(second);
        PageObject sound = line(QStringLiteral("Dialog1.wav"), 0, 9000);  // 3: no dialogue line
        // Its range spans the whole sound, so it would turn up in nearly every result if objects
        // with associate 0 were not left out.
        sound.associate = 0;
        objects.push_back(sound);
        objects.push_back(line(QStringLiteral("Dialog1.wav"), 5000, 6000));  // 4
    }
    std::vector<int> current(qint64 ms, bool second = true) const {
        // This look-up works on its arguments alone and leaves the highlighter member untouched;
        // only follow() remembers earlier lines.
        return SpokenLineHighlighter::currentLines(objects, QStringLiteral("DIALOG1.wav"), ms, second);
    }

    PageObjectList objects;
    SpokenLineHighlighter highlighter;
};

TEST_F(HighlighterTest, TheLinesSpokenAtAPosition) {
    EXPECT_EQ(current(1000), std::vector<int>{});  // a start is not inside its line
    EXPECT_EQ(current(1200), (std::vector<int>{0}));
    EXPECT_EQ(current(1600), (std::vector<int>{0, 1}));
    EXPECT_EQ(current(2000), (std::vector<int>{1}));  // nor is an end
    EXPECT_EQ(current(3700), (std::vector<int>{2}));  // the second sound's range
    EXPECT_EQ(current(3700, false), std::vector<int>{});
    EXPECT_EQ(current(5500), (std::vector<int>{4}));
}

TEST_F(HighlighterTest, OldMarksComeOffOnceWhenTheLitLinesChange) {
    struct Step {
        qint64 ms;
        std::vector<int> lit, erase, list;
    } steps[] = {
        {1200, {0}, {}, {0}},  {1600, {0, 1}, {}, {0}},  // line 0 is lit already: the list stays
        {2500, {1}, {0}, {1}}, {2600, {1}, {}, {1}},     // the same line: marked again, nothing erased
        {3200, {}, {1}, {}},                             // between lines: erased once ...
        {3300, {}, {}, {}},                              // ... and not again
        {5500, {4}, {}, {4}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.ms);
        const HighlightStep step =
            highlighter.follow(objects, QStringLiteral("Dialog1.wav"), s.ms, true, HighlightErase::Parts);
        EXPECT_EQ(step.lit, s.lit);
        EXPECT_EQ(step.erase, s.erase);
        EXPECT_FALSE(step.repaintSurface);
        EXPECT_EQ(highlighter.highlightedLines(), s.list);
    }
}

TEST_F(HighlighterTest, WholeRepaintsOnlyOnAChangeAndNoneLeavesTheMarks) {
    const QString sound = QStringLiteral("Dialog1.wav");
    EXPECT_FALSE(highlighter.follow(objects, sound, 1200, false, HighlightErase::Whole).repaintSurface);
    EXPECT_FALSE(highlighter.follow(objects, sound, 1300, false, HighlightErase::Whole).repaintSurface);
    EXPECT_TRUE(highlighter.follow(objects, sound, 2500, false, HighlightErase::Whole).repaintSurface);
    EXPECT_TRUE(highlighter.follow(objects, sound, 3200, false, HighlightErase::Whole).repaintSurface);
    EXPECT_FALSE(highlighter.follow(objects, sound, 3300, false, HighlightErase::Whole).repaintSurface);

    // A fresh highlighter is needed here, as the other one has already followed the sound to a
    // gap.
    SpokenLineHighlighter keeping;
    keeping.follow(objects, sound, 1200, true, HighlightErase::None);
    const HighlightStep gap = keeping.follow(objects, sound, 3200, true, HighlightErase::None);
    EXPECT_TRUE(gap.erase.empty());
    EXPECT_EQ(keeping.highlightedLines(), (std::vector<int>{0}));  // heard lines stay marked
    const HighlightStep next = keeping.follow(objects, sound, 5500, true, HighlightErase::None);
    EXPECT_TRUE(next.erase.empty());
    EXPECT_EQ(keeping.highlightedLines(), (std::vector<int>{4}));
}

// A small white page and the settings for marking on it. The tests change the context as they go,
// so the order of the checks within a test matters; each test starts again from SetUp.
class AudioRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = QImage(60, 40, QImage::Format_RGB32);
        surface.fill(Qt::white);
        context.courseVersion = 2;
        context.edition = testsupport::behaviourOf(1);
    }
    QImage surface;
    AudioRectContext context;
};

TEST_F(AudioRectTest, MarksTheLinesBoxWithItsCornersInTheEditionsColour) {
    const PageObject l = line(QStringLiteral("a.wav"), 0, 1);
    ASSERT_TRUE(fillAudioRect(surface, l, 0, context));
    // The colour 0 asks for none in particular and leaves the choice to the line and the edition.
    EXPECT_EQ(surface.pixelColor(10, 10), QColor(0, 255, 0));  // white through green
    EXPECT_EQ(surface.pixelColor(30, 20), QColor(0, 255, 0));
    EXPECT_EQ(surface.pixelColor(31, 20), QColor(Qt::white));
    EXPECT_EQ(surface.pixelColor(9, 10), QColor(Qt::white));

    // Scrolled: the box moves up and left by the scroll values.
    surface.fill(Qt::white);
    context.scroll = QPoint(5, 5);
    // The scroll of 5 puts the box at (5, 5) to (25, 15). The page had to be filled white again
    // first, because (26, 16), checked below as untouched, lies inside the earlier mark.
    ASSERT_TRUE(fillAudioRect(surface, l, 255, context));
    EXPECT_EQ(surface.pixelColor(5, 5), QColor(255, 0, 0));  // the colour asked for
    EXPECT_EQ(surface.pixelColor(26, 16), QColor(Qt::white));

    // The product-line packs merge blue into the page.
    surface.fill(QColor(128, 128, 128));
    context.scroll = {};
    context.edition = testsupport::behaviourOf(10, 6);
    ASSERT_TRUE(fillAudioRect(surface, l, 0, context));
    // Grey is used because merging blue into white would show nothing. Red and green keep their
    // 128 and only blue rises to 255.
    EXPECT_EQ(surface.pixelColor(20, 15), QColor(128, 128, 255));
}

// The colour is settled in steps: one asked for by the caller wins, then the line's own from
// endPosition, then the default. SystemWindowColour in the line counts as no colour of its own.
TEST_F(AudioRectTest, TheLinesOwnColourAndTheLinesNeverMarked) {
    PageObject l = line(QStringLiteral("a.wav"), 0, 1);
    EXPECT_EQ(audioRectColour(l, 0, context), AudioRectMaskDefault);
    l.endPosition = SystemWindowColour;
    EXPECT_EQ(audioRectColour(l, 0, context), AudioRectMaskDefault);
    l.endPosition = 0x00FFFF;
    EXPECT_EQ(audioRectColour(l, 0, context), 0x00FFFF);
    // The line still has its own colour here, so this shows that the caller's goes first.
    EXPECT_EQ(audioRectColour(l, 255, context), 255);

    PageObject hidden = l;
    hidden.invisible = true;
    EXPECT_FALSE(fillAudioRect(surface, hidden, 0, context));
    hidden.invisible = false;
    // This flag hides a line only while filterContent is on; the same object is marked again as
    // soon as the filter is off.
    hidden.invisibleErshad = true;
    context.filterContent = true;
    EXPECT_FALSE(fillAudioRect(surface, hidden, 0, context));
    context.filterContent = false;
    EXPECT_TRUE(fillAudioRect(surface, hidden, 0, context));
    PageObject notALine = l;
    notALine.associate = 0;
    EXPECT_FALSE(fillAudioRect(surface, notALine, 0, context));
    // Set last, because with this course version no line is marked and the checks above would
    // fail.
    context.courseVersion = 1;
    EXPECT_FALSE(fillAudioRect(surface, l, 0, context));
}

TEST_F(AudioRectTest, ATurnedLineOfEdition24IsMarkedTurned) {
    PageObject l = line(QStringLiteral("a.wav"), 0, 1);
    l.left = 10;
    l.top = 18;
    l.right = 50;
    l.bottom = 22;
    // pointX is the angle in degrees. The box is 40 wide and 4 high round (30, 20), so a quarter
    // turn makes it about 4 wide and 40 high, just fitting the page's height.
    l.pointX = 90;
    context.edition = testsupport::behaviourOf(24);
    ASSERT_TRUE(fillAudioRect(surface, l, 0, context));
    EXPECT_EQ(surface.pixelColor(30, 20), QColor(0, 255, 0));  // the centre
    // 15 above the centre: outside the flat box, which reaches 2 up, but inside the turned one,
    // which reaches 20.
    EXPECT_EQ(surface.pixelColor(30, 5), QColor(0, 255, 0));   // above the unturned box
    EXPECT_EQ(surface.pixelColor(12, 20), QColor(Qt::white));  // inside it, outside the turned one
}

// The volume setting runs backwards: 0 is the loudest and 32767 is silence. Picture 10 therefore
// goes with 0 and picture 01 with the full value.
TEST(VolumeLevel, PictureAndWaveOutVolume) {
    EXPECT_EQ(volumeEffectPictureName(0, 32767), QStringLiteral("MainForm_Volume_Colorize_10"));
    EXPECT_EQ(volumeEffectPictureName(32767, 32767), QStringLiteral("MainForm_Volume_Colorize_01"));
    EXPECT_EQ(volumeEffectPictureName(16000, 32767), QStringLiteral("MainForm_Volume_Colorize_06"));
    // Some pairs of values have no picture, so a caller has to check for a result before using the
    // name.
    EXPECT_FALSE(volumeEffectPictureName(3, 8).has_value());
    EXPECT_EQ(waveOutVolumeFromVolume(0, 32767), 32767);
    EXPECT_EQ(waveOutVolumeFromVolume(32767, 32767), 0);
    // The setting is taken from the maximum, and 32767 less 40000 would be negative, so there is
    // no value instead.
    EXPECT_FALSE(waveOutVolumeFromVolume(40000, 32767).has_value());
    // The second form does not turn the scale round: 1200 goes in and comes out.
    EXPECT_EQ(waveOutVolumeFromVolume2(1200, 32767), 1200);
}

TEST(DialogueLines, LookUpsOfTheRolePlay) {
    PageObjectList objects{
        line(QStringLiteral("Dialog1.wav"), 0, 900, 1, QStringLiteral("salam//Hello there. ")),
        line(QStringLiteral("Dialog1.wav"), 1000, 1900, 2, QStringLiteral("//How are you?")),
        line(QStringLiteral("Other.wav"), 0, 500, 7, QStringLiteral("//Elsewhere")),
        line(QStringLiteral("Dialog1.wav "), 2000, 2900, 4, QStringLiteral("Fine, thanks.")),
    };
    // The highest number, not the count: the sound has three lines, numbered 1, 2 and 4. The blank
    // after the last one's sound name is ignored, and number 7 belongs to another sound.
    EXPECT_EQ(getMaxRolePlay(objects, QStringLiteral("Dialog1.wav")), 4);
    EXPECT_EQ(getMaxRolePlay(objects, QStringLiteral("  ")), 0);
    EXPECT_EQ(getMaxRolePlay(objects, QStringLiteral("dialog1.wav")), 0);  // letters as they are
    // The line without "//" adds nothing; the last text is followed by "/" too.
    EXPECT_EQ(rolePlayWordCommands(objects, QStringLiteral("Dialog1.wav")),
              QStringLiteral("Hello there./How are you?/"));
    // The result is an index into the list, where 0 is a real find. A missing line therefore has
    // to come back as no value.
    EXPECT_EQ(findRoleLine(objects, QStringLiteral("Dialog1.wav"), 1), 0);  // stored first: found
    EXPECT_EQ(findRoleLine(objects, QStringLiteral("Dialog1.wav"), 3), std::nullopt);
    EXPECT_EQ(getNextRoleStartTime(objects, 4, QStringLiteral("Dialog1.wav")), 2000);
    // Number 3 does not exist, and the answer is 0, which is also where the first line starts. The
    // result alone does not tell the two apart.
    EXPECT_EQ(getNextRoleStartTime(objects, 3, QStringLiteral("Dialog1.wav")), 0);
}

// Reading stops at the first character that cannot belong to the number, so "70ms" gives 70 and
// "abc" gives 0. Halves round to the even neighbour: 12.5 becomes 12, while 13.5 becomes 14.
TEST(DialogueLines, NumberFieldsReadAsValThenRounded) {
    const struct {
        const char* text;
        qint32 value;
    } cases[] = {{"1500", 1500}, {" 1500 ", 1500}, {"12.5", 12}, {"13.5", 14},
                 {"-3", -3},     {"", 0},          {"abc", 0},   {"70ms", 70}};
    for (const auto& c : cases)
        EXPECT_EQ(coursedata::fieldNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(coursedata::fieldNumber(QString(25, QChar(0))), 0);  // an unset field
}

// A recording is named after its sound, then "_" and a number. The folder mixes good names with
// near misses, such as a longer sound name, a tail that is no number and a different case.
TEST(SaveRecordings, TheRecordingsEachItemTakes) {
    const QStringList folder{"Dialog1_0.wav",    "Dialog1_1500.wav", "dialog1_2500.WAV",
                             "Dialog1x_100.wav", "Dialog1_old.wav",  "A_B_100.wav",
                             "A_B_C_5.wav",      "A_7.wav",          "notes.txt"};
    EXPECT_EQ(recordingsToSave(folder, QStringLiteral("Dialog1.wav"), 1500, SaveVoiceItem::OnlyThisItem),
              (QStringList{"Dialog1_1500.wav"}));
    // The number 1500 no longer narrows the choice, but the tail must still be a number, which
    // keeps "Dialog1_old.wav" out. Case is ignored and the folder's spelling is returned.
    EXPECT_EQ(recordingsToSave(folder, QStringLiteral("Dialog1.wav"), 1500, SaveVoiceItem::AllThisPart),
              (QStringList{"Dialog1_0.wav", "Dialog1_1500.wav", "dialog1_2500.WAV"}));
    // A sound named with a "_" takes its own recordings only.
    EXPECT_EQ(recordingsToSave(folder, QStringLiteral("A_B.wav"), 100, SaveVoiceItem::AllThisPart),
              (QStringList{"A_B_100.wav"}));
    // The widest choice goes by how the name begins, so "Dialog1x_100.wav" and "Dialog1_old.wav"
    // come along as well.
    EXPECT_EQ(recordingsToSave(folder, QStringLiteral("Dialog1.wav"), 1500, SaveVoiceItem::AllUnit),
              (QStringList{"Dialog1_0.wav", "Dialog1_1500.wav", "dialog1_2500.WAV", "Dialog1x_100.wav",
                           "Dialog1_old.wav"}));
}

TEST(SaveRecordings, CopiesUnderTheirNamesAndAsksBeforeReplacing) {
    testsupport::TempWorkspace workspace;
    workspace.writeFile(QStringLiteral("learner/D_0.wav"), "first");
    workspace.writeFile(QStringLiteral("learner/D_10.wav"), "second");
    workspace.writeFile(QStringLiteral("saved/D_10.wav"), "kept");
    testsupport::FakeMessageBoxes messages;
    // One prepared answer is enough, because only D_10.wav already exists in the target folder and
    // leads to a question.
    messages.answers = {core::msgbox::No};
    const QStringList names{"D_0.wav", "D_10.wav", "D_missing.wav"};
    // The result counts the files really copied. D_0.wav is the one; D_10.wav is refused, and
    // D_missing.wav is passed over without a message.
    EXPECT_EQ(saveRecordings(workspace.filePath(QStringLiteral("learner")), names,
                             workspace.filePath(QStringLiteral("saved")) + u'/', messages),
              1);
    EXPECT_EQ(workspace.readFile(QStringLiteral("saved/D_0.wav")), QByteArray("first"));
    EXPECT_EQ(workspace.readFile(QStringLiteral("saved/D_10.wav")), QByteArray("kept"));
    // This must stop the test on failure, since the next line reads the first message.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("D_10.wav")));

    messages.answers = {core::msgbox::Yes};
    // The same file is offered again, and this time Yes lets it replace the one kept before.
    EXPECT_EQ(saveRecordings(workspace.filePath(QStringLiteral("learner")), {"D_10.wav"},
                             workspace.filePath(QStringLiteral("saved")) + u'/', messages),
              1);
    EXPECT_EQ(workspace.readFile(QStringLiteral("saved/D_10.wav")), QByteArray("second"));
}

}  // namespace

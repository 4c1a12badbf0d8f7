// Movie role play in the newer player: the role's lines, the expected sentence, the tags on the
// position slider, Record mode through the sentence window with a fake recogniser, Play mode
// with the learner's recordings beside the muted film, the tag menu.
#include "movies/roleplay/movieroleplay.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <limits>

#include "contracts/sentencewindow.h"
#include "coursedata/subtitles/subtitleparser.h"
#include "movies/roleplay/movierolelines.h"
#include "movies/subtitles/subtitleediting.h"
#include "moviewindowfixture.h"
#include "platform/files/winpath.h"
#include "platform/media/clipplayer.h"
#include "platform/media/waveaudio.h"
#include "skins/button/button.h"
#include "speech/fakerecognizer.h"
#include "speech/sentence/sentencewindows.h"
#include "speech/sentence/spokensentencewindow.h"
#include "support/fakemediaplayer.h"
#include "support/waiting.h"

namespace wmp = platform::wmp;
using coursedata::SubtitleFlavour;
using coursedata::SubtitleLine;
using coursedata::SubtitleList;
using movies::MovieRolePlay;

namespace {

// Leaves only the parsed lines of the result. The tests address them from 1, so `at(1)` is the
// first timed line whether or not a title line stands before it.
SubtitleList newerLines(const QStringList& fileLines) {
    return coursedata::parseSubtitleLines(fileLines, SubtitleFlavour::NewerPlayer, false).lines;
}

// Times are in milliseconds. Speaker and text keep their defaults, which is enough for tag
// geometry because that is given nothing else to tell lines apart.
SubtitleLine timedLine(qint32 start, qint32 end) {
    SubtitleLine line;
    line.start = start;
    line.end = end;
    return line;
}

// The definition string is a colon followed by each speaker with a comma after the name, so a file
// without speakers gives just ":". The first spelling wins: "ann " with its trailing blank is
// folded into "Ann" and adds no second entry.
TEST(MovieRoleLinesTest, SpeakersOfaSubtitleFile) {
    const struct {
        const char* name;
        QStringList lines;
        const char* definition;
    } cases[] = {
        {"no prefixes", {"1000/2000/Hello./fa", "3000/4000/Bye./fa"}, ":"},
        {"the title line is never a speaker", {"MovieTitle:The Film/", "1000/2000/MovieTitle: x/fa"}, ":"},
        {"once each without regard to case, in order",
         {"1000/2000/Ann: Hi./fa", "3000/4000/ann : Hi again./fa", "5000/6000/Bob: Bye./fa",
          "7000/8000/Ann: Again./fa"},
         ":Ann,Bob,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(movies::rolePlaySpeakers(newerLines(c.lines)), QString::fromLatin1(c.definition));
    }
}

// Being handed to the learner and getting a tag are separate questions. With "ALL" the first line
// is handed although nobody speaks it, but it gets no tag. A role name is compared without regard
// to case or surrounding blanks, while the whole definition string ":Ann,Bob," matches no line.
TEST(MovieRoleLinesTest, AllHandsEveryLineButTagsOnlyLinesWithaSpeaker) {
    const SubtitleList lines = newerLines({"1000/2000/Narrator said so./fa", "3000/4000/Ann: Hi./fa",
                                           "5000/6000/And more./fa", "7000/8000/Bob: Bye./fa"});
    // The second line without a prefix takes Ann as its speaker; the first has none.
    const struct {
        const char* role;
        // These flags start at 0 while the subtitle lines start at 1, hence the `n - 1` in the
        // loop below.
        std::vector<bool> handed;
        std::vector<bool> tagged;
    } cases[] = {
        {"ALL", {true, true, true, true}, {false, true, true, true}},
        {"ann", {false, true, true, false}, {false, true, true, false}},
        {" Bob ", {false, false, false, true}, {false, false, false, true}},
        {":Ann,Bob,", {false, false, false, false}, {false, false, false, false}},  // no role chosen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(movies::isRoleLine(lines.at(n), QString::fromLatin1(c.role)), c.handed[n - 1]) << n;
            EXPECT_EQ(movies::isTaggedLine(lines.at(n), QString::fromLatin1(c.role)), c.tagged[n - 1]) << n;
        }
    }
}

// The speaker prefix is cut right after its colon, so the blank that follows stays and the
// expected sentences begin with a space. Pairs run first and the dictionary works on their result:
// Jack becomes Tom by the pair, then Tom becomes Thomas, and the comma after the name survives
// both steps.
TEST(MovieRoleLinesTest, ExpectedSentence) {
    const std::vector<coursedata::TitlePair> jackIsTom{{"Jack", "Tom"}};
    // An empty answer means the word is unknown and stays as it is. The entry is for "Tom" and not
    // "Jack", so the author mode case only comes out right if the pairs were applied before.
    const auto dictionary = [](const QString& word) {
        return word == QStringLiteral("Tom") ? QStringLiteral("Thomas") : QString();
    };
    const struct {
        const char* name;
        const char* english;
        std::vector<coursedata::TitlePair> pairs;
        bool authorMode;
        const char* sentence;
    } cases[] = {
        {"the pair before the dictionary", "Ann: Jack, come here.", jackIsTom, false, " Tom, come here."},
        {"pairs count letter case", "Ann: jack, come here.", jackIsTom, false, " jack, come here."},
        {"without a prefix the whole text", "Jack - come here.", jackIsTom, false, "Tom come here."},
        {"the dictionary in author mode", "Ann: Jack, come here.", jackIsTom, true, " Thomas, come here."},
        {"an empty find text changes nothing", "Ann: Hi.", {{"", "x"}}, false, " Hi."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Outside author mode the function is empty, which `expectedSentence` has to accept as "no
        // dictionary" instead of calling it.
        const std::function<QString(const QString&)> lookUp =
            c.authorMode ? std::function<QString(const QString&)>(dictionary) : nullptr;
        EXPECT_EQ(movies::expectedSentence(QString::fromLatin1(c.english), c.pairs, lookUp),
                  QString::fromLatin1(c.sentence));
    }
}

// Cutting at single spaces turns the outer blanks and the double blank into empty pieces. They are
// not looked up but must go back in, so that the spacing of the result equals that of the input.
// Punctuation is removed for the question only: "go;" is asked as "go" and, being unknown, returns
// as "go;".
TEST(MovieRoleLinesTest, DictionaryWordsAreCutAtSingleSpacesAndCleaned) {
    QStringList asked;
    const QString result = movies::replaceWordsFromScriptDictionary(
        QStringLiteral(" Hi,  gonna go; now. "), [&](const QString& word) {
            asked.append(word);
            return word == QStringLiteral("gonna") ? QStringLiteral("going to") : QString();
        });
    EXPECT_EQ(asked, (QStringList{"Hi", "gonna", "go", "now"}));  // the empty word is never asked
    EXPECT_EQ(result, QStringLiteral(" Hi,  going to go; now. "));
}

// A line's tag on a slider at 184 pixels, 400 wide, with a thumb 20 wide.
constexpr int kSliderLeft = 184;
constexpr int kSliderWidth = 400;
// A tag's left edge moves over the slider's width less the thumb, 400 - 20 = 380 pixels, whereas
// its width is measured against the full 400.
constexpr int kThumbWidth = 20;

// The line's times are in milliseconds but the film's duration is in seconds, as the player
// reports it. Left is an absolute position that already includes the slider's own left edge.
struct TagCase {
    const char* name;
    SubtitleLine line;
    double duration;
    int left;
    int width;
};

// The trace carries the case's name, since a failure is otherwise reported at the same two lines
// for every case.
void expectTags(std::initializer_list<TagCase> cases) {
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        const movies::TagGeometry tag =
            movies::tagGeometry(kSliderLeft, kSliderWidth, kThumbWidth, c.line, c.duration);
        EXPECT_EQ(tag.left, c.left);
        EXPECT_EQ(tag.width, c.width);
    }
}

// For the 10.5 second film the left edge is 2 / 10.5 * 380 = 72.4, cut to 72. The width of 80 fits
// whole seconds instead, 2 / 10 * 400. Half a second would become 0 whole seconds, so there the
// true length is used: 0.2 / 0.5 * 400 = 160. A duration of 0 gives an empty tag at the slider's
// left edge.
TEST(MovieRoleLinesTest, TagGeometryNeverDividesByZero) {
    expectTags({
        {"a normal film", timedLine(2000, 4000), 10.5, 184 + 72, 80},
        {"a film shorter than a second", timedLine(100, 300), 0.5, 184 + 76, 160},
        {"a duration not known yet", timedLine(2000, 4000), 0.0, 184, 0},
    });
}

// A subtitle file may time its lines outside the film (made for a longer cut, or the film's
// length read wrong): every tag stays on the slider, a line past the end at its right end.
TEST(MovieRoleLinesTest, TagsOfLinesOutsideTheFilmStayOnTheSlider) {
    // The furthest left edge is 184 + 400 - 20 = 564, the place of the thumb at the end of the
    // film.
    constexpr int rightEnd = kSliderLeft + kSliderWidth - kThumbWidth;
    // The extremes test the arithmetic as well as the limits. The span from least to most does not
    // fit in 32 bits, and 2,000,000 seconds over a film of 0.001 seconds gives a pixel position
    // far beyond an int, so the value must be limited before it is converted.
    constexpr qint32 most = std::numeric_limits<qint32>::max();
    constexpr qint32 least = std::numeric_limits<qint32>::min();
    // Dividing by an endless duration gives 0, hence a tag of no width at the left edge. A nearly
    // zero duration drives the quotient past the largest double, and the result must still end at
    // the limits.
    constexpr double endless = std::numeric_limits<double>::infinity();
    constexpr double tiniest = std::numeric_limits<double>::denorm_min();
    expectTags({
        {"a line just past the end", timedLine(12000, 13000), 10.5, rightEnd, 40},
        {"a line far past the end of a short film", timedLine(2'000'000'000, most), 0.001, rightEnd,
         kSliderWidth},
        {"a line far past the end", timedLine(most - 1000, most), 10.5, rightEnd, 40},
        {"a line before the start", timedLine(-5000, -4000), 10.5, kSliderLeft, 40},
        {"a line from long before to long after", timedLine(least, most), 10.5, kSliderLeft, kSliderWidth},
        {"a line longer than the film", timedLine(0, 60000), 10.5, kSliderLeft, kSliderWidth},
        {"a film of endless length", timedLine(2000, 4000), endless, kSliderLeft, 0},
        {"a film of the least length", timedLine(1, 2), tiniest, rightEnd, kSliderWidth},
    });
}

// A wave-audio device that plays nothing and keeps every command with its file and wait flag.
class ListeningWaveAudio : public platform::WaveAudio {
public:
    // Grows over the whole test. A test that compares it exactly clears it just before the step it
    // looks at.
    QStringList commands;
    // Reports a stopped device of no length at any time, so nothing under test may depend on a
    // clip being seen to run or to finish.
    int mode() const override { return platform::mci::ModeStopped; }
    qint64 position() const override { return 0; }
    qint64 length() const override { return 0; }
    void setOutputLevel(double) override {}

protected:
    // Reports success for every command, so the clip player carries on as if the file had been
    // opened and played, and no sound hardware or valid wave file is needed.
    bool execute(platform::MciCommand command, const CommandArguments& arguments) override {
        switch (command) {
            case platform::MciCommand::Open:
                // Keeps only the part after the last slash or backslash, so the expected commands
                // do not depend on the folder the learner's recordings lie in.
                commands.append("open " + fileName().section(QRegularExpression(R"([\\/])"), -1));
                break;
            case platform::MciCommand::Play: commands.append(arguments.wait ? "play waiting" : "play"); break;
            case platform::MciCommand::Close: commands.append("close"); break;
            // A command that no test expects still leaves a trace and so breaks the exact
            // comparisons.
            default: commands.append("other"); break;
        }
        return true;
    }
};

// Puts fakes at each outer edge of the role play: the film, the recording device, the role dialog
// and the sentence window. Tests move the film with `tickAt` and then look at what reached the
// fakes. `openAndStart` has to come before the other helpers, because the player and the role play
// object do not exist until the window is open.
class MovieRolePlayTest : public MovieWindowFixture {
protected:
    void SetUp() override {
        MovieWindowFixture::SetUp();
        flavour = movies::MoviePlayerFlavour::Newer;
        core::appState().currentUser = QStringLiteral("default");
        // The factory hands the player over to its caller and keeps a plain pointer for the tests.
        // The film is 12 seconds long, well past the last subtitle at 7 seconds, so ordinary ticks
        // do not reach its end.
        makePlayer = [this] {
            auto player = std::make_unique<testsupport::FakeMediaPlayer>();
            player->length = 12.0;
            fake = player.get();
            return player;
        };
        // The clip player takes ownership of the device, so `wave` is valid only as long as
        // `clips` lives. The pointer must be taken before the move.
        auto device = std::make_unique<ListeningWaveAudio>();
        wave = device.get();
        clips = std::make_unique<platform::ClipPlayer>(std::move(device));
        services->roleLinks.clips = clips.get();
        // Stands in for the role dialog: it notes the speakers it was offered and answers with
        // `choice`, where an empty value means that no role was chosen.
        services->roleLinks.chooseRole = [this](const QString& definition) {
            definitions.append(definition);
            return choice;
        };
        // Each request is noted before the test's own window runs, so the count is right even if
        // that window looks at it. Returning true asks for the role play to end; without a window
        // set by the test the answer is false and it goes on.
        services->roleLinks.showSentenceWindow = [this](const contracts::SentenceRequest& request,
                                                        const movies::MovieSentenceHooks& hooks) {
            requests.push_back(request);
            return sentenceWindow ? sentenceWindow(request, hooks) : false;
        };
    }
    // Learners: the title line gives the pair Jack=Tom; Ann is line 1, Bob lines 2 and 3 in a
    // row, Ann line 4.
    static QByteArray subtitleFile() {
        return QByteArray(
            "MovieTitle:The Film/Jack=Tom,\r\n"
            "1000/2000/Ann: Hi, Bob./fa1\r\n"
            "3000/4000/Bob: Hi, Jack./fa2\r\n"
            "4000/5000/Bob: See you./fa3\r\n"
            "6000/7000/Ann: Bye./fa4\r\n");
    }
    // The choice must be stored before the click, because the click asks for it. A failed
    // assertion here leaves only this helper and not the calling test.
    void openAndStart(std::optional<movies::MovieRoleChoice> chosen) {
        choice = std::move(chosen);
        ASSERT_TRUE(open());
        window->activate();
        rolePlay = window->rolePlay();
        ASSERT_NE(rolePlay, nullptr);
        rolePlay->buttonRolePlayClick();
    }
    // Sets the film's position and runs one step of the window's loop by hand, so the tests do not
    // wait for a film to play. Seconds go in here, while subtitle times are in milliseconds.
    void tickAt(double seconds) {
        fake->position = seconds;
        window->timerMovieTick();
    }
    QString recording(int line) const { return platform::resolvePath(rolePlay->recordingPath(line)); }
    // Only the presence of the file counts, as the fake device does not read it. The path comes
    // from the role play object, so the file can be written only after `openAndStart`; tests then
    // stop and start again to have the tags take notice of it.
    void writeRecording(int line) const {
        const QString path = recording(line);
        ASSERT_FALSE(path.isEmpty());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    // Tag objects may stay in the list while hidden, so hidden ones are left out instead of
    // counting the list.
    std::vector<int> visibleTagLines() const {
        std::vector<int> lines;
        for (const movies::LineTag* tag : rolePlay->tags()) {
            if (!tag->isHidden())
                lines.push_back(tag->line);
        }
        return lines;
    }
    // False also covers a line whose tag is hidden or missing. Where a grey tag must be on show,
    // `visibleTagLines` has to confirm that separately.
    bool tagRed(int line) const {
        for (const movies::LineTag* tag : rolePlay->tags()) {
            if (tag->line == line && !tag->isHidden())
                return tag->red();
        }
        return false;
    }

    // Owned by the opened window's side and null until the factory has run, so it must not be used
    // before `openAndStart`.
    testsupport::FakeMediaPlayer* fake = nullptr;
    ListeningWaveAudio* wave = nullptr;
    std::unique_ptr<platform::ClipPlayer> clips;
    std::optional<movies::MovieRoleChoice> choice;
    QStringList definitions;
    std::vector<contracts::SentenceRequest> requests;
    // Set by a test before the first tick that reaches a role line. It runs inside that tick, so
    // the film's state can be examined while the loop is held.
    std::function<bool(const contracts::SentenceRequest&, const movies::MovieSentenceHooks&)> sentenceWindow;
    MovieRolePlay* rolePlay = nullptr;
};

TEST_F(MovieRolePlayTest, StartingListsTheSpeakersRestartsTheFilmAndLaysTheTags) {
    packLearnerFile(subtitleFile());
    openAndStart(movies::MovieRoleChoice{QStringLiteral("Bob"), MovieRolePlay::Record});
    writeRecording(2);
    rolePlay->rolePlayStop();
    rolePlay->buttonRolePlayClick();  // starting again lays the tags anew
    EXPECT_EQ(definitions, (QStringList{":Ann,Bob,", ":Ann,Bob,"}));
    EXPECT_EQ(rolePlay->button()->caption(), QStringLiteral("Stop Role Play"));
    // Looks only at the calls from the last "stop" on, which belong to the second start. Exactly
    // one "play", and that as the last call, shows that nothing disturbs the film after it has
    // been restarted.
    const QStringList restart = fake->calls.mid(fake->calls.lastIndexOf("stop"));
    EXPECT_EQ(restart.count("play"), 1);
    EXPECT_EQ(restart.last(), QStringLiteral("play"));
    EXPECT_EQ(visibleTagLines(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(tagRed(2));
    EXPECT_FALSE(tagRed(3));
    rolePlay->buttonRolePlayClick();  // "Stop Role Play"
    EXPECT_EQ(rolePlay->button()->caption(), QStringLiteral("Start Role Play"));
    EXPECT_FALSE(rolePlay->rolePlayOn());
    EXPECT_TRUE(visibleTagLines().empty());
    EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);  // the film goes on
}

// The question is asked even when the definition is just ":". With no choice made the film must
// not be stopped or rewound, and a tick inside the first line opens no sentence window.
TEST_F(MovieRolePlayTest, NoSpeakersAndNoChoiceLeaveTheButtonAndTheFilmAlone) {
    packLearnerFile("1000/2000/Hello./fa1\r\n3000/4000/Bye./fa2\r\n");
    openAndStart(std::nullopt);
    EXPECT_EQ(definitions, QStringList{":"});
    EXPECT_EQ(rolePlay->button()->caption(), QStringLiteral("Start Role Play"));
    EXPECT_TRUE(visibleTagLines().empty());
    EXPECT_FALSE(fake->calls.contains("stop"));
    tickAt(1.5);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
}

TEST_F(MovieRolePlayTest, RecordModePausesAtEachLineOfTheRoleOnceAndGoesOnAfterIt) {
    packLearnerFile(subtitleFile());
    QList<double> positionsWhileAsked;
    sentenceWindow = [&](const contracts::SentenceRequest&, const movies::MovieSentenceHooks&) {
        // Notes -1 when the film is not paused, so one comparison with 3.5 proves the pause, the
        // position and that the window opened once.
        positionsWhileAsked.append(fake->playState() == wmp::PlayStatePaused ? fake->position : -1);
        window->timerMovieTick();  // the loop's timer fires while the window is open: held
        return false;
    };
    openAndStart(movies::MovieRoleChoice{QStringLiteral("Bob"), MovieRolePlay::Record});
    // 1.5 lies in Ann's line and 3.5 in Bob's. 3.6 is still inside the same line of Bob's and must
    // not open the window a second time.
    for (const double seconds : {1.5, 3.5, 3.6})
        tickAt(seconds);
    ASSERT_EQ(requests.size(), 1u);
    // Jack has become Tom through the pair in the title line, and the blank after "Bob:" remains.
    EXPECT_EQ(requests[0].srSentence, QStringLiteral(" Hi, Tom."));
    EXPECT_EQ(requests[0].audioFrom, 3000);
    EXPECT_EQ(requests[0].audioTo, 4000);
    EXPECT_EQ(requests[0].soundFile, QStringLiteral("D0U01Mv.wmv"));
    EXPECT_EQ(requests[0].rolePlayType, 2);
    // The recording is named after the film and the line's start in milliseconds, so each line
    // that starts at a different time has its own file.
    EXPECT_TRUE(requests[0].recordingPath.endsWith(QStringLiteral("D0U01Mv_3000.wav")));
    EXPECT_EQ(positionsWhileAsked, QList<double>{3.5});
    // A second handing of the line would have moved the film to 4 again, so the position set by
    // the last tick must still stand.
    EXPECT_DOUBLE_EQ(fake->position, 3.6);
    // The loop's seek to the line's end came after the window; the next line of the role follows.
    EXPECT_TRUE(fake->calls.contains("seek 4"));
    tickAt(4.5);
    tickAt(4.6);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].audioFrom, 4000);
    tickAt(6.5);  // Ann's line is not the learner's
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
}

// With "ALL" the first line, 1000 to 2000, is handed over. The window's answer true ends the role
// play, but the film is still moved to the line's end at 2 seconds and plays on, and the tick at
// 3.5 opens no further window.
TEST_F(MovieRolePlayTest, AStopRequestEndsTheRolePlayAfterTheLine) {
    packLearnerFile(subtitleFile());
    sentenceWindow = [](const contracts::SentenceRequest&, const movies::MovieSentenceHooks&) {
        return true;
    };
    openAndStart(movies::MovieRoleChoice{QStringLiteral("ALL"), MovieRolePlay::Record});
    tickAt(1.5);
    EXPECT_FALSE(rolePlay->rolePlayOn());
    EXPECT_EQ(rolePlay->button()->caption(), QStringLiteral("Start Role Play"));
    EXPECT_TRUE(fake->calls.contains("seek 2"));
    EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
    tickAt(3.5);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(MovieRolePlayTest, TheSentenceWindowsReplayStopsAtTheLinesEnd) {
    packLearnerFile(subtitleFile());
    sentenceWindow = [&](const contracts::SentenceRequest&, const movies::MovieSentenceHooks& hooks) {
        // The film was paused at 3.5, inside the line, so the replay has to go back to the line's
        // start at 3.0 before it plays.
        hooks.playLine();
        EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
        EXPECT_DOUBLE_EQ(fake->position, 3.0);
        fake->position = 4.02;
        // No tick is made by hand here: the position is put just past the end at 4.0 and the pause
        // must come while waiting, with the sentence window still open. A stop position of 0
        // afterwards means that no old stop is left to halt the film later.
        EXPECT_TRUE(testsupport::waitFor([&] { return fake->playState() == wmp::PlayStatePaused; }));
        EXPECT_EQ(window->stopPosition(), 0);
        return false;
    };
    openAndStart(movies::MovieRoleChoice{QStringLiteral("Bob"), MovieRolePlay::Record});
    tickAt(3.5);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(MovieRolePlayTest, PlayModeMutesTheFilmWhileTheRecordingsPlay) {
    packLearnerFile(subtitleFile());
    openAndStart(movies::MovieRoleChoice{QStringLiteral("Bob"), MovieRolePlay::PlayBack});
    writeRecording(2);  // line 3 has none
    rolePlay->rolePlayStop();
    rolePlay->buttonRolePlayClick();
    const struct {
        double seconds;
        bool muted;
        QStringList commands;  // on the recording device since the step before
    } steps[] = {
        {1.5, false, {}}, {3.5, true, {"close", "open D0U01Mv_3000.wav", "play"}},
        {3.7, true, {}},  {4.5, true, {"close"}},  // the second line of the role closes the first recording
        {5.5, false, {}},                          // the gap sounds
        {6.5, false, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.seconds);
        wave->commands.clear();
        tickAt(step.seconds);
        EXPECT_EQ(fake->mute(), step.muted);
        EXPECT_EQ(wave->commands, step.commands);
        EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
    }
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(tagRed(2));
    EXPECT_FALSE(tagRed(3));
}

TEST_F(MovieRolePlayTest, TheEndOfTheFilmEndsTheRolePlay) {
    packLearnerFile(subtitleFile());
    openAndStart(movies::MovieRoleChoice{QStringLiteral("Bob"), MovieRolePlay::PlayBack});
    // The position equals the film's length exactly, so the end must count as reached at that
    // value and not only beyond it.
    tickAt(12.0);
    EXPECT_FALSE(rolePlay->rolePlayOn());
    EXPECT_TRUE(visibleTagLines().empty());
}

TEST_F(MovieRolePlayTest, TheTagMenu) {
    packLearnerFile(subtitleFile());
    openAndStart(movies::MovieRoleChoice{QStringLiteral("Bob"), MovieRolePlay::PlayBack});
    writeRecording(2);
    rolePlay->rolePlayStop();
    rolePlay->buttonRolePlayClick();
    QMenu* menu = rolePlay->tagMenu();
    // Stops the test here if the count is wrong, because the actions are fetched by index from now
    // on.
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Play MyVoice"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Play Main Scene"));
    EXPECT_EQ(menu->actions()[2]->text(), QStringLiteral("Delete Tag"));

    // "Play MyVoice": the recording plays without waiting over the silent scene; the loop
    // hands no line meanwhile, pauses the film at the line's end and sounds it again.
    rolePlay->tagClick(0);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    wave->commands.clear();
    menu->actions()[0]->trigger();
    EXPECT_EQ(wave->commands, (QStringList{"close", "open D0U01Mv_3000.wav", "play"}));
    EXPECT_TRUE(rolePlay->tagPlayback());
    EXPECT_TRUE(fake->mute());
    EXPECT_DOUBLE_EQ(fake->position, 3.0);
    // The film stands inside a role line at 3.5, and the tag's playback must stay in charge. 4.05
    // is just past the line's end at 4.0, and there the film pauses, its sound returns and the
    // playback is over.
    tickAt(3.5);
    EXPECT_TRUE(fake->mute());
    EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
    tickAt(4.05);
    EXPECT_EQ(fake->playState(), wmp::PlayStatePaused);
    EXPECT_FALSE(fake->mute());
    EXPECT_FALSE(rolePlay->tagPlayback());

    // "Play Main Scene" on the second tag: with sound.
    rolePlay->tagClick(1);
    menu->hide();
    menu->actions()[1]->trigger();
    EXPECT_DOUBLE_EQ(fake->position, 4.0);
    EXPECT_FALSE(fake->mute());
    EXPECT_EQ(window->stopPosition(), 5000);

    // "Delete Tag" asks; Cancel keeps the recording, OK deletes it and greys the tag.
    rolePlay->tagClick(0);
    menu->hide();
    // Used up in order: 2 is Cancel for the first question and 1 is OK for the second. The second
    // trigger needs no new click, as the chosen tag is still remembered, and two messages shown
    // prove that both attempts asked.
    messages.answers = {2, 1};
    menu->actions()[2]->trigger();
    EXPECT_TRUE(QFile::exists(recording(2)));
    EXPECT_TRUE(tagRed(2));
    menu->actions()[2]->trigger();
    EXPECT_FALSE(QFile::exists(recording(2)));
    EXPECT_FALSE(tagRed(2));
    EXPECT_EQ(messages.shown.size(), 2u);
}

// One run through the real sentence window with the speech class's fake recogniser: the learner
// says the line, the recording lands in the learner's folder and the tag turns red.
TEST_F(MovieRolePlayTest, RecordModeThroughTheSentenceWindow) {
    packLearnerFile(subtitleFile());
    speech::Harness harness;
    sentenceWindow = [&](const contracts::SentenceRequest& request, const movies::MovieSentenceHooks&) {
        speech::SentenceWindows windows([&] {
            return speech::SentenceWindowServices{harness.services(), messages, neighbours, neighbours, {}};
        });
        // `showSentenceWindow` does not return until the window is done, so the utterance is
        // queued beforehand and delivered by the event loop once that runs inside the window.
        // Calling it directly would come before there is a recogniser to answer.
        QTimer::singleShot(0, [&] {
            ASSERT_NE(harness.fake, nullptr);
            // The recognised text differs from the expected " Hi, Tom." in letter case and
            // punctuation. The samples give the recording something to write to its file.
            harness.fake->events.utteranceEnded(true, QStringLiteral("hi tom"), 1,
                                                std::vector<qint16>(4410, 900));
        });
        return windows.showSentenceWindow(request);
    };
    openAndStart(movies::MovieRoleChoice{QStringLiteral("Bob"), MovieRolePlay::Record});
    // The learner's folder is made here, before the window saves into it. No file is written, so
    // the tag starts grey and only the recording made in the window can turn it red.
    QDir().mkpath(QFileInfo(recording(2)).absolutePath());
    EXPECT_FALSE(tagRed(2));
    tickAt(3.5);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(QFile::exists(recording(2)));
    // The tag changes within the same run, without the stop and start that the tests with prepared
    // recordings use.
    EXPECT_TRUE(tagRed(2));
    EXPECT_TRUE(fake->calls.contains("seek 4"));
    EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
    EXPECT_EQ(rolePlay->lastRoleLine(), 2);
}

}  // namespace

// The movie game: its draws on a seeded generator, its window on a fixture film, the pointer
// read from a cursor file.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QLabel>
#include <set>

#include "movies/game/cursorfile.h"
#include "movies/game/formmoviegame.h"
#include "movies/game/moviegameturns.h"
#include "moviewindowfixture.h"
#include "support/fakemediaplayer.h"
#include "support/logcapture.h"
#include "support/shownnames.h"

namespace wmp = platform::wmp;
using coursedata::SubtitleLine;
using coursedata::SubtitleList;

namespace {

// Builds lines that follow one another without a gap: the first starts at 100 ms and each later
// one where the line before it ended. For {1000, 2000, 3000} the lines run 100 to 1000, 1000 to
// 2000 and 2000 to 3000. An empty list of ends gives an empty subtitle list.
SubtitleList linesEnding(const std::vector<qint32>& ends) {
    SubtitleList lines;
    qint32 start = 100;
    for (const qint32 end : ends) {
        SubtitleLine line;
        line.start = start;
        line.end = end;
        line.english = QStringLiteral("line %1").arg(lines.lastIndex() + 1);
        lines.append(line);
        start = end;
    }
    return lines;
}

TEST(MovieGameTurnsTest, FourDifferentLinesNeverTheFirst) {
    const SubtitleList lines = linesEnding({1000, 2000, 3000, 4000, 5000});
    for (quint32 seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        movies::MovieGameTurns turns(lines, seed);
        ASSERT_TRUE(turns.playable());
        const movies::MovieGameTurn turn = turns.next();
        const std::set<int> distinct(turn.lines.begin(), turn.lines.end());
        EXPECT_EQ(distinct, (std::set<int>{2, 3, 4, 5}));
        // Asserted rather than expected, because the position is used as an index into the four
        // lines just below.
        ASSERT_GE(turn.rightPosition, 0);
        ASSERT_LE(turn.rightPosition, 3);
        // The turn holds line numbers counted from 1, while its right position counts the four
        // places from 0.
        const SubtitleLine& right = lines.at(turn.lines[static_cast<std::size_t>(turn.rightPosition)]);
        EXPECT_EQ(turn.startMs, right.start);
    }
}

// Both generators take a step in each round, so the same seed has to give the same draw twenty
// times over. Seven lines beside the first can fill four ordered places in 7 * 6 * 5 * 4 = 840
// ways. A generator reseeded for each turn would leave a single entry in the set.
TEST(MovieGameTurnsTest, OneSeedGivesOneSequenceAndTurnsVary) {
    const SubtitleList lines = linesEnding({1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000});
    movies::MovieGameTurns first(lines, 7), second(lines, 7);
    std::set<std::array<int, 4>> seen;
    for (int i = 0; i < 20; ++i) {
        const movies::MovieGameTurn a = first.next();
        EXPECT_EQ(a.lines, second.next().lines);
        seen.insert(a.lines);
    }
    EXPECT_GT(seen.size(), 10u);  // the generator is not reseeded into the same draw
}

// A tie goes to the even neighbour, so 2.5 becomes 2 while 3.5 becomes 4; other values go to the
// nearest whole second. Rounding halves up would fail on the 2.5 row.
TEST(MovieGameTurnsTest, TheSceneStopsAtTheLinesEndRoundedHalfToEven) {
    const struct {
        double seconds;
        int whole;
    } cases[] = {{3.4, 3}, {3.6, 4}, {2.5, 2}, {3.5, 4}, {0.4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(movies::roundHalfEven(c.seconds), c.whole);
    }
}

// The first line is never drawn, so a game needs five lines for its four answers. The list of four
// is the edge case: it leaves only three lines to draw from.
TEST(MovieGameTurnsTest, FewerThanFourLinesBesideTheFirstAreRefused) {
    for (const auto& ends : std::vector<std::vector<qint32>>{{}, {1000}, {1000, 2000, 3000, 4000}}) {
        const SubtitleList lines = linesEnding(ends);
        EXPECT_FALSE(movies::MovieGameTurns(lines, 1).playable()) << ends.size();
    }
}

TEST(CursorFileTest, TheHotSpotComesFromTheFirstEntry) {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "ico").write(picture));
    // An icon file becomes a cursor file by its type and the hot spot in its first entry.
    bytes[2] = 2;
    // The file header takes 6 bytes and the hot spot stands 4 bytes into the first entry: x at
    // offset 10, y at offset 12. Both are 16-bit little-endian numbers, so setting the low byte is
    // enough for 5 and 9.
    bytes[10] = 5;
    bytes[12] = 9;
    testsupport::TempWorkspace workspace;
    workspace.writeFile(QStringLiteral("hand1.Cur"), bytes);
    const std::optional<QCursor> cursor =
        movies::readCursorFile(workspace.filePath(QStringLiteral("hand1.Cur")));
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->hotSpot(), QPoint(5, 9));
    EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32));
    // A file that exists but is no cursor gives an empty optional, the same answer as a missing
    // one.
    workspace.writeFile(QStringLiteral("bad.Cur"), "not a cursor");
    EXPECT_FALSE(movies::readCursorFile(workspace.filePath(QStringLiteral("bad.Cur"))).has_value());
    // A missing pointer is looked for at every game; the log notes it the first time.
    testsupport::LogCapture log;
    for (int game = 0; game < 3; ++game)
        EXPECT_FALSE(movies::readCursorFile(workspace.filePath(QStringLiteral("missing.Cur"))).has_value());
    // Exactly one entry for three misses: the first has to be noted and the other two have to stay
    // silent.
    EXPECT_EQ(log.lines().filter(QStringLiteral("No pointer file")).size(), 1)
        << log.lines().join(u'\n').toStdString();
}

// Opens the game window on a fake player and a packed subtitle file. The tests move the film by
// setting the fake's position and calling the timer's tick themselves, so no real time has to
// pass.
class MovieGameWindowTest : public MovieWindowFixture {
protected:
    static inline const QString kGameFilm = QStringLiteral("C:\\disc\\123.tzh\\MPG\\D0\\F0U01.wmv");

    // The base fixture is set up first and its player factory is replaced afterwards. The factory
    // is a member, so a test can put its own in its place before it opens a game.
    void SetUp() override {
        MovieWindowFixture::SetUp();
        makePlayer = [this] {
            auto player = std::make_unique<testsupport::FakeMediaPlayer>();
            // Twenty seconds leave room for the lines packed here: the last of six ends at 6.6
            // seconds.
            player->length = 20.0;
            // The pointer is kept before ownership leaves with the returned player.
            fake = player.get();
            return player;
        };
    }
    // The game's entry of the course text archive: the book code, the film's name less its
    // first two characters, ".tit".
    void packGameLines(int count) {
        QByteArray file("MovieTitle:The Game/\r\n");
        for (int n = 1; n <= count; ++n)
            file += QByteArray::number(n * 1000) + '/' + QByteArray::number(n * 1000 + 600) + "/Ann: Line " +
                    QByteArray::number(n) + "./fa\r\n";
        packLearnerFile(file, QStringLiteral("D0U01.tit"));
    }
    // The fixed seed 11 makes the draws repeat from run to run. On a second call the new window is
    // built before the old one is destroyed. The result is that of load(), false when the game
    // refuses the film.
    bool openGame() {
        game = std::make_unique<movies::FormMovieGame>(*services, kGameFilm, 11);
        return game->load();
    }
    // Read it anew after each right answer, since the next turn may have its right text at another
    // place.
    int rightIndex() const { return game->turn().rightPosition; }

    // Borrowed, not owned: it points to the player made last and is usable only as long as that
    // player lives.
    testsupport::FakeMediaPlayer* fake = nullptr;
    std::unique_ptr<movies::FormMovieGame> game;
};

TEST_F(MovieGameWindowTest, ATurnPlaysTheMutedSceneAndOnlyTheRightTextMovesOn) {
    packGameLines(6);
    ASSERT_TRUE(openGame());
    EXPECT_TRUE(messages.shown.empty());
    // A copy, so it keeps the first turn's lines whatever the window does later.
    const movies::MovieGameTurn first = game->turn();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(game->labelSubtitle(i).text(),
                  QStringLiteral("Ann: Line %1.").arg(first.lines[static_cast<std::size_t>(i)]));
    const int right = rightIndex();
    const int line = first.lines[static_cast<std::size_t>(right)];
    EXPECT_DOUBLE_EQ(fake->position, line);  // line n starts at n seconds
    EXPECT_TRUE(fake->mute());
    EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
    // Ends at n.6 seconds: the picture stops at the first tick past n + 1.
    fake->position = line + 0.9;
    game->timerMediaPlayerTick();
    EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
    fake->position = line + 1.05;
    game->timerMediaPlayerTick();
    EXPECT_EQ(fake->playState(), wmp::PlayStatePaused);

    // The place after the right one, wrapping from 3 to 0, is a wrong answer for any draw. It
    // leaves the turn count and the paused picture as they were.
    game->answerClick((right + 1) % 4);
    EXPECT_EQ(game->turnsPlayed(), 1);
    EXPECT_EQ(fake->playState(), wmp::PlayStatePaused);
    // The index taken before the wrong answer still holds, because that answer did not start a new
    // turn. This time the answer goes through a real mouse click on the area instead of a direct
    // call.
    QTest::mouseClick(&game->imageClick(right), Qt::LeftButton);
    EXPECT_EQ(game->turnsPlayed(), 2);
    EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
}

// Every answer shows whole, one under the other inside the window below the film, whether the
// lines are short or long enough to wrap several times in the answers' width.
TEST_F(MovieGameWindowTest, EveryAnswerShowsWhole) {
    const QByteArray sentence = "I thought we would meet at the station, but the train was late again today. ";
    // No repeat leaves only "Ann: Line n." and three repeats give the longest text.
    for (const int repeats : {0, 1, 3}) {
        SCOPED_TRACE(repeats);
        QByteArray file("MovieTitle:The Game/\r\n");
        for (int n = 1; n <= 6; ++n)
            file += QByteArray::number(n * 1000) + '/' + QByteArray::number(n * 1000 + 600) + "/Ann: Line " +
                    QByteArray::number(n) + ". " + sentence.repeated(repeats) + "/fa\r\n";
        packLearnerFile(file, QStringLiteral("D0U01.tit"));
        ASSERT_TRUE(openGame());
        for (int turn = 0; turn < 3; ++turn) {
            // A default QRect has its bottom at -1, so the first answer passes the check against
            // the one above it when its top is at 0 or lower down.
            QRect above;
            for (int i = 0; i < 4; ++i) {
                const QLabel& label = game->labelSubtitle(i);
                const QRect place = label.geometry();
                EXPECT_TRUE(game->rect().contains(place)) << i;
                // heightForWidth() gives the height the text needs once wrapped at this width; a
                // lower label would cut off its last lines.
                EXPECT_GE(place.height(), label.heightForWidth(place.width())) << i;
                // Keeps long answers from being fitted by a font too small to read. A font sized
                // in pixels reports -1 points and would fail here too.
                EXPECT_GE(label.font().pointSize(), 7) << i;
                EXPECT_GT(place.top(), above.bottom()) << i;
                // Its click area stands beside it, inside the window.
                const QRect click = game->imageClick(i).geometry();
                EXPECT_LT(click.right(), place.left());
                EXPECT_TRUE(game->rect().contains(click)) << i;
                above = place;
            }
            // The right answer brings the next turn, so three different draws are measured for
            // each text length.
            game->answerClick(rightIndex());
        }
    }
}

TEST_F(MovieGameWindowTest, WhatTheGameRefuses) {
    const struct {
        const char* name;
        int lines;  // -1: no subtitle file
        bool refuseFilm;
        const char* message;
    } cases[] = {
        {"four lines", 4, false, "This film has too few subtitle lines for the movie game."},
        {"no subtitle file", -1, false, "This film has too few subtitle lines for the movie game."},
        {"a film that cannot be opened", 6, true,
         "The movie cannot be played:\r\nC:\\disc\\123.tzh\\MPG\\D0\\F0U01.wmv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The message list is shared by all the cases, and each one expects exactly one box.
        messages.shown.clear();
        if (c.lines >= 0)
            packGameLines(c.lines);
        else
            packLearnerFile("1000/2000/x/y\r\n", QStringLiteral("other.tit"));
        // The case is captured by value because the factory is kept in the fixture and outlives
        // this round of the loop.
        makePlayer = [this, c] {
            auto player = std::make_unique<testsupport::FakeMediaPlayer>();
            if (c.refuseFilm)
                player->refused.append(kGameFilm);
            fake = player.get();
            return player;
        };
        EXPECT_FALSE(openGame());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, QString::fromLatin1(c.message));
    }
}

// A film titled with markup by its subtitle file shows the title as it is written.
TEST_F(MovieGameWindowTest, ATitleWithMarkupShowsAsItIsWritten) {
    QString file = QStringLiteral("MovieTitle:") + testsupport::MarkupName + QStringLiteral("/\r\n");
    // Six lines, because a file with fewer than five would be refused as too short for a game.
    for (int n = 1; n <= 6; ++n)
        file += QStringLiteral("%1/%2/Ann: Line %3./fa\r\n").arg(n * 1000).arg(n * 1000 + 600).arg(n);
    packLearnerFile(cp1256(file), QStringLiteral("D0U01.tit"));
    ASSERT_TRUE(openGame());
    EXPECT_EQ(testsupport::labelsShowing(*game, testsupport::MarkupName), QStringList{testsupport::MarkupName});
}

}  // namespace

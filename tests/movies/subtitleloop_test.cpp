/*
 * Pins down how a playback position becomes a subtitle on screen, and how a subtitle's entry is
 * edited and written back to disk. The tests build small lists in memory, run rows of positions or
 * box texts through the code and compare the results. Lines count from 1, and 0 means that no line
 * shows. Order matters in the loop tests: a SubtitleLoop remembers its last line and its stop
 * point, so what a tick reports depends on the ticks before it. Line times are in milliseconds,
 * while the loop's ticks take seconds.
 */
#include "movies/subtitles/subtitleloop.h"

#include <gtest/gtest.h>

#include "coursedata/persian/persianchartable.h"
#include "coursedata/persian/persianshaper.h"
#include "movies/subtitles/captionmaker.h"
#include "movies/subtitles/subtitleediting.h"
#include "support/tempworkspace.h"

namespace {

using coursedata::SubtitleLine;
using coursedata::SubtitleList;

SubtitleList listOf(std::initializer_list<SubtitleLine> lines) {
    SubtitleList list;
    for (const SubtitleLine& line : lines)
        list.append(line);
    return list;
}

SubtitleLine line(qint32 start, qint32 end, const QString& english, const QString& persian = {},
                  const QString& speaker = {}) {
    // The struct holds Persian before English, the reverse of this function's parameters. Both are
    // QString, so a swap would still compile and put each text under the wrong language.
    return {start, end, persian, english, speaker};
}

TEST(SubtitleLineSearch, StrictBoundsDelayAndOverlaps) {
    const SubtitleList lines =
        listOf({line(1000, 2000, "one"), line(1800, 3000, "two"), line(0, 0, "other")});
    const struct {
        double position;
        double delay;
        int line;
    } cases[] = {
        {1000, 0, 0},                    // exactly at the start: not yet
        {1000.5, 0, 1},                  // just after it
        {1900, 0, 1},                    // both lines: the earlier entry
        {2000, 0, 2},                    // exactly at the end of line 1
        {3000, 0, 0},                    // exactly at the end of line 2
        {500, 0, 0},                     // before every line; the other line at 0 never shows
        {1400, 500, 0},                  // with 500 ms of delay line 1 shows from just after 1.5 s ...
        {1501, 500, 1}, {2499, 500, 1},  // ... to just before 2.5 s
        {600, -500, 1},                  // a negative delay moves the lines earlier
    };
    for (const auto& c : cases)
        EXPECT_EQ(movies::findSubtitleLine(lines, c.position, c.delay), c.line)
            << c.position << " " << c.delay;
    EXPECT_EQ(movies::findSubtitleLine(SubtitleList(), 1500, 0), 0);
}

// A full cycle takes 14 steps, seven up and seven down. Sixteen are taken so that the repeated 1
// at the low end and the new climb to 2 are seen too.
TEST(BandCounter, GoesUpToSevenAndBackEachEndTwice) {
    movies::BandCounter band;
    std::vector<int> frames;
    for (int i = 0; i < 16; ++i)
        frames.push_back(band.step());
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 1, 2}));
}

TEST(SubtitleLoop, CaptionMadeOnlyWhenTheLineOrLanguageChanges) {
    const SubtitleList lines = listOf({line(1000, 2000, "Anna: Hi."), line(3000, 4000, "Bye.")});
    int made = 0;
    bool persian = false;
    // The callback captures by reference: `made` counts its calls, and setting `persian` later
    // alters the next caption made.
    movies::SubtitleLoop loop(lines, {true, true, false}, [&](int i) {
        ++made;
        return (persian ? QStringLiteral("fa ") : QString()) + lines.at(i).english;
    });
    const struct {
        double seconds;
        bool captionChanged;
        QString caption;
        int line;
    } ticks[] = {
        {0.5, true, "", 0}, {1.2, true, "Anna: Hi.", 1}, {1.5, false, "", 1},
        {2.5, true, "", 0}, {2.6, false, "", 0},         {3.5, true, "Bye.", 2},
    };
    for (const auto& t : ticks) {
        const movies::SubtitleTick tick = loop.tick(true, t.seconds, 0, false);
        EXPECT_EQ(tick.captionChanged, t.captionChanged) << t.seconds;
        if (tick.captionChanged) {
            EXPECT_EQ(tick.caption, t.caption) << t.seconds;
        }
        EXPECT_EQ(tick.line, t.line) << t.seconds;
    }
    EXPECT_EQ(made, 2);
    EXPECT_EQ(loop.currentLine(), 2);
    persian = true;
    loop.languageChanged();
    const movies::SubtitleTick again = loop.tick(true, 3.6, 0, false);
    EXPECT_TRUE(again.captionChanged);
    EXPECT_EQ(again.caption, QStringLiteral("fa Bye."));
    EXPECT_EQ(again.positionMs, 3600);
    // The slider takes whole seconds with the fraction cut off: 3.6 gives 3, not a rounded 4.
    EXPECT_EQ(again.sliderSeconds, 3);
    EXPECT_TRUE(again.moveSlider);
    EXPECT_EQ(again.timeText, QStringLiteral("00:00:03:60"));
}

TEST(SubtitleLoop, NotPlayingOrSliderHeldOrFirstGeneration) {
    const SubtitleList lines = listOf({line(1000, 2000, "one")});
    movies::SubtitleLoop loop(lines, {true, false, true}, [&](int i) { return lines.at(i).english; });
    const movies::SubtitleTick paused = loop.tick(false, 1.5, 0, false);
    EXPECT_FALSE(paused.searched);
    EXPECT_FALSE(paused.captionChanged);
    EXPECT_EQ(paused.bandFrame, 1);  // the band runs also while not playing
    // Holding the slider stops only its movement by the loop; the line is still searched and
    // found.
    const movies::SubtitleTick held = loop.tick(true, 1.5, 0, true);
    EXPECT_FALSE(held.moveSlider);
    EXPECT_TRUE(held.timeText.isEmpty());  // the time label is the product line's
    EXPECT_EQ(held.line, 1);

    movies::SubtitleLoop firstGeneration(lines, {false, false, false},
                                         [](int) { return QStringLiteral("x"); });
    const movies::SubtitleTick tick = firstGeneration.tick(true, 1.5, 0, false);
    EXPECT_FALSE(tick.searched);
    EXPECT_EQ(tick.bandFrame, 0);
    EXPECT_EQ(tick.positionMs, 1500);
}

// The stop point: 0 never pauses; above 0 the first tick past it (also while paused) asks for
// one pause and resets it.
TEST(SubtitleLoop, TheStopPointPausesOncePastIt) {
    const SubtitleList lines = listOf({line(1000, 2000, "one")});
    movies::SubtitleLoop loop(lines, {true, false, false}, [&](int i) { return lines.at(i).english; });
    // The rows share one loop and build on each other. With the stop at 2000, ticks at 1.9 s and
    // exactly 2.0 s leave it standing; 2.001 s is past it, asks for the pause and resets it to 0,
    // so 3.0 s asks for nothing.
    const struct {
        qint32 stopAt;  // set before the tick; -1 keeps the one standing
        bool playing;
        double seconds;
        bool pause;
        qint32 after;
    } ticks[] = {
        {0, true, 5.0, false, 0},   {2000, true, 1.9, false, 2000}, {-1, true, 2.0, false, 2000},
        {-1, true, 2.001, true, 0}, {-1, true, 3.0, false, 0},      {1500, false, 1.6, true, 0},
    };
    for (const auto& t : ticks) {
        if (t.stopAt >= 0)
            loop.setStopPosition(t.stopAt);
        EXPECT_EQ(loop.tick(t.playing, t.seconds, 0, false).stopPointReached, t.pause) << t.seconds;
        EXPECT_EQ(loop.stopPosition(), t.after) << t.seconds;
    }
}

TEST(CaptionMaker, EnglishAsStoredPersianWithKafForKeheh) {
    const coursedata::PersianCharTable noTable;
    const coursedata::PersianShaper shaper(noTable);
    const movies::CaptionMaker maker(shaper, [](const QString& text) { return 7.0 * text.size(); });
    const QString keheh = QString::fromUtf16(u"\u06A9\u062A\u0627\u0628");
    const QString kaf = QString::fromUtf16(u"\u0643\u062A\u0627\u0628");
    const SubtitleLine entry = line(1, 2, "Anna: A book.", keheh, "Anna");
    EXPECT_EQ(maker.caption(entry, false, QString()), QStringLiteral("Anna: A book."));
    EXPECT_EQ(maker.caption(entry, true, QString()), kaf);
    // A long line is broken to the measuring width (here 52 characters of 7 pixels).
    QString words;
    // Twenty words of four letters and a space, trimmed at the end, make 99 characters or 693
    // pixels, too wide for one line.
    for (int i = 0; i < 20; ++i)
        words += kaf + u' ';
    const QString wrapped = maker.caption(line(1, 2, "", words.trimmed()), true, QString());
    EXPECT_TRUE(wrapped.contains(QStringLiteral("\r\n")));
    // Trimming keeps a space left at a break from counting towards the width.
    for (const QString& part : wrapped.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        EXPECT_LE(7.0 * part.trimmed().size(), movies::CaptionMaker::MeasureWidth) << part.toStdString();
}

// The result is a colon, then each name followed by a comma, spelled as it first appeared. "ann "
// and "ANN" count as Ann despite the space and the case, and the empty speaker is skipped.
TEST(RolePlaySpeakers, FirstAppearanceWithoutCaseOrTitle) {
    const SubtitleList lines = listOf(
        {line(0, 0, "MovieTitle:x", "", "MovieTitle"), line(1, 2, "", "", "Ann"), line(3, 4, "", "", "ann "),
         line(5, 6, "", "", ""), line(7, 8, "", "", "Bob"), line(9, 10, "", "", "ANN")});
    EXPECT_EQ(movies::rolePlaySpeakers(lines), QStringLiteral(":Ann,Bob,"));
    EXPECT_EQ(movies::rolePlaySpeakers(SubtitleList()), QStringLiteral(":"));
}

TEST(SubtitleEditing, StoringByTheStepsRulesAndSavingOnlyChanges) {
    testsupport::TempWorkspace workspace;
    SubtitleList lines = listOf({line(1000, 2000, "one", "fa1"), line(3000, 4000, "two", "fa2")});
    const QString path = workspace.filePath(QStringLiteral("Film.tit"));
    movies::SubtitleEditing editing(lines, path, true);
    EXPECT_FALSE(editing.save());  // nothing changed since reading

    // The rows edit the same entry in turn: the second expects 1100 and 2100 because the first
    // stored them. The last one shows fractions being rounded, 2001.5 to 2002.
    const struct {
        movies::TimeBoxRule rule;
        QString start, end;
        qint32 wantStart, wantEnd;
    } times[] = {
        {movies::TimeBoxRule::WholeText, "1100", " 2100 ", 1100, 2100},
        {movies::TimeBoxRule::WholeText, "12a", "", 1100, 2100},  // not numbers: the old values
        {movies::TimeBoxRule::LeadingNumber, "12a", "", 12, 0},   // the leading number; none is 0
        {movies::TimeBoxRule::LeadingNumber, "1000.5", "2001.5", 1000, 2002},
    };
    for (const auto& t : times) {
        // An empty result means the boxes were stored; a refusal returns a message instead. The
        // edits show up in `lines` itself, since the editor works on the caller's list.
        EXPECT_FALSE(editing.storeBoxes(1, {"one!", "fa1", t.start, t.end}, t.rule));
        EXPECT_EQ(lines.at(1).start, t.wantStart) << t.start.toStdString();
        EXPECT_EQ(lines.at(1).end, t.wantEnd) << t.end.toStdString();
    }
    // The slash separates the fields in the saved file, so a text containing one is refused and
    // the entry keeps its old text.
    const std::optional<QString> refused =
        editing.storeBoxes(2, {"either/or", "fa2", "3000", "4000"}, movies::TimeBoxRule::WholeText);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->contains(QStringLiteral("Line 2")));
    EXPECT_EQ(lines.at(2).english, QStringLiteral("two"));

    const std::optional<coursedata::SubtitleSave> saved = editing.save();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, coursedata::SubtitleSaveStatus::Saved);
    EXPECT_EQ(workspace.readFile(QStringLiteral("Film.tit")),
              " 1000/ 2002/one!/fa1\r\n 3000/ 4000/two/fa2\r\n");
    EXPECT_FALSE(editing.save());

    // A learner's edits are never written.
    SubtitleList learnerLines = lines;
    // The list is a separate copy, and the last argument, true for the editor above, is false
    // here; with it even save(true) creates no file.
    movies::SubtitleEditing learner(learnerLines, workspace.filePath(QStringLiteral("Other.tit")), false);
    learner.storeBoxes(1, {"changed", "", "1", "2"}, movies::TimeBoxRule::WholeText);
    EXPECT_FALSE(learner.save(true));
    EXPECT_FALSE(QFile::exists(workspace.filePath(QStringLiteral("Other.tit"))));
}

}  // namespace

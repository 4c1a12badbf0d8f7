/*
 * Checks the waveform view's model and the work copy that it loads. WAV files are built in memory,
 * written to a temporary workspace and loaded; then presses, drags, zooming and play preparation
 * act on the model, and its selection, sample range and plot are read back. Positions span 10000
 * graph units for the whole view, so in a one-second sound 10 units make 1 ms. The order of calls
 * matters, since the model carries its selection, view and playing state from one call to the
 * next. The work-copy tests run on real files, among them an encoded MP3.
 */
#include "speech/waveform/waveviewmodel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files/winpath.h"
#include "platform/records/recordwriter.h"
#include "platform/runtime/privatetempfolder.h"
#include "speech/waveform/waveworkcopy.h"
#include "support/ffmpegsounds.h"
#include "support/tempparent.h"
#include "support/tempworkspace.h"
#include "support/wavfixtures.h"

using platform::WavFormat;
using speech::CursorShown;
using speech::HighlightEdge;
using speech::WaveViewModel;
using testsupport::formatAndDataWave;
using testsupport::formatChunkBody;
using testsupport::riffChunk;
using testsupport::riffWave;
namespace geometry = speech::wavegeometry;

namespace {

// `frames` frames of 16-bit samples, every channel of frame i holding `value(i, channel)`.
QByteArray samples16(int frames, int channels, int (*value)(int frame, int channel)) {
    platform::RecordWriter writer;
    // Frames go outside and channels inside, which gives the interleaved order that WAV data
    // needs: left 0, right 0, left 1, right 1.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            writer.writeInt16(static_cast<qint16>(value(i, c)));
    return writer.data();
}

// The value tells which frame was drawn, up to multiples of 1000: frame 44095 gives 95.
int ramp(int frame, int) {
    return frame % 1000;
}

// At the default rate, 44100 frames last exactly 1000 ms, which keeps the unit, millisecond and
// frame sums in the tests easy to follow.
QByteArray mono16(int frames, quint32 rate = 44100) {
    return formatAndDataWave(WavFormat::pcm(rate, 1, 16), samples16(frames, 1, ramp));
}

class WaveViewModelTest : public ::testing::Test {
protected:
    // Loads the bytes as the work copy would be.
    bool load(const QByteArray& bytes) { return model.loadFileData(workspace.writeFile("w.wav", bytes)); }

    testsupport::TempWorkspace workspace;
    // One model serves all the loads of a test, so table-driven tests also show that a new load
    // replaces what the one before it left.
    WaveViewModel model;
};

}  // namespace

// What a load of each file shape shows, and how many points it draws from how many frames read.
TEST_F(WaveViewModelTest, LoadsEachShapeOrRefusesIt) {
    // A block alignment of 0 would make a frame zero bytes long, so no frame count could be worked
    // out from the data size; the load has to refuse it.
    WavFormat noBlockAlign = WavFormat::pcm(44100, 1, 16);
    noBlockAlign.blockAlign = 0;
    // 100 frames, 200 bytes. The case that declares a data size of 0xFFFFFFFF still expects 100
    // frames, so the count must come from the bytes present and not from the declared size.
    const QByteArray sixteen = samples16(100, 1, ramp);
    // A LIST chunk whose text holds "data" before the real data chunk: a byte scan took the
    // LIST's "data" for the samples.
    const QByteArray listFirst =
        riffWave(riffChunk("fmt ", formatChunkBody(WavFormat::pcm(44100, 1, 16))) +
                 riffChunk("LIST", QByteArray("INFOdata\x10\x00\x00\x00 tagged text", 24)) +
                 riffChunk("data", sixteen));
    // A refused file can still fill one label: 24-bit sound shows "Error" for the bits, and three
    // channels show "Error!" for the channels. The other refusals leave both empty. Up to 10000
    // frames each give a point; the 44100-frame sound is thinned to 10000 points, and no more
    // frames than that are read.
    struct Case {
        const char* name;
        QByteArray file;
        bool loaded;
        const char* channels;
        const char* bits;
        qint64 totalSamples;
        size_t points;
        qint64 framesRead;
    } cases[] = {
        {"one second at 44.1 kHz: 9999 columns", mono16(44100), true, "Mono", "16 bits", 44100, 10000, 10000},
        {"5000 frames: one point per frame", mono16(5000), true, "Mono", "16 bits", 5000, 5000, 5000},
        {"stereo 16-bit", formatAndDataWave(WavFormat::pcm(22050, 2, 16), samples16(300, 2, ramp)), true,
         "Stereo", "16 bits", 300, 300, 300},
        {"mono 8-bit", formatAndDataWave(WavFormat::pcm(11025, 1, 8), QByteArray(200, '\x90')), true, "Mono",
         "8 bits", 200, 200, 200},
        {"24-bit", formatAndDataWave(WavFormat::pcm(44100, 1, 24), QByteArray(300, '\0')), false, "", "Error",
         0, 0, 0},
        {"three channels", formatAndDataWave(WavFormat::pcm(44100, 3, 16), QByteArray(600, '\0')), false,
         "Error!", "", 0, 0, 0},
        {"a LIST chunk before the data", listFirst, true, "Mono", "16 bits", 100, 100, 100},
        {"block alignment 0", formatAndDataWave(noBlockAlign, sixteen), false, "", "", 0, 0, 0},
        {"a data size of 0xFFFFFFFF",
         riffWave(riffChunk("fmt ", formatChunkBody(WavFormat::pcm(44100, 1, 16))) +
                  riffChunk("data", sixteen, 0xFFFFFFFFLL)),
         true, "Mono", "16 bits", 100, 100, 100},
        {"no data chunk", riffWave(riffChunk("fmt ", formatChunkBody(WavFormat::pcm(44100, 1, 16)))), false,
         "", "", 0, 0, 0},
        {"not a wave at all", QByteArray("ID3 this is no wave file"), false, "", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(load(c.file), c.loaded);
        EXPECT_EQ(model.loaded(), c.loaded);
        EXPECT_EQ(model.displays().channels, QString::fromLatin1(c.channels));
        EXPECT_EQ(model.displays().bits, QString::fromLatin1(c.bits));
        // The message is the same for each kind of refusal; the labels carry the difference.
        EXPECT_EQ(model.failureMessage(), c.loaded ? QString() : QStringLiteral("Error!!"));
        if (c.loaded) {
            EXPECT_EQ(model.totalSamples(), c.totalSamples);
        }
        // Checked for refused files too: they expect 0 points, so the plot of the case before must
        // not stay on show.
        EXPECT_EQ(model.plot().x.size(), c.points);
        EXPECT_EQ(model.plot().framesRead, c.framesRead);
    }
}

TEST_F(WaveViewModelTest, ColumnsAndPointsLieWhereTheirFramesFall) {
    ASSERT_TRUE(load(mono16(44100)));
    const speech::WavePlot& columns = model.plot();
    EXPECT_EQ(columns.x.front(), 0);
    EXPECT_EQ(columns.x[1], 1);
    // 10000 points are numbered from 0, so the last one sits on column 9999.
    EXPECT_EQ(columns.x.back(), geometry::Columns);
    // Column 9999 takes frame 44095 (9999 × 44100 ÷ 10000, whole part): 44095 % 1000 = 95.
    EXPECT_EQ(columns.left.back(), columns.innerHeight / 2 - 95 / 17);

    ASSERT_TRUE(load(mono16(5000)));
    const speech::WavePlot& points = model.plot();
    EXPECT_EQ(points.x[1], 2);  // i × 10000 ÷ 5000
    // The last point is frame 4999, at 4999 × 2 = 9998; with fewer frames than columns the curve
    // stops short of the right edge.
    EXPECT_EQ(points.x.back(), 9998);
}

// The height of a sample per format: 16-bit ÷ 17 (mono) or ÷ 35 (stereo), 8-bit × 15 or × 7.
TEST_F(WaveViewModelTest, SampleHeightsFollowTheFormat) {
    // Worked heights: 1700 ÷ 17 = 100 and -3500 ÷ 35 = -100. 8-bit samples are unsigned with
    // silence at 128, so 138 gives 10 × 15 = 150 and 118 gives -10 × 7 = -70. Each stereo graph is
    // about half as high as the mono one, hence the smaller factors.
    struct Case {
        const char* name;
        QByteArray file;
        int innerHeight;
        int offset;  // mid − height of the first frame
    } cases[] = {
        {"16-bit mono",
         formatAndDataWave(WavFormat::pcm(44100, 1, 16), samples16(10, 1, [](int, int) { return 1700; })),
         2440, 100},
        {"16-bit stereo",
         formatAndDataWave(WavFormat::pcm(44100, 2, 16), samples16(10, 2, [](int, int) { return -3500; })),
         1200, -100},
        {"8-bit mono", formatAndDataWave(WavFormat::pcm(8000, 1, 8), QByteArray(10, static_cast<char>(138))),
         2440, 150},
        {"8-bit stereo",
         formatAndDataWave(WavFormat::pcm(8000, 2, 8), QByteArray(20, static_cast<char>(118))), 1200, -70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(c.file));
        EXPECT_EQ(model.plot().innerHeight, c.innerHeight);
        // Positions count from the top of the graph, so taking them from the middle gives a
        // positive offset for a positive sample.
        EXPECT_EQ(c.innerHeight / 2 - model.plot().left.front(), c.offset);
        // Both channels hold the same value in the stereo cases, so one expected offset does for
        // both curves.
        if (model.stereo()) {
            EXPECT_EQ(c.innerHeight / 2 - model.plot().right.front(), c.offset);
        }
    }
}

TEST_F(WaveViewModelTest, APressAtTheStartSelectsToTheEndOfTheView) {
    // 441 frames at 44100 Hz last 10 ms, which is the selection end expected below without any
    // drag.
    ASSERT_TRUE(load(mono16(441)));
    model.leftPress(0);
    EXPECT_EQ(model.selectionStart(), 0);
    EXPECT_EQ(model.selectionEnd(), 10);
    EXPECT_EQ(model.firstSample(), 0);
    EXPECT_EQ(model.lastSample(), 440);
    // Both ends are counted: 440 - 0 + 1.
    EXPECT_EQ(model.sampleCount(), 441);
    EXPECT_TRUE(model.tableShown());
}

TEST_F(WaveViewModelTest, ADragSetsTheEndAndNeverGoesLeftOfThePress) {
    ASSERT_TRUE(load(mono16(44100)));
    model.leftPress(2500);
    model.leftDrag(5000);
    // 2500 of 10000 units in a 1000 ms view is 250 ms. Frames are scaled by the last frame's
    // index, 44099, rather than by the count, so that the right edge falls on a frame that exists.
    EXPECT_EQ(model.selectionStart(), 250);
    EXPECT_EQ(model.selectionEnd(), 500);
    EXPECT_EQ(model.firstSample(), 11024);  // 2500 × 44099 ÷ 10000, whole part
    EXPECT_EQ(model.lastSample(), 22049);
    EXPECT_EQ(model.highlightWidth(), 2500);
    model.leftDrag(2000);   // left of the press
    model.leftDrag(10001);  // beyond the graph
    // Drags out of range are ignored, not clamped: clamping would have moved the end to 250 or
    // 1000.
    EXPECT_EQ(model.selectionEnd(), 500);
    model.release();
    model.leftDrag(7000);  // the button is up
    EXPECT_EQ(model.selectionEnd(), 500);
    // Nothing moves while the sound plays.
    model.setPlaying(true);
    model.leftPress(100);
    // Had the press been taken, the start would now be 10 ms.
    EXPECT_EQ(model.selectionStart(), 250);
}

// Which edge a right press takes: near the highlight outside it (when it is at least 40
// wide), on its first 50 or last 100 units, or by thirds on a narrow one.
TEST_F(WaveViewModelTest, RightPressesTakeTheEdgesByTheirThresholds) {
    ASSERT_TRUE(load(mono16(44100)));
    // With the highlight at 2000 to 4000, 1960 is 40 outside and takes the left edge, while 1950
    // is 50 outside and takes none; the right side likewise ends between 4049 and 4050. A
    // highlight 90 wide is split at its first third, 2000 + 30. One 30 wide takes no press from
    // outside, but 2009 lies in its first third.
    struct Case {
        int left;
        int width;
        int x;
        HighlightEdge edge;
    } cases[] = {
        {2000, 2000, 1960, HighlightEdge::Left},  {2000, 2000, 1950, HighlightEdge::None},
        {2000, 2000, 4049, HighlightEdge::Right}, {2000, 2000, 4050, HighlightEdge::None},
        {2000, 2000, 2049, HighlightEdge::Left},  {2000, 2000, 3901, HighlightEdge::Right},
        {2000, 2000, 3000, HighlightEdge::None},  {2000, 90, 2029, HighlightEdge::Left},
        {2000, 90, 2030, HighlightEdge::Right},   {2000, 30, 1990, HighlightEdge::None},
        {2000, 30, 2035, HighlightEdge::None},    {2000, 30, 2009, HighlightEdge::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "+" << c.width << " at " << c.x);
        // The highlight is made by an ordinary press and drag, so the cases 30 wide also show that
        // a left drag may leave less than the 50 units that right drags keep.
        model.leftPress(c.left);
        model.leftDrag(c.left + c.width);
        model.release();
        model.rightPress(c.x);
        EXPECT_EQ(model.edgeTaken(), c.edge);
        model.release();
    }
}

TEST_F(WaveViewModelTest, RightDragsMoveOneEdgeAndKeepFiftyUnitsBetweenThem) {
    ASSERT_TRUE(load(mono16(44100)));
    model.leftPress(2000);
    model.leftDrag(4000);
    model.release();
    // 10 units inside the left edge, so the drags that follow move that edge while the right one
    // stays at 4000.
    model.rightPress(2010);
    model.rightDrag(1000);
    EXPECT_EQ(model.highlightLeft(), 1000);
    EXPECT_EQ(model.highlightWidth(), 3000);
    EXPECT_EQ(model.selectionStart(), 100);
    // 1000 × 44099 ÷ 10000 = 4409.9, cut to a whole frame.
    EXPECT_EQ(model.firstSample(), 4409);
    model.rightDrag(3960);  // closer than 50 to the right edge
    // 3960 would leave 40 units, so the drag is dropped whole and the edge stays where the last
    // accepted drag put it.
    EXPECT_EQ(model.highlightLeft(), 1000);
    model.release();
    model.rightPress(3990);
    model.rightDrag(1040);  // not more than 50 right of the left edge
    // 1040 is 40 units from the left edge at 1000, so the right edge stays at 4000.
    EXPECT_EQ(model.highlightWidth(), 3000);
    model.rightDrag(6000);
    EXPECT_EQ(model.selectionEnd(), 600);
    EXPECT_EQ(model.highlightWidth(), 5000);
    model.release();
    // Releasing gives the edge up, so the next right press must choose one anew.
    EXPECT_EQ(model.edgeTaken(), HighlightEdge::None);
}

TEST_F(WaveViewModelTest, ZoomNeedsASelectionAndRestoreBringsBackTheWholeSound) {
    ASSERT_TRUE(load(mono16(44100)));
    // The reply is the message to show; an empty one, as further down, means that the zoom was
    // done.
    EXPECT_EQ(model.zoom(), QStringLiteral("No Zoom Selection Made"));
    EXPECT_EQ(model.viewSamples(), 44100);

    model.leftPress(2500);
    model.leftDrag(5000);
    model.release();
    EXPECT_EQ(model.zoom(), QString());
    EXPECT_EQ(model.viewFirstSample(), 11024);
    // Frames 11024 to 22049 are 11026 with both ends counted, and the view takes one more.
    EXPECT_EQ(model.viewSamples(), 11027);  // the count + 1
    EXPECT_DOUBLE_EQ(model.viewStartMs(), 250);
    EXPECT_FALSE(model.highlightShown());
    // 11027 frames are still more than the graph has columns, so the zoomed plot is full as well.
    EXPECT_EQ(model.plot().x.size(), 10000u);
    // In the zoomed view a press at its start is the selection's start.
    model.leftPress(0);
    // Unit 0 now stands for the view's own start, so presses must add the view's 250 ms and 11024
    // frames.
    EXPECT_EQ(model.selectionStart(), 250);
    EXPECT_EQ(model.firstSample(), 11024);
    // That is frame 22050, one past the last frame of the selection that was zoomed, because of
    // the extra frame in the view.
    EXPECT_EQ(model.lastSample(), 11024 + 11027 - 1);

    model.restore();
    EXPECT_EQ(model.viewFirstSample(), 0);
    EXPECT_EQ(model.viewSamples(), 44100);
    EXPECT_DOUBLE_EQ(model.viewStartMs(), 0);
    // Restoring also replaces the selection made in the zoomed view by the whole sound.
    EXPECT_EQ(model.selectionStart(), 0);
    EXPECT_EQ(model.selectionEnd(), 1000);
    EXPECT_EQ(model.sampleCount(), 44100);
    EXPECT_EQ(model.plot().framesRead, 10000);
}

TEST_F(WaveViewModelTest, CancelSelectsTheWholeViewWithoutAHighlight) {
    ASSERT_TRUE(load(mono16(44100)));
    model.leftPress(2500);
    model.leftDrag(5000);
    // Called with no release before it, so it has to work in the middle of a drag.
    model.cancel();
    EXPECT_FALSE(model.highlightShown());
    EXPECT_EQ(model.selectionStart(), 0);
    EXPECT_EQ(model.selectionEnd(), 1000);
    EXPECT_EQ(model.sampleCount(), 44100);
}

// The play range, the cursor's start and where it shows: not for 500 ms or less, in the
// highlight when it is wider than 100, else on the graphs.
TEST_F(WaveViewModelTest, PlayPreparationGivesTheRangeAndTheCursor) {
    ASSERT_TRUE(load(mono16(44100)));
    // The cursor needs more than 500 ms: 200 to 700 is exactly 500 and gets none. When the device
    // reports a length of 600, the end of 800 is cut to 599, one below that length, and the 399 ms
    // left would be too short; the cursor still shows, so the rule goes by the selection before
    // the cut.
    struct Case {
        int from;
        int to;
        qint64 deviceLength;
        qint64 fromMs;
        qint64 toMs;
        int cursorX;
        CursorShown cursor;
    } cases[] = {
        {2000, 8000, 1000, 200, 800, 2000, CursorShown::Highlights},
        {2000, 8000, 600, 200, 599, 2000, CursorShown::Highlights},  // the device is shorter
        {2000, 7000, 1000, 200, 700, 2000, CursorShown::None},       // 500 ms
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " on " << c.deviceLength);
        // Presses are ignored while the sound plays, so playing is switched off before each case
        // makes its selection.
        model.setPlaying(false);
        model.leftPress(c.from);
        model.leftDrag(c.to);
        model.release();
        const speech::PlayPreparation play = model.preparePlay(c.deviceLength);
        EXPECT_EQ(play.fromMs, c.fromMs);
        EXPECT_EQ(play.toMs, c.toMs);
        EXPECT_EQ(play.cursorX, c.cursorX);
        EXPECT_EQ(play.cursor, c.cursor);
        EXPECT_FALSE(model.stopped());
    }
    // Without a highlight (the whole sound after Cancel) the cursor shows on the graphs.
    model.setPlaying(false);
    model.cancel();
    const speech::PlayPreparation whole = model.preparePlay(1000);
    EXPECT_EQ(whole.cursor, CursorShown::Graphs);
    // An end equal to the device length is kept; the cut to one less applies when the end lies
    // beyond it.
    EXPECT_EQ(whole.toMs, 1000);
    // Half of the 1000 ms view is half of the 10000 units.
    EXPECT_EQ(model.cursorAt(500), 5000);
}

TEST_F(WaveViewModelTest, SamplesSelectedAndAnalyzeNeedASelection) {
    // The right channel is -7 throughout and the left is never negative, so a mix-up of channels
    // would show in the first sample.
    ASSERT_TRUE(load(formatAndDataWave(WavFormat::pcm(44100, 2, 16), samples16(44100, 2, [](int f, int c) {
                                           return c == 0 ? f % 100 : -7;
                                       }))));
    QString message;
    EXPECT_EQ(model.samplesSelected(), 0);
    EXPECT_FALSE(model.analyzeSamples(0, &message));
    EXPECT_EQ(message, QStringLiteral("make a selection before Analyzing!"));
    // The count is a power of two that fits the stretch, with 32 as the least: 1 ms is about 44
    // frames and gives 32, 2 ms about 88 and gives 64, and the whole 44100 give 32768. An empty
    // stretch still gives 32, unlike no selection, which gives 0.
    struct Case {
        qint64 startMs;
        qint64 endMs;
        int selected;
    } cases[] = {{0, 0, 32}, {100, 101, 32}, {100, 102, 64}, {0, 1000, 32768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endMs);
        model.selectStretch(c.startMs, c.endMs);
        EXPECT_EQ(model.samplesSelected(), c.selected);
    }
    model.selectStretch(100, 102);
    const auto right = model.analyzeSamples(1, &message);
    ASSERT_TRUE(right);
    ASSERT_EQ(right->size(), 64u);
    EXPECT_EQ(right->front(), -7);
}

// The work copy after the run's temp folder was removed: made as before, copied or converted,
// the folder there again; where a file stands in the folder's place, no copy, and the message
// says why.
TEST(WaveWorkCopy, IsMadeInARemovedTempFolderOrSaysWhyNot) {
    testsupport::TempWorkspace ws;
    const QString pcm = ws.writeFile("a.wav", mono16(1000));
    const QString mp3 = ws.filePath("tone.mp3");
    // An empty reply means that the MP3 was written; otherwise it holds the encoder's complaint,
    // which the assertion prints.
    const QString complaint = testsupport::encodeTone(mp3, {"-c:a", "libmp3lame", "-ar", "22050"}, 0.5);
    ASSERT_TRUE(complaint.isEmpty()) << complaint.toStdString();
    // Puts the private temp folders under the workspace's "tmp", which is why the file further
    // down can be written into a folder's place by a path inside the workspace.
    const testsupport::TempParent parent(ws.makeFolder(QStringLiteral("tmp")));
    for (const bool fileInItsPlace : {false, true}) {
        for (const QString& sound : {pcm, mp3}) {
            SCOPED_TRACE(testing::Message()
                         << (fileInItsPlace ? "a file in its place, " : "removed, ") << sound.toStdString());
            // A new folder for each sound, since the case before may have left its path remade or
            // taken by a file.
            platform::PrivateTempFolder temp;
            ASSERT_TRUE(temp.isValid());
            ASSERT_TRUE(QDir(temp.path()).removeRecursively());
            if (fileInItsPlace)
                ws.writeFile(QStringLiteral("tmp/") + QFileInfo(temp.path()).fileName(), "left by someone");
            const speech::WaveWorkCopy copy =
                speech::makeWaveWorkCopy(sound, platform::folderText(temp.path()));
            if (!fileInItsPlace) {
                EXPECT_EQ(copy.outcome, speech::WaveWorkCopy::Outcome::Made) << copy.message.toStdString();
                EXPECT_TRUE(QFileInfo(copy.path).isFile());
            } else {
                EXPECT_EQ(copy.outcome, speech::WaveWorkCopy::Outcome::Failed);
                EXPECT_TRUE(
                    copy.message.contains(QStringLiteral("was removed and a file stands in its place")))
                    << copy.message.toStdString();
                // The file in the way must survive; the copy may not clear it to make room for the
                // folder.
                EXPECT_TRUE(QFileInfo(temp.path()).isFile());
            }
        }
    }
}

// DrawWaveGraph's work copy: a PCM file copied, a compressed sound converted, anything else
// refused without leaving a work copy behind (not even the last one).
TEST(WaveWorkCopy, CopiesConvertsOrLeavesNone) {
    testsupport::TempWorkspace ws;
    const QString pcm = ws.writeFile("a.wav", mono16(1000));
    const QString temp = ws.folderText();
    speech::WaveWorkCopy copy = speech::makeWaveWorkCopy(pcm, temp);
    ASSERT_EQ(copy.outcome, speech::WaveWorkCopy::Outcome::Made);
    // A PCM source arrives byte for byte, header included.
    EXPECT_EQ(ws.readFile("TempWaveFile.wav"), mono16(1000));

    EXPECT_EQ(speech::makeWaveWorkCopy(ws.filePath("missing.wav"), temp).outcome,
              speech::WaveWorkCopy::Outcome::SourceMissing);

    const QString junk = ws.writeFile("junk.mp3", QByteArray(3000, 'x'));
    copy = speech::makeWaveWorkCopy(junk, temp);
    EXPECT_EQ(copy.outcome, speech::WaveWorkCopy::Outcome::Failed);
    EXPECT_TRUE(copy.message.contains(QStringLiteral("Invalid MPEG file"))) << copy.message.toStdString();
    // The copy made from a.wav at the start had this name. A failed conversion must remove it, or
    // the view could draw the earlier sound as if it were the new one.
    EXPECT_FALSE(QFile::exists(ws.filePath("TempWaveFile.wav")));

    const QString mp3 = ws.filePath("tone.mp3");
    const QString complaint = testsupport::encodeTone(mp3, {"-c:a", "libmp3lame", "-ar", "22050"}, 0.5);
    ASSERT_TRUE(complaint.isEmpty()) << complaint.toStdString();
    copy = speech::makeWaveWorkCopy(mp3, temp);
    ASSERT_EQ(copy.outcome, speech::WaveWorkCopy::Outcome::Made);
    WaveViewModel model;
    // Loading the result shows that the conversion gives a PCM format the model accepts, with the
    // MP3's own 22050 Hz kept.
    ASSERT_TRUE(model.loadFileData(copy.path));
    EXPECT_EQ(model.displays().channels, QStringLiteral("Mono"));
    EXPECT_EQ(model.sampleRate(), 22050u);
}

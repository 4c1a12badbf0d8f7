#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "platform/media/wavformat.h"

namespace speech {

// The waveform view's geometry. Everything is measured in twips, 15 to a pixel at the 96 DPI
// that start-up checks: the graphs are 10040 wide with an inner width W of 10000, 2480 high
// for a mono sound and two graphs of 1240 for a stereo one.
namespace wavegeometry {
constexpr int TwipsPerPixel = 15;
constexpr int GraphWidth = 10040;
constexpr int InnerWidth = 10000;  // W
constexpr int Border = 20;         // between a graph's edge and its inner area, on every side
constexpr int MonoGraphHeight = 2480;
constexpr int StereoGraphHeight = 1240;
constexpr int Columns = 9999;  // a long sound is drawn as exactly this many columns
constexpr int TickCount = 100;
constexpr int TickSpacing = 100;
constexpr int TickHeight = 100;
}  // namespace wavegeometry

// The texts of the view's displays ("Stereo" or "Mono", "16 bits", ...); empty when reset.
struct WaveDisplays {
    QString caption;       // "Waveform View - (" + path + ")"
    QString file;          // "File: " + path
    QString size;          // "Size: " + bytes + " Bytes"
    QString lastModified;  // "Last modified: " + date and time
    QString frequency;     // the rate, in digits
    QString samples;       // the total samples, in digits
    QString channels;      // "Stereo", "Mono", or "Error!"
    QString bits;          // "16 bits", or "Error"
    QString length;        // "Length: " + seconds + " seconds"
};

// One drawing of the graphs: the points joined by lines, x in twips of the inner width, y in
// twips of the inner height (the right channel only for a stereo sound).
struct WavePlot {
    bool stereo = false;
    int innerHeight = 0;
    std::vector<int> x;
    std::vector<int> left;
    std::vector<int> right;
    qint64 framesRead = 0;  // frames read from the file for this drawing
};

// Which edge of the highlight a right press took.
enum class HighlightEdge { None, Left, Right };

// Where the play cursor shows while a selection plays.
enum class CursorShown { None, Graphs, Highlights };

// What one play of the selection needs: the device's range and the cursor's start.
struct PlayPreparation {
    qint64 fromMs = 0;
    qint64 toMs = 0;
    int cursorX = 0;
    CursorShown cursor = CursorShown::None;
};

// The waveform view of the sound-script editor without its window: the work copy's format and
// samples (read through PcmView), the part of the sound drawn, the selection with its times and
// sample numbers, the mouse rules, zoom and restore, the play range and cursor, and the analysis
// frame's checks. Positions are twips of the graph's inner width W.
class WaveViewModel {
public:
    // `LoadFileData`: reads the work copy's header and draws it. False when it cannot be shown:
    // the view is then empty, `failureMessage()` holds the system message to raise ("Error!!")
    // and the channel or bits display may say "Error!" or "Error". The chunks are found by
    // walking the chunk list; a block alignment or a rate of 0 is refused.
    bool loadFileData(const QString& path);
    // `InitStart`: nothing loaded, every display empty, no highlight, not playing.
    void initStart();

    bool loaded() const { return loaded_; }
    bool stopped() const { return !playing_; }
    void setPlaying(bool playing) { playing_ = playing; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    const WaveDisplays& displays() const { return displays_; }
    const QString& failureMessage() const { return failureMessage_; }
    const WavePlot& plot() const { return plot_; }
    bool stereo() const { return format_.channels == 2; }
    const QString& path() const { return path_; }

    quint32 sampleRate() const { return format_.sampleRate; }
    qint64 totalSamples() const { return totalSamples_; }
    double totalDuration() const { return totalDuration_; }  // seconds
    qint64 viewFirstSample() const { return viewFirstSample_; }
    qint64 viewSamples() const { return viewSamples_; }
    double viewStartMs() const { return viewStart_; }

    // Time (whole ms) and sample at a point of the view.
    qint64 timeAt(int x) const;
    qint64 sampleAt(int x) const;

    // The selection: times in ms, sample frames of the sound.
    qint64 selectionStart() const { return selectionStart_; }
    qint64 selectionEnd() const { return selectionEnd_; }
    qint64 firstSample() const { return firstSample_; }
    qint64 lastSample() const { return lastSample_; }
    qint64 sampleCount() const { return lastSample_ - firstSample_ + 1; }
    // The selection table shows values (a selection was made since the last reset).
    bool tableShown() const { return tableShown_; }

    // The highlight over the selection, in twips of the view.
    bool highlightShown() const { return highlightShown_; }
    int highlightLeft() const { return highlightLeft_; }
    int highlightWidth() const { return highlightWidth_; }
    HighlightEdge edgeTaken() const { return edge_; }

    // The mouse on the graphs (acts only on a loaded view while nothing plays).
    void leftPress(int x);
    void leftDrag(int x);
    void rightPress(int x);
    void rightDrag(int x);
    void release();

    // "&Cancel": the whole view selected, no highlight.
    void cancel();
    // "&Zoom": the selection drawn over the whole width. Returns the message to show ("No Zoom
    // Selection Made" when there is no selection), else empty.
    QString zoom();
    // "&Restore": the whole sound again.
    void restore();
    // The editor's "Select": the stretch from `startMs` to `endMs` as if dragged over.
    void selectStretch(qint64 startMs, qint64 endMs);

    // Before every play and every repetition of a loop: the range (its end kept below the
    // device's length) and where the cursor starts.
    PlayPreparation preparePlay(qint64 deviceLengthMs);
    // The cursor's x at a play position.
    int cursorAt(qint64 positionMs) const;
    int cursorPosition() const { return cursorPosition_; }

    // "Samples Selected:": the largest power of two below the sample count, from 32 to 32768
    // (32 for counts up to 31); 0 without a selection.
    int samplesSelected() const;
    // "&Analyze": the samples of the channel (0 left, 1 right) from the selection's first
    // sample, 8-bit as b - 128 and 16-bit as signed values; nothing, with the message "make a
    // selection before Analyzing!", when the view is not loaded and stopped with a selection.
    std::optional<std::vector<int>> analyzeSamples(int channel, QString* message) const;

private:
    bool fail(const QString& message);
    // `GraphWaver`: draws `count` frames from frame `first`.
    void graphWaver(qint64 first, qint64 count);
    int heightOf(int value) const;
    void redrawWhole();

    QString path_;
    platform::WavFormat format_;
    qint64 dataLength_ = 0;
    WaveDisplays displays_;
    QString failureMessage_;
    WavePlot plot_;

    bool loaded_ = false;
    bool playing_ = false;
    bool loop_ = false;
    qint64 totalSamples_ = 0;
    double totalDuration_ = 0;
    qint64 viewFirstSample_ = 0;
    qint64 viewSamples_ = 0;
    double viewStart_ = 0;
    double viewDuration_ = 0;

    qint64 selectionStart_ = 0;
    qint64 selectionEnd_ = 0;
    qint64 firstSample_ = 0;
    qint64 lastSample_ = -1;
    bool tableShown_ = false;

    bool highlightShown_ = false;
    int highlightLeft_ = 0;
    int highlightWidth_ = 0;
    HighlightEdge edge_ = HighlightEdge::None;
    bool dragging_ = false;
    double scale_ = 0;
    int cursorPosition_ = 0;
};

}  // namespace speech

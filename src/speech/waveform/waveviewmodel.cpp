/*
 * Turns the work copy of a sound into the points, texts and selection of the waveform view.
 * loadFileData reads the header, fills the displays and sets the drawn range (viewStart_,
 * viewFirstSample_, viewSamples_, viewDuration_), and graphWaver turns a run of frames into plot
 * points. timeAt and sampleAt map a mouse position through that range; the mouse methods store the
 * results as the selection, which zoom, preparePlay and analyzeSamples then use. Selecting,
 * zooming and restoring take effect only on a loaded view that is not playing.
 */
#include "speech/waveform/waveviewmodel.h"

#include <QDateTime>
#include <QFileInfo>
#include <cmath>

#include "platform/files/winpath.h"
#include "speech/audio/pcmview.h"
#include "speech/logging.h"

namespace speech {

using namespace wavegeometry;

namespace {

const QString LoadFailedMessage = QStringLiteral("Error!!");

// A number of seconds as the displays show it: as short as it can be written.
QString secondsText(double seconds) {
    return QString::number(seconds, 'g', 12);
}

// Whole milliseconds of a time in ms that may carry the binary fraction's rounding error.
qint64 wholeMs(double ms) {
    // Without the small addition a product such as 1234.9999999999998 would lose a whole
    // millisecond; with it the result is 1235, while 1234.9 still gives 1234.
    return static_cast<qint64>(std::floor(ms + 1e-6));
}

}  // namespace

// The format, the totals and the drawn range keep their values here; the mouse and zoom methods do
// not use them while loaded_ is false.
void WaveViewModel::initStart() {
    displays_ = {};
    failureMessage_.clear();
    plot_ = {};
    loaded_ = false;
    playing_ = false;
    loop_ = false;
    highlightShown_ = false;
    highlightLeft_ = 0;
    highlightWidth_ = 0;
    edge_ = HighlightEdge::None;
    dragging_ = false;
    selectionStart_ = 0;
    selectionEnd_ = 0;
    firstSample_ = 0;
    // One below firstSample_, so that sampleCount() is 0.
    lastSample_ = -1;
    tableShown_ = false;
    cursorPosition_ = 0;
}

bool WaveViewModel::fail(const QString& message) {
    // Both texts are saved first because initStart empties the displays; a good text such as
    // "Stereo" is not put back.
    const QString channels = displays_.channels;
    const QString bits = displays_.bits;
    initStart();
    // The display that found the fault keeps saying so.
    if (channels.startsWith(QStringLiteral("Error")))
        displays_.channels = channels;
    if (bits.startsWith(QStringLiteral("Error")))
        displays_.bits = bits;
    failureMessage_ = message;
    qCWarning(lcSpeech) << "the waveform view cannot show" << path_;
    return false;
}

bool WaveViewModel::loadFileData(const QString& path) {
    path_ = path;
    initStart();
    displays_.caption = QStringLiteral("Waveform View - (") + path + u')';
    displays_.file = QStringLiteral("File: ") + path;
    const QString nativePath = platform::resolvePath(path);
    const QFileInfo info(nativePath);
    if (nativePath.isEmpty() || !info.isFile())
        return fail(LoadFailedMessage);
    displays_.size = QStringLiteral("Size: %1 Bytes").arg(info.size());
    displays_.lastModified = QStringLiteral("Last modified: ") +
                             info.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    viewStart_ = 0;
    viewFirstSample_ = 0;

    // The chunk list is walked: a "data" inside another chunk is never taken for the samples,
    // and a data chunk further in than the old byte scan looked is still found.
    const std::optional<platform::WavLayout> layout = platform::readWavLayout(nativePath);
    if (!layout)
        return fail(LoadFailedMessage);
    format_ = layout->format;
    if (format_.channels == 2) {
        displays_.channels = QStringLiteral("Stereo");
    } else if (format_.channels == 1) {
        displays_.channels = QStringLiteral("Mono");
    } else {
        displays_.channels = QStringLiteral("Error!");
        return fail(LoadFailedMessage);
    }
    displays_.frequency = QString::number(format_.sampleRate);
    if (format_.bitsPerSample != 8 && format_.bitsPerSample != 16) {
        displays_.bits = QStringLiteral("Error");
        return fail(LoadFailedMessage);
    }
    displays_.bits = QStringLiteral("%1 bits").arg(format_.bitsPerSample);
    // The sample count divides by the block alignment and the duration by the rate.
    if (format_.blockAlign == 0 || format_.sampleRate == 0)
        return fail(LoadFailedMessage);

    dataLength_ = layout->dataLength;
    // Rounded to the nearest frame, halves upwards: 10 bytes in blocks of 4 count as 3 frames. The
    // last frame may therefore be incomplete in the file, which graphWaver allows for.
    totalSamples_ = std::llround(static_cast<double>(dataLength_) / format_.blockAlign);
    viewSamples_ = totalSamples_;
    totalDuration_ = static_cast<double>(totalSamples_) / format_.sampleRate;
    displays_.samples = QString::number(totalSamples_);
    displays_.length =
        QStringLiteral("Length: ") + secondsText(std::floor(totalDuration_ * 1000 + 0.5) / 1000) + " seconds";
    viewDuration_ = totalDuration_;
    // Until something is selected the play range is the whole sound, although tableShown_ is still
    // false.
    selectionEnd_ = wholeMs(totalDuration_ * 1000);
    // Needs path_ and format_ already set: the file is opened by the one, and the heights and the
    // number of channels follow from the other.
    graphWaver(0, totalSamples_);
    // graphWaver reports a file it cannot read only by leaving no points. A sound of 0 samples has
    // none either, but counts as loaded.
    if (plot_.x.empty() && totalSamples_ > 0)
        return fail(LoadFailedMessage);
    loaded_ = true;
    return true;
}

// Louder positive samples give smaller y, as y grows downwards. Stereo graphs are half as high, so
// their divisor is about double: a 16-bit value of 1700 in a mono sound gives 1220 - 100 = 1120.
// Nothing is clamped to the inner height.
int WaveViewModel::heightOf(int value) const {
    const int mid = plot_.innerHeight / 2;
    if (format_.bitsPerSample == 16)
        return mid - value / (stereo() ? 35 : 17);
    const int centred = value / 256;  // the unsigned byte less 128
    return mid - (stereo() ? 7 : 15) * centred;
}

void WaveViewModel::graphWaver(qint64 first, qint64 count) {
    plot_ = {};
    plot_.stereo = stereo();
    // Set before any point is added, because heightOf takes the centre line from it.
    plot_.innerHeight = (stereo() ? StereoGraphHeight : MonoGraphHeight) - 2 * Border;
    if (count <= 0)
        return;
    const bool columns = count > InnerWidth;
    const std::optional<PcmView> pcm =
        PcmView::open(path_, nullptr, columns ? PcmView::Access::Seeking : PcmView::Access::Runs);
    if (!pcm) {
        qCWarning(lcSpeech) << "the samples of" << path_ << "cannot be read";
        return;
    }
    const int channels = pcm->channels();
    // `at` is the index of the frame's first value in `frame`: a multiple of the channel count in
    // a long run, 0 for a frame read alone. x and left grow together, and right with them in
    // stereo, so one index fits them all when the plot is painted.
    const auto add = [this, channels](int x, const std::vector<qint16>& frame, size_t at) {
        // A frame the file does not hold (its data was cut short) is drawn as silence.
        const bool held = frame.size() >= at + static_cast<size_t>(channels);
        plot_.x.push_back(x);
        plot_.left.push_back(heightOf(held ? frame[at] : 0));
        if (plot_.stereo)
            plot_.right.push_back(heightOf(held ? frame[at + 1] : 0));
    };
    if (!columns) {
        const std::vector<qint16> frames = pcm->readFrames(first, count);
        plot_.framesRead = static_cast<qint64>(frames.size()) / channels;
        for (qint64 i = 0; i < count; ++i) {
            // Spaces the samples evenly from the left edge: 4 samples fall at 0, 2500, 5000 and
            // 7500, so the last one stops short of the right edge.
            const int x = static_cast<int>(std::llround(static_cast<double>(i) * InnerWidth / count));
            add(x, frames, static_cast<size_t>(i * channels));
        }
        return;
    }
    // Each column reads its one frame by seeking to it: the drawing never reads more frames
    // than it has columns, however long the sound.
    plot_.x.reserve(Columns + 1);
    add(0, pcm->readFrames(first, 1), 0);
    for (int i = 1; i <= Columns; ++i) {
        // With 20000 frames column i shows frame 2 * i, the last being 19998. The product is taken
        // in 64 bits, as a long sound would overflow an int.
        const qint64 frame = static_cast<qint64>(i) * count / InnerWidth;
        add(i, pcm->readFrames(first + frame, 1), 0);
    }
    plot_.framesRead = Columns + 1;
}

void WaveViewModel::redrawWhole() {
    graphWaver(0, totalSamples_);
}

qint64 WaveViewModel::timeAt(int x) const {
    // viewStart_ is in ms but viewDuration_ in seconds, hence the 1000: in a view of 2 s starting
    // at 500 ms, x = 5000 is 1500 ms.
    return std::llround(viewStart_ + x * viewDuration_ * 1000 / InnerWidth);
}

qint64 WaveViewModel::sampleAt(int x) const {
    // The factor is one less than the sample count so that x = 0 is the view's first sample and x
    // = 10000 its last, not the one after it.
    return viewFirstSample_ + static_cast<qint64>(x) * (viewSamples_ - 1) / InnerWidth;
}

// A press alone selects from x to the end of the view, though the highlight has no width yet;
// leftDrag then moves the end. tableShown_ stays set until initStart, even through cancel and
// restore.
void WaveViewModel::leftPress(int x) {
    if (!loaded_ || playing_)
        return;
    highlightShown_ = true;
    highlightLeft_ = x;
    highlightWidth_ = 0;
    selectionStart_ = timeAt(x);
    selectionEnd_ = wholeMs(viewStart_ + viewDuration_ * 1000);
    firstSample_ = sampleAt(x);
    lastSample_ = viewFirstSample_ + viewSamples_ - 1;
    tableShown_ = true;
    dragging_ = true;
}

void WaveViewModel::leftDrag(int x) {
    if (!loaded_ || playing_ || !dragging_ || !highlightShown_)
        return;
    // Only points right of the press and inside the graph count. After a press at 2000 and a drag
    // to 2600, moving back to 1900 keeps the width of 600.
    if (x > highlightLeft_ && x <= InnerWidth) {
        highlightWidth_ = x - highlightLeft_;
        selectionEnd_ = timeAt(x);
        lastSample_ = sampleAt(x);
    }
}

void WaveViewModel::rightPress(int x) {
    edge_ = HighlightEdge::None;
    if (!loaded_ || playing_ || !highlightShown_)
        return;
    const int left = highlightLeft_;
    const int right = highlightLeft_ + highlightWidth_;
    // Outside the highlight an edge can be taken from less than 50 twips away, but only if the
    // highlight is at least 40 wide.
    if (x < left || x > right) {
        if (highlightWidth_ < 40)
            return;
        if (x < left && left - x < 50)
            edge_ = HighlightEdge::Left;
        else if (x > right && x - right < 50)
            edge_ = HighlightEdge::Right;
    } else if (highlightWidth_ < 100) {
        // In a narrow highlight the left third takes the left edge and the rest the right one:
        // with a width of 90, 29 twips in gives 87 < 90, so left, and 30 gives right.
        edge_ = 3 * (x - left) < highlightWidth_ ? HighlightEdge::Left : HighlightEdge::Right;
    } else if (x - left < 50) {
        edge_ = HighlightEdge::Left;
    } else if (right - x < 100) {
        // In a wider highlight a press between the two zones takes no edge, and rightDrag then
        // does nothing.
        edge_ = HighlightEdge::Right;
    }
}

void WaveViewModel::rightDrag(int x) {
    if (!loaded_ || playing_)
        return;
    const int right = highlightLeft_ + highlightWidth_;
    // The opposite edge stays fixed. A point that would bring the edges closer than 50 twips, or
    // leave the graph, is ignored rather than clamped, so the edge keeps its last valid place.
    if (edge_ == HighlightEdge::Left && x >= 0 && x <= right - 50) {
        highlightLeft_ = x;
        highlightWidth_ = right - x;
        selectionStart_ = timeAt(x);
        firstSample_ = sampleAt(x);
    } else if (edge_ == HighlightEdge::Right && x > highlightLeft_ + 50 && x <= InnerWidth) {
        highlightWidth_ = x - highlightLeft_;
        selectionEnd_ = timeAt(x);
        lastSample_ = sampleAt(x);
    }
}

void WaveViewModel::release() {
    edge_ = HighlightEdge::None;
    dragging_ = false;
}

void WaveViewModel::cancel() {
    if (!loaded_ || playing_)
        return;
    highlightShown_ = false;
    highlightWidth_ = 0;
    selectionStart_ = std::llround(viewStart_);
    selectionEnd_ = wholeMs(viewStart_ + viewDuration_ * 1000);
    firstSample_ = viewFirstSample_;
    lastSample_ = viewFirstSample_ + viewSamples_ - 1;
}

QString WaveViewModel::zoom() {
    if (!loaded_ || playing_)
        return {};
    if (!tableShown_)
        return QStringLiteral("No Zoom Selection Made");
    highlightShown_ = false;
    highlightWidth_ = 0;
    const qint64 frames = sampleCount() + 1;
    graphWaver(firstSample_, frames);
    // From here on timeAt and sampleAt work on the zoomed stretch. The selection's times and
    // samples are left alone, so preparePlay still plays the same range.
    viewStart_ = static_cast<double>(selectionStart_);
    viewFirstSample_ = firstSample_;
    viewSamples_ = frames;
    viewDuration_ = static_cast<double>(viewSamples_) / format_.sampleRate;
    return {};
}

void WaveViewModel::restore() {
    if (!loaded_ || playing_ || !tableShown_)
        return;
    viewStart_ = 0;
    viewFirstSample_ = 0;
    viewSamples_ = totalSamples_;
    viewDuration_ = totalDuration_;
    loop_ = false;
    highlightShown_ = false;
    highlightWidth_ = 0;
    redrawWhole();
    selectionEnd_ = wholeMs(totalDuration_ * 1000);
    // Comes last because cancel derives the selection from the range restored above.
    cancel();
}

void WaveViewModel::selectStretch(qint64 startMs, qint64 endMs) {
    if (!loaded_ || playing_ || viewDuration_ <= 0)
        return;
    // Clamping keeps a time outside the drawn range on the nearest edge of the graph. The check
    // for a duration above 0 keeps the division valid.
    const auto xAt = [this](qint64 ms) {
        const double x = (static_cast<double>(ms) - viewStart_) * InnerWidth / (viewDuration_ * 1000);
        return static_cast<int>(std::clamp(std::llround(x), 0LL, static_cast<long long>(InnerWidth)));
    };
    const int from = xAt(startMs);
    const int to = xAt(endMs);
    // When both ends fall on one twip the drag is ignored and the press leaves the selection
    // running to the end of the view, which the lines below correct. In a view of 60 s a twip is 6
    // ms, so 100 to 102 ms gives 17 for both.
    leftPress(from);
    leftDrag(to);
    release();
    // The times are the ones asked for, not those of the nearest twip; a stretch too short to
    // reach the next twip is its first sample alone.
    selectionStart_ = startMs;
    selectionEnd_ = endMs;
    if (to <= from)
        lastSample_ = firstSample_;
}

PlayPreparation WaveViewModel::preparePlay(qint64 deviceLengthMs) {
    PlayPreparation play;
    play.fromMs = selectionStart_;
    // The end changes only when the selection runs past the device's length: a length of 1990 ms
    // and an end at 2000 give 1989.
    play.toMs = deviceLengthMs < selectionEnd_ ? deviceLengthMs - 1 : selectionEnd_;
    // Twips per ms, kept for cursorAt, which needs this call first. A view of 2 s gives 5, so a
    // selection starting 200 ms into it puts the cursor at 1000.
    scale_ = viewDuration_ > 0 ? InnerWidth / (viewDuration_ * 1000) : 0;
    cursorPosition_ = static_cast<int>(std::floor((selectionStart_ - viewStart_) * scale_));
    play.cursorX = cursorPosition_;
    if (selectionEnd_ - selectionStart_ > 500)
        play.cursor =
            highlightShown_ && highlightWidth_ > 100 ? CursorShown::Highlights : CursorShown::Graphs;
    // Blocks selecting, zooming and analysis until setPlaying(false) or initStart.
    playing_ = true;
    return play;
}

int WaveViewModel::cursorAt(qint64 positionMs) const {
    return static_cast<int>(std::floor((positionMs - viewStart_) * scale_));
}

int WaveViewModel::samplesSelected() const {
    if (!tableShown_)
        return 0;
    int value = 32;
    // The comparison is strict, so a power of two gives the one below it: 100 samples give 64, but
    // 64 give 32.
    while (value < 32768 && 2LL * value < sampleCount())
        value *= 2;
    return value;
}

std::optional<std::vector<int>> WaveViewModel::analyzeSamples(int channel, QString* message) const {
    const int n = samplesSelected();
    if (!loaded_ || playing_ || n == 0) {
        if (message)
            *message = QStringLiteral("make a selection before Analyzing!");
        return std::nullopt;
    }
    std::vector<int> samples;
    const std::optional<PcmView> pcm = PcmView::open(path_);
    // An empty list, unlike nullopt, means the selection was fine but the file could not be
    // opened; `message` is not set.
    if (!pcm)
        return samples;
    // n is at least 32, so for a shorter selection this asks for frames beyond its end.
    const std::vector<qint16> frames = pcm->readFrames(firstSample_, n);
    const int channels = pcm->channels();
    // The values of a stereo frame lie side by side, so the right channel starts at 1 and the loop
    // steps by 2. A mono sound gives its only channel whichever one is asked for.
    const size_t at = channels == 2 && channel == 1 ? 1 : 0;
    for (size_t i = at; i < frames.size(); i += static_cast<size_t>(channels))
        samples.push_back(format_.bitsPerSample == 8 ? frames[i] / 256 : frames[i]);
    return samples;
}

}  // namespace speech

/*
 * Measures what a recording holds of a sound by working directly on 16-bit mono samples. Each
 * measurement loads its wave files through the same reader, which yields no samples and leaves the
 * rate untouched when a file does not fit, so callers start the rate at 0 and test it. The
 * comparison of two files first finds where the sound begins in the recording, then judges length,
 * early noise and gaps relative to that place.
 */
#include "support/heardsound.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/media/wavformat.h"

namespace testsupport {

namespace {

constexpr int PieceMs = 20;
constexpr int StartMs = 60;
// How far after the recording's first loud sample the sound's start is looked for.
constexpr int StartSearchMs = 1500;

// Widened to int before abs, so -32768 counts as 32768. The result is at least 1, which lets
// callers divide by it even for silence or no samples.
int peakOf(const std::vector<qint16>& sound) {
    int peak = 0;
    for (qint16 sample : sound)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return std::max(1, peak);
}

bool isLoud(qint16 sample, int level) {
    return std::abs(static_cast<int>(sample)) >= level;
}

// Whether the 20 ms pieces of `samples` from `start` on are loud, to the end.
std::vector<bool> loudPieces(const std::vector<qint16>& samples, size_t start, size_t end, size_t piece,
                             int level) {
    std::vector<bool> pieces;
    // The last piece is cut at the end, so it may be shorter than the others.
    for (size_t at = start; at < end; at += piece)
        pieces.push_back(std::any_of(samples.begin() + static_cast<std::ptrdiff_t>(at),
                                     samples.begin() + static_cast<std::ptrdiff_t>(std::min(at + piece, end)),
                                     [&](qint16 s) { return isLoud(s, level); }));
    return pieces;
}

// Normalised correlation: 1 for the same shape at any volume, -1 for the same shape inverted, 0
// when either stretch is all zeros. Both stretches must lie wholly within their vectors, as
// nothing is checked here.
double likeness(const std::vector<qint16>& a, size_t aStart, const std::vector<qint16>& b, size_t bStart,
                size_t length) {
    double products = 0;
    double aEnergy = 0;
    double bEnergy = 0;
    for (size_t i = 0; i < length; ++i) {
        const double x = a[aStart + i];
        const double y = b[bStart + i];
        products += x * y;
        aEnergy += x * x;
        bEnergy += y * y;
    }
    return aEnergy > 0 && bEnergy > 0 ? products / std::sqrt(aEnergy * bEnergy) : 0;
}

}  // namespace

std::vector<qint16> monoSamples(const QString& wavePath, int* rate) {
    const auto layout = platform::readWavLayout(wavePath);
    QFile file(wavePath);
    if (!layout || layout->format.bitsPerSample != 16 || layout->format.channels != 1 ||
        !file.open(QIODevice::ReadOnly) || !file.seek(layout->dataOffset))
        return {};
    const QByteArray bytes = file.read(layout->dataLength);
    // Two bytes make a sample; an odd byte at the end is dropped.
    std::vector<qint16> samples(static_cast<size_t>(bytes.size() / 2));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    *rate = static_cast<int>(layout->format.sampleRate);
    return samples;
}

// Forces one channel and 16-bit PCM because monoSamples() accepts nothing else.
bool decodeFilmSound(const QString& filmPath, const QString& wavePath, int sampleRate) {
    QProcess ffmpeg;
    ffmpeg.start(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), filmPath, QStringLiteral("-ac"),
         QStringLiteral("1"), QStringLiteral("-ar"), QString::number(sampleRate), QStringLiteral("-c:a"),
         QStringLiteral("pcm_s16le"), QStringLiteral("-y"), wavePath});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

SoundHeard soundHeardIn(const QString& soundWav, const QString& recordingWav) {
    SoundHeard heard;
    int rate = 0;
    int recordingRate = 0;
    const std::vector<qint16> sound = monoSamples(soundWav, &rate);
    const std::vector<qint16> recording = monoSamples(recordingWav, &recordingRate);
    const int peak = peakOf(sound);
    // A peak of 8000 gives a level of 1000. The lower bound of 1 keeps zero samples from counting
    // as loud in a very faint sound.
    const int level = std::max(1, peak / 8);
    const auto loud = [level](qint16 s) { return isLoud(s, level); };
    const auto soundFirst = std::find_if(sound.begin(), sound.end(), loud);
    const auto heardFirst = std::find_if(recording.begin(), recording.end(), loud);
    // The early returns hand back the struct's defaults, which are the worst values for the match,
    // the pieces off and the noise before, so a failed comparison cannot pass for a good one.
    if (rate == 0 || rate != recordingRate || soundFirst == sound.end() || heardFirst == recording.end())
        return heard;
    const size_t soundStart = static_cast<size_t>(soundFirst - sound.begin());
    // The backward search counts the quiet samples at the tail, so this is one past the last loud
    // sample.
    const size_t soundEnd =
        sound.size() - static_cast<size_t>(std::find_if(sound.rbegin(), sound.rend(), loud) - sound.rbegin());
    const size_t heardEnd =
        recording.size() -
        static_cast<size_t>(std::find_if(recording.rbegin(), recording.rend(), loud) - recording.rbegin());
    const size_t startLength = static_cast<size_t>(rate) * StartMs / 1000;
    if (soundStart + startLength > sound.size())
        return heard;
    // Where the sound's first 60 ms are most alike in the recording.
    size_t start = 0;
    const size_t searchFrom = static_cast<size_t>(heardFirst - recording.begin());
    // At 44100 Hz this allows 66150 offsets after the first loud sample, fewer when the recording
    // is short, so that a full 2646-sample start can still be read at each offset.
    const size_t searchTo = std::min(searchFrom + static_cast<size_t>(rate) * StartSearchMs / 1000,
                                     recording.size() > startLength ? recording.size() - startLength : 0);
    for (size_t at = searchFrom > 0 ? searchFrom - 1 : 0; at < searchTo; ++at) {
        const double alike = likeness(sound, soundStart, recording, at, startLength);
        // Strictly greater, so the earliest of equally good places wins.
        if (alike > heard.matchAtStart) {
            heard.matchAtStart = alike;
            start = at;
        }
    }
    if (heard.matchAtStart <= 0 || heardEnd <= start)
        return heard;
    // Widened to 64 bits before multiplying by 1000, which would overflow an int after some 49
    // seconds at 44100 Hz.
    heard.soundMs = static_cast<qint64>(soundEnd - soundStart) * 1000 / rate;
    heard.heardMs = static_cast<qint64>(heardEnd - start) * 1000 / rate;
    const size_t piece = static_cast<size_t>(rate) * PieceMs / 1000;
    const auto audible = [&](qint16 s) { return isLoud(s, std::max(1, peak / 64)); };
    // How long the sound is already audible before it becomes loud. It cannot be negative, since
    // the audible level is never above the loud one. Without it, a soft fade-in would be taken for
    // noise before the start.
    const size_t leadIn =
        soundStart - static_cast<size_t>(std::find_if(sound.begin(), sound.end(), audible) - sound.begin());
    // Steps back from the match by the fade-in and one forgiven piece. With a match at 10000, a
    // lead-in of 500 and pieces of 882 samples, noise is looked for in the first 8618 samples.
    const auto heardFrom =
        recording.begin() + static_cast<std::ptrdiff_t>(start > leadIn + piece ? start - leadIn - piece : 0);
    heard.heardBefore = 0;
    for (auto at = recording.begin(); at != heardFrom; ++at)
        heard.heardBefore = std::max(heard.heardBefore, std::abs(static_cast<double>(*at)) / peak);
    // Both lists begin at the matched start and use the same piece length and level, so equal
    // indexes mean equal times.
    const std::vector<bool> soundPieces = loudPieces(sound, soundStart, soundEnd, piece, level);
    const std::vector<bool> heardPieces = loudPieces(
        recording, start, std::min(recording.size(), start + (soundEnd - soundStart)), piece, level);
    // Pieces past the recording's end match neither loud nor quiet. If the sound has 50 pieces and
    // the recording only 40, pieces 41 to 49 have no neighbour to match and piecesOff is at least
    // 0.18.
    const auto heardNear = [&](size_t i, bool loudThere) {
        for (size_t j = i > 0 ? i - 1 : 0; j <= i + 1 && j < heardPieces.size(); ++j)
            if (heardPieces[j] == loudThere)
                return true;
        return false;
    };
    size_t off = 0;
    for (size_t i = 0; i < soundPieces.size(); ++i)
        off += heardNear(i, soundPieces[i]) ? 0 : 1;
    heard.piecesOff =
        soundPieces.empty() ? 1 : static_cast<double>(off) / static_cast<double>(soundPieces.size());
    return heard;
}

Heard heardIn(const QString& wavePath, int reference) {
    int rate = 0;
    const std::vector<qint16> samples = monoSamples(wavePath, &rate);
    std::optional<size_t> first;
    size_t last = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Doubling the sample avoids rounding half the reference down: for 1001 a sample needs
        // 501, not 500.
        if (2 * std::abs(static_cast<int>(samples[i])) >= reference) {
            first = first.value_or(i);
            last = i;
        }
    }
    Heard heard;
    if (!first || rate == 0)
        return heard;
    heard.spanMs = static_cast<qint64>(last - *first) * 1000 / rate;
    std::vector<int> piecePeaks;
    const size_t piece = static_cast<size_t>(rate / 20);
    for (size_t start = *first; start <= last; start += piece) {
        int peak = 0;
        for (size_t i = start; i < std::min(start + piece, last + 1); ++i)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        piecePeaks.push_back(peak);
    }
    // Only the middle element needs its sorted place. Peaks of 30000, 8000 and 8100 give 8100, so
    // a single click does not move the level; with an even count the upper middle is taken.
    std::nth_element(piecePeaks.begin(), piecePeaks.begin() + piecePeaks.size() / 2, piecePeaks.end());
    heard.level = piecePeaks[piecePeaks.size() / 2];
    return heard;
}

qint64 soundingMs(const QString& wavePath, int threshold) {
    constexpr int PieceMs = 10;
    int rate = 0;
    const std::vector<qint16> samples = monoSamples(wavePath, &rate);
    // Zero when the file could not be read, as the rate is then still 0; the loop below would
    // never advance with it.
    const size_t piece = static_cast<size_t>(rate * PieceMs / 1000);
    if (piece == 0)
        return 0;
    qint64 sounding = 0;
    // An incomplete piece at the end is left out.
    for (size_t start = 0; start + piece <= samples.size(); start += piece) {
        // Both extremes are needed, as a piece may reach the threshold only on its negative swing.
        const auto [low, high] =
            std::minmax_element(samples.begin() + static_cast<std::ptrdiff_t>(start),
                                samples.begin() + static_cast<std::ptrdiff_t>(start + piece));
        if (std::max(std::abs(int(*low)), std::abs(int(*high))) >= threshold)
            sounding += PieceMs;
    }
    return sounding;
}

}  // namespace testsupport

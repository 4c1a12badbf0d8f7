/*
 * Cuts a time range out of a wave file whose samples are taken to start at byte 44. The times
 * become byte offsets, the bytes between them are read into memory and, on request, stripped of
 * their quiet ends. The result is written behind the copied header, whose lengths are set last
 * because the trim decides them.
 */
#include "speech/audio/cutsoundfile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cmath>
#include <cstdlib>

#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"
#include "speech/audio/waveheader.h"
#include "speech/logging.h"

namespace speech {

namespace {

// Shorter sources are left alone.
constexpr qint64 MinSourceLength = 500;
// Loudness that counts as speech for the trim.
constexpr int LoudSample = 501;

// Works in double, so the product of time and rate cannot overflow 32 bits. For example, 7 ms at
// 22050 Hz and 16 bits is 308.7 + 44 = 352.7, which gives byte 353.
qint64 bytePosition(qint32 time, qint32 sampleRate, qint16 bitsPerSample) {
    // Rounded half to even, as the program's rounding did (the default rounding mode).
    const double bytes = static_cast<double>(time) * sampleRate / 1000.0 * bitsPerSample / 8.0 + 44.0;
    return static_cast<qint64>(std::nearbyint(bytes));
}

bool isLoud(qint16 sample) {
    return std::abs(static_cast<int>(sample)) >= LoudSample;  // -32768 too
}

qint16 sampleAt(const QByteArray& bytes, qint64 n) {
    return qFromLittleEndian<qint16>(bytes.constData() + 2 * n);
}

}  // namespace

ByteRange cutByteRange(qint32 sampleRate, qint16 bitsPerSample, qint32 startTime, qint32 endTime,
                       qint64 fileLength) {
    ByteRange range{WaveHeaderLength, fileLength};
    if (startTime >= 1 && endTime >= 1) {
        const qint64 first = bytePosition(startTime, sampleRate, bitsPerSample);
        // Byte 353 becomes 352. As 44 is itself a multiple of 4, the start stays on a 16-bit
        // sample boundary; an odd start would pair the wrong bytes.
        range.first = first - first % 4;
        range.end = bytePosition(endTime, sampleRate, bitsPerSample);
    }
    // The start is bounded first because it is the lower limit for the end: a range of 2000 to
    // 1000 ms collapses to empty. The qMax calls keep each upper limit from falling below its
    // lower one when the file is shorter than the header.
    range.first = qBound<qint64>(WaveHeaderLength, range.first, qMax(fileLength, WaveHeaderLength));
    range.end = qBound(range.first, range.end, qMax(fileLength, range.first));
    return range;
}

ByteRange loudPart(const QByteArray& range) {
    const qint64 samples = range.size() / 2;
    qint64 lead = 0;
    while (lead < samples && !isLoud(sampleAt(range, lead)))
        ++lead;
    if (lead == samples)
        return {};
    qint64 tail = samples - 1;
    // Needs no lower bound, since the loop above has already found a loud sample to stop at.
    while (!isLoud(sampleAt(range, tail)))
        --tail;
    // If the first loud sample is 5 and the last is 9, these become 4 and 8, and the bytes kept
    // are 8 to 18, end excluded.
    lead -= lead % 2;
    tail -= tail % 2;
    return {2 * lead, 2 * tail + 2};
}

bool cutSoundFile(const QString& srcFile, const QString& destFile, qint32 startTime, qint32 endTime,
                  bool trimWave) {
    const QString source = platform::resolvePath(srcFile);
    const QString dest = platform::resolvePath(destFile);
    QFile file(source);
    if (source.isEmpty() || !QFileInfo(source).isFile() || file.size() < MinSourceLength)
        return false;

    // Everything is read before the old destination goes, so a cut onto its own source
    // cannot lose it.
    QByteArray header;
    QByteArray kept;
    if (file.open(QIODevice::ReadOnly)) {
        header = file.read(WaveHeaderLength);
        const auto fields = parseWaveHeader(header);
        // With an unparsed header the rate and width are 0, so any time range maps to byte 44 at
        // both ends and is empty, while a cut without times still takes everything after the
        // header.
        const ByteRange range =
            cutByteRange(fields ? fields->sampleRate : 0, fields ? fields->bitsPerSample : 0, startTime,
                         endTime, file.size());
        if (file.seek(range.first))
            kept = file.read(range.length());
        // When nothing is loud enough the kept part becomes empty, and a file of just the header
        // is still written and counts as success.
        if (trimWave) {
            const ByteRange loud = loudPart(kept);
            kept = kept.mid(loud.first, loud.length());
        }
    }
    if (QFileInfo::exists(dest) && !QFile::remove(dest))
        qCWarning(lcSpeech) << "Cannot delete" << dest;
    // A source that could not be opened also ends here, after the old destination's removal was
    // tried, so false does not mean that the old file is still there.
    if (header.size() < WaveHeaderLength) {
        qCWarning(lcSpeech) << "Cannot read the header of" << source;
        return false;
    }
    setWaveHeaderLengths(header, static_cast<quint32>(kept.size()));
    QString error;
    if (!platform::saveFileAtomically(dest, header + kept, platform::FileAccess::Shared, &error)) {
        qCWarning(lcSpeech) << "Cannot write" << dest << ":" << error;
        return false;
    }
    return true;
}

}  // namespace speech

/*
 * Opens a wave file through a chain of checks and then serves its samples as raw bytes,
 * interleaved 16-bit values or mono. The checks in open come before any view is built, so later
 * code can divide by the sample rate and the frame size. Each reader builds on a simpler one:
 * readMono on readFrames, that on the byte array reader, and that on the one filling a caller's
 * buffer. Though const, they all move the single file position they share.
 */
#include "speech/audio/pcmview.h"

#include <QFile>

#include "platform/files/winpath.h"

namespace speech {

namespace {

std::optional<PcmView> refuse(PcmViewError why, PcmViewError* error) {
    if (error)
        *error = why;
    return std::nullopt;
}

// The first failing test names the reason, so compressed samples are reported as NotPcm whatever
// their width; None means the format is accepted.
PcmViewError formatProblem(const platform::WavFormat& format) {
    if (!format.isPcm())
        return PcmViewError::NotPcm;
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        return PcmViewError::UnsupportedBits;
    if (format.channels != 1 && format.channels != 2)
        return PcmViewError::UnsupportedChannels;
    if (format.sampleRate == 0)
        return PcmViewError::NoSampleRate;
    return PcmViewError::None;
}

}  // namespace

std::optional<PcmView> PcmView::open(const QString& path, PcmViewError* error, Access access) {
    const QString nativePath = platform::resolvePath(path);
    auto file = std::make_unique<QFile>(nativePath);
    const QIODevice::OpenMode mode =
        access == Access::Seeking ? QIODevice::ReadOnly | QIODevice::Unbuffered : QIODevice::ReadOnly;
    if (nativePath.isEmpty() || !QFileInfo(nativePath).isFile() || !file->open(mode))
        return refuse(PcmViewError::CannotOpen, error);
    const std::optional<platform::WavLayout> layout = platform::readWavLayout(*file);
    if (!layout)
        return refuse(PcmViewError::NotWave, error);
    if (const PcmViewError problem = formatProblem(layout->format); problem != PcmViewError::None)
        return refuse(problem, error);
    if (error)
        *error = PcmViewError::None;
    return PcmView(std::move(file), *layout);
}

PcmView::PcmView(std::unique_ptr<QFile> file, const platform::WavLayout& layout)
    : file_(std::move(file)), layout_(layout) {
}

// Defined here because the header just forward-declares QFile, and unique_ptr needs the complete
// type to delete it.
PcmView::PcmView(PcmView&&) noexcept = default;
PcmView& PcmView::operator=(PcmView&&) noexcept = default;
PcmView::~PcmView() = default;

// Both conversions round down, so a round trip can lose a millisecond: at 22050 Hz, 15 ms is frame
// 330, and frame 330 is 14 ms.
qint64 PcmView::frameAtMs(qint64 ms) const {
    return qBound<qint64>(0, ms * sampleRate() / 1000, frameCount());
}

qint64 PcmView::msAtFrame(qint64 frame) const {
    return frame * 1000 / sampleRate();
}

QByteArray PcmView::readFrameBytes(qint64 first, qint64 count) const {
    first = qBound<qint64>(0, first, frameCount());
    // Depends on the start being bounded already; a start at or past the end leaves a count of 0.
    count = qBound<qint64>(0, count, frameCount() - first);
    QByteArray bytes(count * frameBytes(), Qt::Uninitialized);
    // The buffer starts uninitialised, so it is cut to the bytes really read.
    bytes.truncate(readFrameBytes(first, count, bytes.data()));
    return bytes;
}

qint64 PcmView::readFrameBytes(qint64 first, qint64 count, char* into) const {
    first = qBound<qint64>(0, first, frameCount());
    count = qBound<qint64>(0, count, frameCount() - first);
    if (count == 0)
        return 0;
    // Runs read one after another need no seek (each costs a call into the system).
    const qint64 at = dataOffset() + first * frameBytes();
    if (file_->pos() != at && !file_->seek(at))
        return 0;
    const qint64 read = file_->read(into, count * frameBytes());
    // A short read is lowered to whole frames: 10 bytes of 4-byte frames count as 8. A failed read
    // counts as 0.
    return read < 0 ? 0 : read / frameBytes() * frameBytes();
}

std::vector<qint16> PcmView::readFrames(qint64 first, qint64 count) const {
    std::vector<qint16> samples;
    const QByteArray bytes = readFrameBytes(first, count);
    const qint64 values = bytes.size() / frameBytes() * channels();
    if (values == 0)
        return samples;  // nothing read: an empty array has no data to decode from
    samples.resize(static_cast<size_t>(values));
    const char* data = bytes.constData();
    if (bitsPerSample() == 16) {
        qFromLittleEndian<qint16>(data, values, samples.data());
    } else {
        // Maps byte 0 to -32768, 128 to 0 and 255 to 32512.
        for (qint64 i = 0; i < values; ++i)
            samples[static_cast<size_t>(i)] = static_cast<qint16>((static_cast<quint8>(data[i]) - 128) * 256);
    }
    return samples;
}

std::vector<qint16> PcmView::readMono(qint64 first, qint64 count) const {
    std::vector<qint16> samples = readFrames(first, count);
    if (channels() == 2) {
        const size_t frames = samples.size() / 2;
        // Averaging in place works because index i never passes 2 * i, so no sample is overwritten
        // before it is read. The sum is an int and cannot overflow; halves are dropped toward
        // zero.
        for (size_t i = 0; i < frames; ++i)
            samples[i] = static_cast<qint16>((samples[2 * i] + samples[2 * i + 1]) / 2);
        samples.resize(frames);
    }
    return samples;
}

}  // namespace speech

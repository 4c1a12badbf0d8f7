/*
 * Converts a sound by trying two readers in turn. convertToCanonicalWav() first opens the input as
 * a PCM wave, which writeFromPcm() then copies in blocks; an input that is no PCM wave goes to
 * writeFromMpeg(), and a PCM wave of an unsupported shape ends with its own code. Both routes use
 * the writer in the same order, open, write, commit, and leave before commit on a failure.
 */
#include "speech/audio/wavconversion.h"

#include <QFileInfo>
#include <QtEndian>

#include "platform/media/mpegaudiodecoder.h"
#include "platform/media/wavfilewriter.h"
#include "speech/audio/pcmview.h"
#include "speech/logging.h"

namespace speech {

namespace {

// Frames of a PCM wave file taken at a time.
constexpr qint64 FramesPerBlock = 32 * 1024;

using Status = platform::WavFileWriter::Status;

// The return after the switch serves a value outside the enumerators. With no default label,
// compilers can warn when a Status is added but not mapped.
ConverterCode codeOf(Status status) {
    switch (status) {
        case Status::Ok: return ConverterNoError;
        case Status::CannotOpen: return ConverterCannotOpenOutput;
        case Status::CannotWriteHeader: return ConverterCannotWriteHeader;
        case Status::CannotWrite: return ConverterCannotWrite;
    }
    return ConverterCannotWrite;
}

ConverterCode writeFailed(const platform::WavFileWriter& writer, Status status, const QString& output) {
    qCWarning(lcSpeech) << "Cannot write the converted sound" << output << ":" << writer.errorText();
    return codeOf(status);
}

ConverterCode writeFromPcm(const PcmView& pcm, const QString& input, const QString& output) {
    platform::WavFileWriter writer(output, platform::WavFormat::pcm(pcm.sampleRate(), 1, 16));
    if (const Status status = writer.open(); status != Status::Ok)
        return writeFailed(writer, status, output);
    // Blocks bound the memory used: 70000 frames are taken as 32768, 32768 and 4464.
    for (qint64 first = 0; first < pcm.frameCount(); first += FramesPerBlock) {
        const qint64 wanted = qMin(FramesPerBlock, pcm.frameCount() - first);
        std::vector<qint16> samples = pcm.readMono(first, wanted);
        // A short block means the samples could not all be read. It is reported with the input's
        // open code, and leaving before commit keeps an old output in place.
        if (static_cast<qint64>(samples.size()) != wanted) {
            qCWarning(lcSpeech) << "Cannot read the samples of" << input;
            return ConverterCannotOpenInput;
        }
        QByteArray bytes(static_cast<qsizetype>(samples.size() * 2), Qt::Uninitialized);
        // Fills the whole buffer, two bytes per sample, which is why it could be left
        // uninitialized above.
        qToLittleEndian<qint16>(samples.data(), static_cast<qsizetype>(samples.size()), bytes.data());
        if (const Status status = writer.write(bytes); status != Status::Ok)
            return writeFailed(writer, status, output);
    }
    if (const Status status = writer.commit(); status != Status::Ok)
        return writeFailed(writer, status, output);
    return ConverterNoError;
}

ConverterCode writeFromMpeg(const QString& input, const QString& output) {
    platform::MpegAudioDecoder decoder;
    if (!decoder.open(input)) {
        qCWarning(lcSpeech) << "Cannot decode" << input << ":" << decoder.errorText();
        // Only a file that cannot be opened counts as an input error. Whatever else the decoder
        // refuses, including a file that is neither wave nor MPEG, ends as invalid MPEG.
        return decoder.error() == platform::MpegDecodeError::CannotOpen ? ConverterCannotOpenInput
                                                                        : ConverterInvalidMpeg;
    }
    // The header declares mono 16-bit samples, and the decoder's output is written unchanged, so
    // the two must agree.
    platform::WavFileWriter writer(output, platform::WavFormat::pcm(decoder.sampleRate(), 1, 16));
    if (const Status status = writer.open(); status != Status::Ok)
        return writeFailed(writer, status, output);
    QByteArray samples;
    while (decoder.decode(samples)) {
        if (const Status status = writer.write(samples); status != Status::Ok)
            return writeFailed(writer, status, output);
    }
    // The loop ends both at the end of the sound and on a decoding error. Without this check a
    // sound cut short would be committed as if it were whole.
    if (decoder.error() != platform::MpegDecodeError::None) {
        qCWarning(lcSpeech) << "Cannot decode" << input << ":" << decoder.errorText();
        return ConverterInvalidMpeg;
    }
    if (const Status status = writer.commit(); status != Status::Ok)
        return writeFailed(writer, status, output);
    return ConverterNoError;
}

}  // namespace

ConverterCode convertToCanonicalWav(const QString& nativeInput, const QString& nativeOutput) {
    // Tested before the input is touched, so an unusable output is reported even when the input is
    // bad too.
    if (nativeOutput.isEmpty() || QFileInfo(nativeOutput).isDir()) {
        qCWarning(lcSpeech) << "Cannot write a converted sound to" << nativeOutput;
        return ConverterCannotOpenOutput;
    }
    PcmViewError why = PcmViewError::None;
    if (const std::optional<PcmView> pcm = PcmView::open(nativeInput, &why))
        return writeFromPcm(*pcm, nativeInput, nativeOutput);
    // An unsupported PCM wave stops here, so its real cause is reported instead of a decoder
    // error.
    switch (why) {
        case PcmViewError::CannotOpen: return ConverterCannotOpenInput;
        case PcmViewError::UnsupportedBits: return ConverterInvalidBits;
        case PcmViewError::UnsupportedChannels: return ConverterInvalidChannels;
        case PcmViewError::NoSampleRate: return ConverterInvalidSampleRate;
        case PcmViewError::None:
        case PcmViewError::NotWave:
        case PcmViewError::NotPcm: break;  // compressed: the MPEG decoder's turn
    }
    return writeFromMpeg(nativeInput, nativeOutput);
}

}  // namespace speech

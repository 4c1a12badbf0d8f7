/*
 * Pads a recording by rebuilding the whole file in memory. The chunk layout gives the offset of
 * the samples, silence goes in there and at the end, and setWaveLengths() corrects both lengths.
 * The atomic save is the last step, so a refusal before it leaves the file untouched.
 */
#include "speech/audio/silencepadding.h"

#include <QFile>
#include <cmath>

#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"
#include "platform/media/wavformat.h"
#include "speech/audio/waveheader.h"
#include "speech/logging.h"

namespace speech {

namespace {

// Zero bytes of one millisecond of silence: 44.1 kHz, 16-bit, mono.
constexpr double SilenceBytesPerMs = 88.2;
// Recordings of an utterance are small; a bigger file is not rewritten in memory.
constexpr qint64 MaxPaddedFileBytes = qint64(256) << 20;

}  // namespace

bool addSilentSoundFile(const QString& srcFile, qint32 silentTime) {
    const QString path = platform::resolvePath(srcFile);
    QFile file(path);
    if (path.isEmpty() || silentTime < 0 || !file.open(QIODevice::ReadOnly))
        return false;
    const auto layout = platform::readWavLayout(file);
    if (!layout) {
        qCWarning(lcSpeech) << "Not a wave file, left unpadded:" << path;
        return false;
    }
    // Rounded to a whole byte: 100 ms gives 8820 zero bytes for each side.
    const qint64 silenceBytes = static_cast<qint64>(std::nearbyint(silentTime * SilenceBytesPerMs));
    if (file.size() + 2 * silenceBytes > MaxPaddedFileBytes) {
        qCWarning(lcSpeech) << "Too big to pad:" << path;
        return false;
    }
    // Reading the layout moved the file position, so it goes back to the start before the whole
    // file is taken.
    if (!file.seek(0))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();

    const qint64 dataStart = layout->dataOffset;
    const QByteArray silence(silenceBytes, '\0');
    QByteArray padded = bytes.left(dataStart) + silence + bytes.mid(dataStart) + silence;
    // The data length covers both silences: 1000 sample bytes with 8820 on each side give 18640.
    setWaveLengths(padded, dataStart, static_cast<quint32>(padded.size() - dataStart));

    QString error;
    if (!platform::saveFileAtomically(path, padded, platform::FileAccess::Shared, &error)) {
        qCWarning(lcSpeech) << "Cannot pad" << path << ":" << error;
        return false;
    }
    return true;
}

}  // namespace speech

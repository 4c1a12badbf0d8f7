#pragma once
#include <QByteArray>
#include <QList>

#include "platform/media/wavformat.h"

namespace testsupport {

// One RIFF chunk: its id, its length (the body's, or `declaredLength` when one is given) and
// its body, with the pad byte that keeps an odd-sized body word-aligned.
QByteArray riffChunk(const QByteArray& id, const QByteArray& body, qint64 declaredLength = -1);

// A RIFF WAVE file of these chunks, in this order.
QByteArray riffWave(const QByteArray& chunks);

// The body of a "fmt " chunk with these fields, followed by `extraBytes` zero bytes (the
// recogniser's files have an 18-byte format chunk).
QByteArray formatChunkBody(const platform::WavFormat& format, int extraBytes = 0);

// A wave file of a "fmt " chunk with this format and a "data" chunk of these bytes.
QByteArray formatAndDataWave(const platform::WavFormat& format, const QByteArray& data);

// A PCM wave file (canonical 44-byte header) of 16-bit mono samples.
QByteArray pcm16Wav(const QList<qint16>& samples, quint32 sampleRate = 44100);

// A PCM wave file of `ms` milliseconds of a 440 Hz tone in `format` (8 or 16 bits).
QByteArray toneWav(const platform::WavFormat& format, int ms);

}  // namespace testsupport

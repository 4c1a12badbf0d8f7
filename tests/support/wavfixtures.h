#pragma once
#include <QByteArray>
#include <QList>

#include "platform/media/wavformat.h"

namespace testsupport {

// A PCM wave file (canonical 44-byte header) of 16-bit mono samples.
QByteArray pcm16Wav(const QList<qint16>& samples, quint32 sampleRate = 44100);

// A PCM wave file of `ms` milliseconds of a 440 Hz tone in `format` (8 or 16 bits).
QByteArray toneWav(const platform::WavFormat& format, int ms);

}  // namespace testsupport

#pragma once
#include <QByteArray>
#include <QString>

namespace speech {

// A byte range [first, end) of a wave file.
struct ByteRange {
    qint64 first = 0;
    qint64 end = 0;
    qint64 length() const { return end - first; }
};

// The bytes of the time range StartTime..EndTime (ms) of a file of `fileLength` bytes: from
// byte 44, t x rate / 1000 x bits / 8 bytes for a time t, rounded half to even, the start
// lowered to a multiple of 4. A start or end below 1 ms takes every sample. The range never
// reaches past the end of the file and is empty when it would run backwards.
ByteRange cutByteRange(qint32 sampleRate, qint16 bitsPerSample, qint32 startTime, qint32 endTime,
                       qint64 fileLength);

// The part of 16-bit samples that the silence trim keeps, in bytes from the start of `range`:
// from the first sample of magnitude 501 or more to the last one above 500, each lowered to
// an even sample number. Empty when no sample is that loud.
ByteRange loudPart(const QByteArray& range);

// `CutSoundFile`: copies the time range of `srcFile` into a new `destFile` behind the source's
// own 44-byte header with its two lengths set, dropping the quiet start and end with
// `trimWave`. A source of 499 bytes or less (or none) leaves everything alone. False when
// nothing was written.
bool cutSoundFile(const QString& srcFile, const QString& destFile, qint32 startTime, qint32 endTime,
                  bool trimWave);

}  // namespace speech

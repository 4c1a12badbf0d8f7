#pragma once
#include <QByteArray>
#include <QString>

#include "coursedata/pageobjects/pageobject.h"
#include "support/wavfixtures.h"

// Small course files for the workbench's tools: page objects and wave files (pictures come
// from CoursedataFixture::jpegBytes).
namespace workbenchfixtures {

inline coursedata::PageObject soundObject(const QString& text) {
    coursedata::PageObject o;
    o.fileType = 1;
    o.type = static_cast<quint8>(coursedata::PageObjectType::Sound);
    o.text = text;
    return o;
}

// A dialogue line of a page sound: type 12 with Associate 14.
inline coursedata::PageObject scriptLine(const QString& sound, const QString& from, const QString& to,
                                         const QString& text, qint16 associate = 14) {
    coursedata::PageObject o;
    o.fileType = 1;
    o.type = static_cast<quint8>(coursedata::PageObjectType::SoundHL);
    o.associate = associate;
    o.picID = sound;
    o.picDown = from;
    o.picMove = to;
    o.text = text;
    return o;
}

inline coursedata::PageObject boxObject(qint32 left, qint32 top, qint32 right, qint32 bottom,
                                        qint16 fontSize) {
    coursedata::PageObject o;
    o.fileType = 1;
    o.type = static_cast<quint8>(coursedata::PageObjectType::Box);
    o.left = left;
    o.top = top;
    o.right = right;
    o.bottom = bottom;
    o.font.fontSize = fontSize;
    o.text = QString();
    return o;
}

// A RIFF WAVE file: a "fmt " chunk of the format tag and average bytes per second, an optional
// "LIST" chunk of odd length before the data (so the reader must skip chunks and their padding),
// and `dataBytes` bytes of sound.
inline QByteArray waveFile(quint16 formatTag, qint32 bytesPerSecond, qint32 dataBytes,
                           bool listChunk = false) {
    platform::WavFormat format = platform::WavFormat::pcm(static_cast<quint32>(bytesPerSecond / 2), 1, 16);
    format.formatTag = formatTag;
    format.bytesPerSecond = static_cast<quint32>(bytesPerSecond);
    using testsupport::riffChunk;
    return testsupport::riffWave(riffChunk("fmt ", testsupport::formatChunkBody(format)) +
                                 (listChunk ? riffChunk("LIST", "abc") : QByteArray()) +
                                 riffChunk("data", QByteArray(dataBytes, '\x20')));
}

}  // namespace workbenchfixtures

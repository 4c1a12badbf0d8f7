#pragma once
#include <QByteArray>
#include <QString>

// The course data's files that windows look up by fixed names rather than through a page: the
// recording templates in "123.tzh/Wav" (the Record tool's "STU0L0R000.WAV", the sentence
// window's "Sample44k.wav" and the word comparison's "sample22K8.wav": empty PCM sounds whose
// format the recordings take) and the movie game's mouse pointer "hand1.Cur" in "123.tzh/CUR".
namespace democourse {

// Writes them under `courseRoot`; empty when they were written, else what went wrong.
QString writeSharedFiles(const QString& courseRoot);

// The pointing hand as a cursor file: an icon file whose type says cursor and whose entry
// holds the hot spot (the tip of the finger).
QByteArray handCursorFile();

}  // namespace democourse

#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

namespace testsupport {

// A sentence spoken by espeak-ng (`espeak-ng -v <voice> -s <speed> -w`), resampled to the
// microphone's 44.1 kHz mono, with half a second of silence before and a second after. Empty
// when espeak-ng is not installed.
std::vector<qint16> spokenSentence(const QString& text, const QString& voice = QStringLiteral("en-us"),
                                   int wordsPerMinute = 160);
// The file espeak-ng wrote for the same sentence, at its own rate; empty when it could not.
QString spokenSentenceFile(const QString& text, const QString& folder,
                           const QString& voice = QStringLiteral("en-us"), int wordsPerMinute = 160);

// Two seconds of white noise and of silence at 44.1 kHz.
std::vector<qint16> whiteNoise();
std::vector<qint16> silence();

}  // namespace testsupport

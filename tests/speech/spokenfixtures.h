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

// The folder of pocketsphinx-testdata's recordings of people (with a slash at the end).
QString recordingsFolder();
// A recording of a sentence: a wave file, or raw 16 kHz mono samples (little-endian), at the
// microphone's 44.1 kHz with the silence spokenSentence puts around its sentence. Empty when it
// cannot be read.
std::vector<qint16> recordedSentence(const QString& path);

// Two seconds of white noise and of silence at 44.1 kHz.
std::vector<qint16> whiteNoise();
std::vector<qint16> silence();

// Sounds at 44.1 kHz that are no speech, each the same on every run: noise of a colour with
// the given spread of its samples, the hum of mains power (50 Hz and its harmonics), hand
// claps, and coughs in a row (`take` varies their voice).
enum class NoiseColour { White, Brown };
std::vector<qint16> noise(NoiseColour colour, double spread, double seconds, unsigned seed);
std::vector<qint16> mainsHum(double amplitude, double seconds);
std::vector<qint16> claps(int count);
std::vector<qint16> coughs(int count, unsigned take);

}  // namespace testsupport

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

// The synthesisers of Debian that speak English: espeak-ng, Flite (its voices kal, kal16, awb,
// rms and slt) and Festival (`text2wave`, with the voices of festvox-kallpc16k, festvox-kdlpc16k
// and festvox-us-slt-hts: kal_diphone, ked_diphone, cmu_us_slt_arctic_hts). Each sounds unlike
// the others, so that a rule chosen on one is tried on speech it was not chosen on.
enum class Synthesiser { EspeakNg, Flite, Festival };
const char* synthesiserName(Synthesiser synthesiser);
// A sentence spoken by `synthesiser` in `voice` at the microphone's 44.1 kHz with the silence
// spokenSentence puts around it; `wordsPerMinute` only for espeak-ng. Empty when the
// synthesiser or the voice is not installed.
std::vector<qint16> synthesizedSentence(Synthesiser synthesiser, const QString& text, const QString& voice,
                                        int wordsPerMinute = 160);

// The folder of alsa-utils' speaker-test recordings (a person saying "Front Left", "Rear
// Center" …, each a wave file named so, and "Noise.wav"), with a slash at the end.
QString speakerTestFolder();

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

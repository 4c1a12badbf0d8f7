#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

#include "speech/spokenfixtures.h"

namespace speechreject {

// Every threshold of the rejection rule is chosen on the tuning part alone; the held-out part,
// other voices and other people, shows whether the rule holds for speech it was never chosen on.
enum class Part { Tuning, HeldOut };
constexpr int PartCount = 2;
const char* partName(Part part);

// Who speaks: a synthesiser's voice (at a speed, for espeak-ng), a person, or the generated
// sounds in which nothing is said. Each belongs to one part as a whole.
struct Speaker {
    QString name;  // "flite rms", "espeak-ng en-us 130", "person: speaker test"
    Part part = Part::Tuning;
    bool person = false;
    bool sounds = false;
    testsupport::Synthesiser synthesiser = testsupport::Synthesiser::EspeakNg;
    QString voice;
    int wordsPerMinute = 0;
};
const std::vector<Speaker>& speakers();

// One utterance as the microphone would give it: 44.1 kHz mono, with silence around it.
struct Utterance {
    int speaker = 0;  // in speakers()
    QString said;     // the words said (empty: nothing said, or not known)
    QString label;    // the recording or the sound, for the failure list
    std::vector<qint16> samples;
};

// A role-play script: its lines, each of which is in turn the sentence the learner is to say.
struct Script {
    QString name;
    QStringList lines;
};

// The scripts: two dialogues spoken by the synthesisers, and the sentences of the recordings.
std::vector<Script> scripts();
// Sentences no script holds, spoken by the synthesisers: the other speech a learner may say.
QStringList otherSentences();

// Every line of the dialogues and the other sentences in every synthesiser's voice, `jobs`
// voices at a time; a voice whose synthesiser is not installed is left out and named on the
// error output.
std::vector<Utterance> synthesizedSpeech(int jobs);
// `texts` in every synthesiser's voice, the same way.
std::vector<Utterance> synthesized(const QStringList& texts, int jobs);
// The recordings of people: pocketsphinx-testdata's and alsa-utils' speaker test; empty when
// the packages are missing.
std::vector<Utterance> recordedSpeech();
// Noise, hum, silence, clicks and coughs, alternately of either part.
std::vector<Utterance> sounds();

// One word put in, left out or said instead, the rest the same and at least one word shared:
// "Front Left" for "Front Right", "Yes, you do." for "Yes, I do.".
bool oneWordApart(const QString& a, const QString& b);

}  // namespace speechreject

#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace speechreject {

// Where an utterance comes from; the table shows the shares of each apart.
enum class Source {
    Generated,  // espeak-ng speaking a sentence
    Recorded,   // a person reading a sentence (Debian's pocketsphinx-testdata)
    Sound,      // generated noise, silence or coughs: nothing said
};

// One utterance as the microphone would give it: 44.1 kHz mono, with silence around it.
struct Utterance {
    Source source = Source::Sound;
    QString said;   // the words said (empty: nothing said, or not known)
    QString label;  // the voice and speed, the recording or the sound, for the failure list
    int voice = -1;  // generated speech: its voice in voices()
    std::vector<qint16> samples;
};

// A role-play script: its lines, each of which is in turn the sentence the learner is to say.
struct Script {
    QString name;
    QStringList lines;
};

// The espeak-ng voices and speeds (words a minute) every sentence is spoken in.
struct Voice {
    const char* name;
    int wordsPerMinute;
};
const std::vector<Voice>& voices();

// The scripts: a dialogue spoken by espeak-ng, and the sentences of the recordings.
std::vector<Script> scripts();
// Sentences no script holds, spoken by espeak-ng: the other speech a learner may say.
QStringList otherSentences();

// Every sentence of the generated script and the other sentences in every voice; empty when
// espeak-ng is missing.
std::vector<Utterance> generatedSpeech();
// The recordings of pocketsphinx-testdata; empty when the package is missing.
std::vector<Utterance> recordedSpeech();
// Noise, hum, silence, clicks and coughs.
std::vector<Utterance> sounds();

}  // namespace speechreject

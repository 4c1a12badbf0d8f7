#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/speech/inputlevelmeter.h"

namespace platform {

// The end of one utterance: a recognition or a rejection.
struct DecodedUtterance {
    bool recognised = false;
    QString words;              // what the search heard, lower case (empty: nothing)
    int phraseIndex = 0;        // 1 … n: the grammar phrase whose words were heard; 0 for none
    std::vector<qint16> audio;  // the utterance as it came in, 44.1 kHz mono
    double coverage = 0;        // the phrase's words' frames over the loud frames heard
};

// One PocketSphinx decoder over the model of one folder, fed 44.1 kHz mono samples as they
// come: it resamples them to the model's 16 kHz, finds the utterances by the decoder's voice
// activity (ps_get_in_speech), reports the words heard so far during speech to a listener that
// takes them, and at the end of each utterance decides between a recognition and a rejection.
// Along the way it tells the input's level and what stands in the way of hearing
// (InputLevelMeter, and noise: an utterance in which the search found no word).
//
// Rejection, the same rule for every grammar however many phrases it holds: a grammar search always
// ends on its nearest path, so every grammar gets a garbage path beside its phrases
// (engines/garbagepath.h), any sequence of phones or nothing, which other speech, noise and coughs
// fit better than a phrase. The search ends on a phrase only when it fits better than the garbage
// path with its entry penalty (GarbageEntryProbability). The silence and noise fillers the search
// puts around and between words fit speech too, so a short phrase can still be found inside a
// longer sentence, the fillers taking the rest: a phrase counts only when its words take at least
// MinimumCoverage of the loud frames heard (engines/phrasecoverage.h). Both are judged on a pass
// over the whole utterance once it has ended, its spectrum normalised by a mean that has learnt
// from the utterance itself (while it comes, the mean knows only what came before, on a decoder's
// first utterance the model's default).
//
// While the utterance comes, the grammar is searched only for a listener that takes the words
// heard so far (and for dictation, which is decided there). Otherwise the utterance comes under
// a listening search of almost nothing: the library's front end (its voice activity, and the
// mean learning from the utterance) runs just as under the grammar, so the decisions are the
// same, and the pass at the end is the one search that scores every phone, the costly part.
// The search for the words heard so far costs about as much as that pass: the model scores,
// frame by frame, the sounds of every phone the search may enter next, and a grammar's phrases
// with the garbage path keep most phones within reach at every frame. Its scores cannot stand
// in for the pass at the end, whose input is normalised by another mean and dithered anew.
// Narrower beams for it saved less than a tenth of the work and left the words shown short of
// the phrase heard far more often.
//
// Both figures were chosen on the speech-recognition benchmark (bench/speechreject): espeak-ng
// speech in four voices at two speeds and people's recordings, each line of a script in turn
// the expected one, against the other lines, other sentences, noise, silence and coughs. The
// entry probability has a sharp edge: at 3e-5 a grammar of one sentence accepts 96% of the
// espeak-ng sentences said and all recorded ones; at 6e-5 it rejects 99% of everything else
// but accepts only 14% of the espeak-ng sentences, whose synthetic sound the model's words fit
// hardly better than its silence and noise (people's speech they fit well, and is accepted at
// both). At 3e-5 the garbage path alone rejects 76% of the other utterances heard against a
// grammar of one sentence; requiring a coverage of 0.8 brings that to 96%, keeping every
// recorded sentence said and 95% of the espeak-ng ones; from 0.9 on, recorded sentences said
// begin to fail.
//
// The decoder dithers its input (adds noise of the lowest bit): stretches of digital silence,
// as a muted input or synthetic speech gives them, otherwise upset its voice activity and its
// search (an utterance of the phrase then ended without any path through the grammar).
//
// A new decoder's voice activity knows no noise level yet and took its first second of input
// for speech, whatever it held: the first input is heard once in a pass no listener is told of,
// then heard for real (the first hypotheses come up to a second and a half later).
//
// When an utterance is rejected the listener hears an empty hypothesis first: the decoder
// withdraws any phrase it guessed during the utterance.
//
// The decoder's own log goes to the program's log (category "courseplayer.platform"), never
// to the terminal.
//
// PocketSphinx, with the BLAS and LAPACK libraries under it, is linked only into the speech
// engines' module (speechengines.h), loaded with the first decoder: this class is the
// interface the rest of the program sees, the module's decoder (engines/pocketsphinxdecoder.h)
// the one implementation.
class SpeechDecoder {
public:
    static constexpr double GarbageEntryProbability = 3e-5;
    static constexpr double MinimumCoverage = 0.8;
    static constexpr int ModelRate = 16000;
    static constexpr int InputRate = 44100;

    struct Listener {
        std::function<void()> speechStarted;
        // The words heard so far and the time heard since the utterance started, ms; empty
        // words: what was heard so far is no phrase of the grammar. Without this function the
        // decoder does not search the utterance as it comes, only once it has ended.
        std::function<void(const QString& words, qint64 heardMs)> hypothesis;
        std::function<void(const DecodedUtterance&)> utteranceEnded;
        // The input's level, 0 … 100, whenever a block of 100 ms differs from the one before.
        std::function<void(int level)> audioLevel;
        // Digital silence and clipping as they begin; noise just before the end of an
        // utterance in which no word was found.
        std::function<void(Interference)> interference;
    };

    // The decoder over `modelFolder` (the acoustic model in its "en-us" folder, the dictionary
    // "cmudict-en-us.dict"); nothing, with `error`, when the model cannot be loaded or the
    // speech engines' module does not load.
    static std::unique_ptr<SpeechDecoder> create(const QString& modelFolder, QString* error);
    SpeechDecoder() = default;
    virtual ~SpeechDecoder() = default;
    SpeechDecoder(const SpeechDecoder&) = delete;
    SpeechDecoder& operator=(const SpeechDecoder&) = delete;

    // Loads a JSGF grammar from a string; `phrases` holds each phrase's words as the grammar
    // says them (its phrase index is its position + 1). Words the dictionary lacks get a
    // pronunciation from espeak-ng. False with `error` (naming the word that cannot be
    // pronounced, or why the grammar did not load); no grammar is then active.
    virtual bool setGrammar(const QString& jsgf, const QStringList& phrases, QString* error) = 0;
    // Free dictation: the model's general language model as the search, from the next
    // utterance on. False with `error` when the language model cannot be loaded.
    virtual bool setFreeDictation(bool on, QString* error) = 0;

    virtual void setListener(Listener listener) = 0;

    // Feeds samples at 44.1 kHz; the listener hears of utterances as they start and end. A
    // listener may end the stream (finish) or drop the decoder: the rest of the batch is then
    // not heard.
    virtual void feed(std::span<const qint16> samples) = 0;
    // Ends the stream: an utterance still open ends now. Fed samples start a new stream.
    virtual void finish() = 0;

    // PocketSphinx's own decode of a whole buffer at the model's rate and nothing else (the
    // utterance started, the buffer processed at once, ended, its words asked), with this
    // decoder's settings and grammar: the yardstick the benchmark holds this class's path
    // against. The words heard, lower case.
    virtual QString decodeBare(std::span<const qint16> samples16k) = 0;
};

}  // namespace platform

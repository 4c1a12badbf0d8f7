#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/speech/inputlevelmeter.h"

namespace platform {

// How well a phrase fits the sound, measured against free speech on the same frames: the
// acoustic score of the phrase forced onto the utterance (its words with the silences and
// fillers the search puts around and between them) less that of the likeliest sound of the
// model in each frame, whatever was said, per frame, in the library's units (a logarithm). Near
// 0 the phrase fits as well as anything said could; the further below, the worse. Both sides
// hear the same sound through the same model, so how a voice sounds weighs on both alike.
struct PhraseFit {
    // Over the whole utterance, per frame.
    double utterance = 0;
    // Over the phrase's words, per frame of the words.
    double words = 0;
    // The grammar word that fits worst, per frame of the word: a sentence that shares words
    // with the phrase still has words of its own.
    double weakestWord = 0;
    // The silence or filler between, before or after the words that fits worst, per frame:
    // speech the phrase leaves out (a short line found inside a longer sentence) falls to them,
    // and they fit speech badly. 0 when there is none long enough to judge.
    double weakestGap = 0;
    // The phones of the phrase's words as the search said them: a short phrase says little
    // that tells it apart from other speech.
    int phones = 0;
    // For a short phrase (ShortPhraseMostPhones): the phrase's path less the likeliest sequence
    // of any of the model's phones over the same utterance, per frame of the phrase's words.
    // Near 0 nothing said fits better than the phrase; far below, other words were said. 0
    // where it was not measured.
    double againstFreePhones = 0;
};

// The end of one utterance: a recognition or a rejection.
struct DecodedUtterance {
    bool recognised = false;
    QString words;              // the phrase heard, lower case (empty: nothing of the grammar)
    int phraseIndex = 0;        // 1 … n: the grammar phrase whose words were heard; 0 for none
    std::vector<qint16> audio;  // the utterance as it came in, 44.1 kHz mono
    PhraseFit fit;              // of the phrase the grammar's search ended on (all 0: none)
    QString nearestWords;       // a rejection: that phrase's words (empty: the search found none)
    int nearestIndex = 0;       // a rejection: that phrase (1 … n; 0 for none)
};

// One PocketSphinx decoder over the model of one folder, fed 44.1 kHz mono samples as they
// come: it resamples them to the model's 16 kHz, finds the utterances by the decoder's voice
// activity (ps_get_in_speech), reports the words heard so far during speech to a listener that
// takes them, and at the end of each utterance decides between a recognition and a rejection.
// Along the way it tells the input's level and what stands in the way of hearing
// (InputLevelMeter, and noise: an utterance in which no phrase of the grammar was heard).
//
// Rejection, the same rule for every grammar however many phrases it holds and every voice: a
// grammar search always ends on its nearest phrase, whatever was said. So once the utterance
// has ended, the decoder searches it whole under the grammar again, this time with every sound
// of the model scored in every frame (engines/everysoundscorer.h: PocketSphinx's own
// "-compallsen" scores, computed bit for bit outside the library some four times faster and
// handed to its search). The library measures each frame's score against the best of the
// sounds it scored, so the phrase's path comes out measured against free speech on the same
// frames: the likeliest sound of each frame, whatever was said (PhraseFit). The phrase counts
// only when it fits nearly as well: over its words together (MinimumWordsFit), for its worst word
// alone (MinimumWordFit), so that a sentence sharing words with the phrase does not pass, and for
// each longer silence or filler around and between them (MinimumGapFit), so that a short line
// found inside longer speech does not either. A short phrase (ShortPhraseMostPhones) says too
// little for these: another short word fits it nearly as well as the likeliest sound of each
// frame, which may change from frame to frame as no speech does. So the same utterance is
// searched once more, from the same scores, for any sequence of the model's phones
// (engines/garbagepath.h), and a short phrase counts only when it also fits nearly as well as
// those phones (MinimumShortAgainstFreePhones). A ratio of two scores of the same sound under the
// same model, it does not depend on how a voice sounds: a synthetic voice the model fits badly
// fits badly on both sides. The pass normalises the spectrum by the utterance's own mean (while
// it comes, the mean knows only what came before, on a decoder's first utterance the model's
// default).
//
// PocketSphinx's own phone search (allphone) would be the other free reference; its scores
// are measured against the best of its own sounds, not of the grammar's, so the two searches'
// scores do not compare, and it cost twice the grammar's pass besides.
//
// While the utterance comes, the grammar is searched as it comes, whatever the listener (and
// dictation, which is decided there). That search follows the learner with the grammar's phrases
// and, beside them, a path of any phones (engines/garbagepath.h, OtherSpeechEntry,
// OtherSpeechPhone; its beams are narrower than the decision's, which keeps its cost to the
// grammar's alone): another sentence, a cough or noise follows the phones, and the words heard
// so far are then none, rather than the phrase nearest to them. It tells where an utterance ends
// (below), and a listener that takes the words heard so far is told them; the words heard last
// are where it came out as the sound ended, told before the decision; a rejection leaves them
// standing. A listener without that function is spared only the telling. The words heard so far
// are searched with only the sounds the grammar can reach scored; they cannot stand in for the
// pass at the end, whose input is normalised by another mean and dithered anew, and whose scores
// are measured against every sound.
//
// Where an utterance ends: the voice activity hears a pause (half a second without speech).
// When the words the grammar's search follows so far are the beginning of a phrase and not yet a
// whole one, the utterance goes on through the pause, so that a learner who hesitates while
// reading a long line is heard whole, not judged piece by piece; where that search follows other
// speech at the pause, a pass of the phrases' beginnings over what was heard asks whether one
// fits as well as the decision asks of a phrase. A whole phrase, or nothing of one, ends it at
// once, and two seconds more of silence end it in any case, as it stood when the
// pause began (engines/phraseprogress.h). Every listener hears a paused line so, whether it takes
// the words heard so far or not.
//
// The thresholds were chosen on the tuning part of the speech-recognition benchmark
// (bench/speechreject, BENCH_TUNE=1) alone; bench/speechreject/figures/ keeps its tables, what
// the rule gives on the held-out part, and the rule's weak spots.
//
// The decoder dithers its input (adds noise of the lowest bit): stretches of digital silence,
// as a muted input or synthetic speech gives them, otherwise upset its voice activity and its
// search (an utterance of the phrase then ended without any path through the grammar). The
// noise comes from a generator of the decoder's own (engines/dither.h), and the pass at the end
// dithers the utterance afresh, so that a decision depends on the utterance as the voice
// activity cut it, not on what other decoders heard before or meanwhile. The front end's noise
// removal still takes speech after a long pause of digital silence for noise: an utterance that
// holds such a pause, in which the decision's pass finds no phrase at all, is searched again
// without it.
//
// A new decoder's voice activity knows no noise level yet and took its first second of input
// for speech, whatever it held: the first input is heard once in a pass no listener is told of,
// then heard for real (the first hypotheses come up to a second and a half later).
//
// The decoder's own log goes to the program's log (category "courseplayer.platform"), never
// to the terminal.
//
// PocketSphinx, with the BLAS and LAPACK libraries under it, is linked only into the speech
// engines' module (speechengines.h), loaded with the first decoder: this class is the
// interface the rest of the program sees, the module's decoder (engines/pocketsphinxdecoder.h)
// the one implementation. It loads the model once; the scorer keeps its own copy of the
// densities and weights it scores (some 4 MB for the US English model).
class SpeechDecoder {
public:
    static constexpr double MinimumWordsFit = -85;
    static constexpr double MinimumWordFit = -180;
    static constexpr double MinimumGapFit = -100;
    // The probabilities of entering the path of any phones in the search that follows the
    // learner, and of each phone on it.
    static constexpr double OtherSpeechEntry = 1e-2;
    static constexpr double OtherSpeechPhone = 0.2;
    // A phrase of at most this many phones must also fit nearly as well as any phones said
    // (PhraseFit::againstFreePhones).
    static constexpr int ShortPhraseMostPhones = 11;
    static constexpr double MinimumShortAgainstFreePhones = -52;
    // The rule: the phrase fits well enough (PhraseFit) to count as said.
    static bool fitsWell(const PhraseFit& fit) {
        return fit.words >= MinimumWordsFit && fit.weakestWord >= MinimumWordFit && fit.weakestGap >= MinimumGapFit &&
               (fit.phones > ShortPhraseMostPhones || fit.againstFreePhones >= MinimumShortAgainstFreePhones);
    }
    static constexpr int ModelRate = 16000;
    static constexpr int InputRate = 44100;

    struct Listener {
        std::function<void()> speechStarted;
        // The words heard so far in the utterance (speechStarted: none yet) and the time heard
        // since it started, ms, whenever they change, and once more as the sound ends; empty
        // words: what was heard so far follows no phrase of the grammar. The decoder searches the
        // utterance as it comes with or without this function (that search tells where a
        // paused line ends); without it, the words are not told.
        std::function<void(const QString& words, qint64 heardMs)> hypothesis;
        std::function<void(const DecodedUtterance&)> utteranceEnded;
        // The input's level, 0 … 100, whenever a block of 100 ms differs from the one before.
        std::function<void(int level)> audioLevel;
        // Digital silence and clipping as they begin; noise just before the end of an
        // utterance in which no phrase of the grammar was heard.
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
    // utterance started, the buffer processed at once, ended, its words asked), with the
    // decoder's settings and the search of the grammar (or dictation): the yardstick the
    // benchmark holds this class's path against. The words heard, lower case.
    virtual QString decodeBare(std::span<const qint16> samples16k) = 0;
};

}  // namespace platform

#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/media/resampler.h"
#include "platform/speech/inputlevelmeter.h"

struct ps_decoder_s;

namespace platform {

// The end of one utterance: a recognition or a rejection.
struct DecodedUtterance {
    bool recognised = false;
    QString words;              // what the search heard, lower case (empty: nothing)
    int phraseIndex = 0;        // 1 … n: the grammar phrase whose words were heard; 0 for none
    std::vector<qint16> audio;  // the utterance as it came in, 44.1 kHz mono
    double scoreMargin = 0;     // grammar path score per frame less the word loop's
};

// One PocketSphinx decoder over the model of one folder, fed 44.1 kHz mono samples as they
// come: it resamples them to the model's 16 kHz, finds the utterances by the decoder's voice
// activity (ps_get_in_speech), reports the words heard so far during speech, and at the end
// of each utterance decides between a recognition and a rejection. Along the way it tells the
// input's level and what stands in the way of hearing (InputLevelMeter, and noise: an
// utterance in which the search found no word).
//
// Rejection: a grammar search always returns its nearest phrase, so the path score per frame
// of the grammar's best path is compared with that of a second decode of the same audio by a
// loop over common English words (LoopWords). The loop fits any English sentence about as
// well as the grammar fits a phrase it holds, so a said phrase scores above the loop and
// another sentence below it. A null hypothesis (no path through the grammar) is a rejection
// too; white noise and silence end so. Measured on espeak-ng sentences (voices en-us and
// en-us+f3, 130 and 200 words a minute) against a grammar of five role-play lines: the
// phrases said scored a margin of 3.9 to 27.6 per frame, other sentences at most 2.8 or a
// null hypothesis. The threshold lies between them.
//
// The decoder's own log goes to the program's log (category "courseplayer.platform"), never
// to the terminal.
class SpeechDecoder {
public:
    static constexpr double RejectionMarginPerFrame = 3.3;
    static constexpr int ModelRate = 16000;
    static constexpr int InputRate = 44100;

    struct Listener {
        std::function<void()> speechStarted;
        // The words heard so far and the time heard since the utterance started, ms.
        std::function<void(const QString& words, qint64 heardMs)> hypothesis;
        std::function<void(const DecodedUtterance&)> utteranceEnded;
        // The input's level, 0 … 100, whenever a block of 100 ms differs from the one before.
        std::function<void(int level)> audioLevel;
        // Digital silence and clipping as they begin; noise just before the end of an
        // utterance in which no word was found.
        std::function<void(Interference)> interference;
    };

    // The decoder over `modelFolder` (the acoustic model in its "en-us" folder, the dictionary
    // "cmudict-en-us.dict"); nothing, with `error`, when the model cannot be loaded.
    static std::unique_ptr<SpeechDecoder> create(const QString& modelFolder, QString* error);
    ~SpeechDecoder();
    SpeechDecoder(const SpeechDecoder&) = delete;
    SpeechDecoder& operator=(const SpeechDecoder&) = delete;

    // Loads a JSGF grammar from a string; `phrases` holds each phrase's words as the grammar
    // says them (its phrase index is its position + 1). Words the dictionary lacks get a
    // pronunciation from espeak-ng. False with `error` (naming the word that cannot be
    // pronounced, or why the grammar did not load); no grammar is then active.
    bool setGrammar(const QString& jsgf, const QStringList& phrases, QString* error);
    bool hasGrammar() const { return grammarLoaded_; }
    // Free dictation: the model's general language model as the search, from the next
    // utterance on. False with `error` when the language model cannot be loaded.
    bool setFreeDictation(bool on, QString* error);

    void setListener(Listener listener) { listener_ = std::move(listener); }

    // Feeds samples at 44.1 kHz; the listener hears of utterances as they start and end. A
    // listener may end the stream (finish) or drop the decoder: the rest of the batch is then
    // not heard.
    void feed(std::span<const qint16> samples);
    // Ends the stream: an utterance still open ends now. Fed samples start a new stream.
    void finish();

private:
    explicit SpeechDecoder(ps_decoder_s* decoder, QString modelFolder);
    void startUtterance();
    void endUtterance();
    void feedPiece(std::span<const qint16> samples);
    bool tellInputLevel(std::span<const qint16> samples);
    void process(std::span<const qint16> samples16k);
    double loopScorePerFrame(const std::vector<qint16>& samples16k);
    bool addMissingWords(const QStringList& phrases, QString* error);
    bool setupWordLoop();
    bool setJsgfSearch(const char* name, const QByteArray& text);
    bool useSearch(const char* name);
    const char* searchName() const;

    ps_decoder_s* ps_ = nullptr;
    QString modelFolder_;
    QStringList phrases_;
    bool grammarLoaded_ = false;
    bool loopLoaded_ = false;
    bool dictationLoaded_ = false;
    bool dictation_ = false;
    const char* activeSearch_ = nullptr;  // one of the search names, as last set
    Listener listener_;

    std::unique_ptr<MonoResampler> resampler_;
    InputLevelMeter meter_;
    bool uttStarted_ = false;  // ps_start_utt called
    bool inSpeech_ = false;
    QString lastHypothesis_;
    std::vector<qint16> input_;     // 44.1 kHz samples of the utterance (with a short lead-in)
    std::vector<qint16> input16k_;  // the same at 16 kHz
    quint64 stream_ = 0;            // counts the streams ended by finish()
    // False once the decoder is gone; a feed whose listener dropped it stops on it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform

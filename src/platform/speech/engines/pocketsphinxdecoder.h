#pragma once
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

#include "platform/media/resampler.h"
#include "platform/speech/engines/dither.h"
#include "platform/speech/inputlevelmeter.h"
#include "platform/speech/speechdecoder.h"

struct ps_decoder_s;

// The speech decoder of speechdecoder.h on PocketSphinx, in the speech engines' module.
namespace platform {

class EverySoundScorer;

class PocketSphinxDecoder final : public SpeechDecoder {
public:
    // The decoder over `modelFolder`, whose files the caller has checked; nothing, with
    // `error`, when the model cannot be loaded.
    static std::unique_ptr<SpeechDecoder> create(const QString& modelFolder, QString* error);
    ~PocketSphinxDecoder() override;

    bool setGrammar(const QString& jsgf, const QStringList& phrases, QString* error) override;
    bool setFreeDictation(bool on, QString* error) override;
    void setListener(Listener listener) override { listener_ = std::move(listener); }
    void feed(std::span<const qint16> samples) override;
    void finish() override;
    QString decodeBare(std::span<const qint16> samples16k) override;

private:
    PocketSphinxDecoder(ps_decoder_s* decoder, std::unique_ptr<EverySoundScorer> scorer, QString modelFolder);
    void startUtterance();
    void dropUtterance();
    void endUtterance();
    void feedPiece(std::span<const qint16> samples);
    void decodePiece(std::span<const qint16> samples);
    void settleVoiceActivity();
    bool tellInputLevel(std::span<const qint16> samples);
    void process(std::span<const qint16> samples16k);
    bool addMissingWords(const QStringList& phrases, QString* error);
    bool scoreWhole(const std::vector<qint16>& heard, bool* noiseRemoved);
    double fitAgainstFreePhones(const std::vector<qint16>& heard, bool noiseRemoved);
    static bool holdsSilentPause(const std::vector<qint16>& samples);
    QString followedWords() const;
    void reportHypothesis(const QString& words);
    bool waitsThroughPause();
    void startPause();
    void endAfterPause();
    bool useSearch(const char* name);
    const char* searchName() const;

    ps_decoder_s* ps_ = nullptr;  // hears the input as it comes (voice activity, words so far), decides
    std::unique_ptr<EverySoundScorer> scorer_;  // every sound's scores for the decision (speechdecoder.h)
    QString modelFolder_;
    QStringList phrases_;
    QSet<QString> grammarWords_;
    QStringList garbageWords_;  // the words of the garbage path (garbagepath.h)
    int grammarSlot_ = 0;  // which of the two grammar search names holds the grammar
    bool grammarLoaded_ = false;
    bool dictationLoaded_ = false;
    bool dictation_ = false;
    const char* activeSearch_ = nullptr;  // one of the search names, as last set
    Listener listener_;

    Dither liveDither_;  // the input as it comes (each pass at the end dithers its own copy afresh)
    std::unique_ptr<MonoResampler> resampler_;
    InputLevelMeter meter_;
    bool uttStarted_ = false;  // ps_start_utt called
    bool inSpeech_ = false;
    bool voiceActivitySettled_ = false;  // it has heard the first input once
    std::vector<qint16> settling_;       // the first input, held until then
    // The voice activity heard a pause in the middle of a phrase: the utterance goes on through
    // it (waitsThroughPause); the input's sizes where the pause began.
    bool pausing_ = false;
    std::size_t pauseStart_ = 0;
    std::size_t pauseStart16k_ = 0;
    QString lastHypothesis_;
    // The search that followed the learner ended at a pause (waitsThroughPause), its last words.
    bool liveEnded_ = false;
    QString wordsAtEnd_;
    std::vector<qint16> input_;     // 44.1 kHz samples of the utterance (with a short lead-in)
    std::vector<qint16> input16k_;  // the same at 16 kHz
    quint64 stream_ = 0;            // counts the streams ended by finish()
    // False once the decoder is gone; a feed whose listener dropped it stops on it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform

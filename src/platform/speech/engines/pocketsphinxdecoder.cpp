#include "platform/speech/engines/pocketsphinxdecoder.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "platform/logging.h"
#include "platform/speech/engines/dither.h"
#include "platform/speech/engines/espeakengine.h"
#include "platform/speech/engines/everysoundscorer.h"
#include "platform/speech/engines/garbagepath.h"
#include "platform/speech/engines/jsgfsearch.h"
#include "platform/speech/engines/phrasefit.h"
#include "platform/speech/engines/phraseprogress.h"

namespace platform {

namespace {

// The grammar is loaded under the name not in use, so that the search in use is never the one
// replaced.
const char* const GrammarSearches[2] = {"grammar", "grammar2"};
// The grammar with the garbage path beside it (garbagepath.h), the search that follows the
// learner while they speak, of the same slot.
const char* const FollowingSearches[2] = {"following", "following2"};
// The grammar's phrases and their beginnings (jsgfsearch.h), of the same slot: where the search
// that follows the learner is on its path of other speech at a pause, this one tells whether
// the words so far still begin a phrase.
const char* const BeginningsSearches[2] = {"beginnings", "beginnings2"};
// Any phones, the measure a short phrase is held against (garbagepath.h).
const char* const FreePhonesSearch = "free phones";
const char* const DictationSearch = "dictation";

// Samples kept before the decoder hears speech: its voice activity starts a little late.
constexpr size_t LeadInSamples = PocketSphinxDecoder::InputRate / 2;
constexpr size_t LeadInSamples16k = PocketSphinxDecoder::ModelRate / 2;

// The microphone's pieces: the voice activity is looked at after each.
constexpr std::size_t Piece = PocketSphinxDecoder::InputRate / 50;

// How much input a new decoder's voice activity hears before it can tell speech.
constexpr size_t VoiceActivitySettlingSamples = PocketSphinxDecoder::InputRate * 3 / 2;

// A learner who stopped in the middle of a phrase and says nothing for this long after the
// voice activity heard the speech end (itself half a second after the last sound) has finished
// the turn: the utterance ends, as it stood when the pause began.
constexpr std::size_t LongestPauseSamples16k = PocketSphinxDecoder::ModelRate * 2;

// Digital silence this long inside an utterance is a pause that ended speech for the voice
// activity (its half second).
constexpr std::size_t SilentPauseSamples16k = PocketSphinxDecoder::ModelRate / 2;

// The seed of the dither's noise (dither.h): the same input gives the same result on every run.
constexpr unsigned DitherSeed = 1;

// The decoder's log, a category of its own: its many information lines are hidden unless the
// category's debug output is switched on (QT_LOGGING_RULES), its warnings and errors show.
Q_LOGGING_CATEGORY(lcPocketSphinx, "courseplayer.platform.pocketsphinx", QtWarningMsg)

// The decoder's log into the program's log: debug lines for its information, warnings for
// its warnings and errors.
void logFromDecoder(void*, err_lvl_t level, const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    const QString text = QString::fromLocal8Bit(line).trimmed();
    if (text.isEmpty())
        return;
    if (level >= ERR_WARN)
        qCWarning(lcPocketSphinx).noquote() << text;
    else
        qCDebug(lcPocketSphinx).noquote() << text;
}

QString folderWithSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Every phone as likely as any other in the free phones' search: the likeliest sound said,
// whatever it was.
constexpr double FreePhoneProbability = 1.0;

bool setFreePhonesSearch(ps_decoder_t* decoder, const QStringList& garbageWords) {
    const float32 languageWeight = cmd_ln_float32_r(ps_get_config(decoder), "-lw");
    fsg_model_t* graph = freePhonesGraph(FreePhonesSearch, garbageWords, ps_get_logmath(decoder), languageWeight,
                                         FreePhoneProbability);
    const bool set = ps_set_fsg(decoder, FreePhonesSearch, graph) == 0;
    fsg_model_free(graph);
    return set;
}

// The beams of the search that follows the learner, narrower than the decision's: it only tells
// the words heard so far and the last of them, and so its path of any phones costs no more than
// the grammar alone did with the library's beams.
constexpr double FollowingBeam = 1e-20;
constexpr double FollowingWordBeam = 1e-15;

// Loads the grammar with the garbage path beside it (garbagepath.h) as the search `name`, with
// the narrower beams. The library reads a search's beams from the decoder's settings as it makes
// the search; the settings are put back at once.
bool setFollowingSearch(ps_decoder_t* decoder, const char* name, const QByteArray& jsgf,
                        const QStringList& garbageWords) {
    cmd_ln_t* config = ps_get_config(decoder);
    struct Beam {
        const char* name;
        double value;
        double kept;
    };
    Beam beams[] = {{"-beam", FollowingBeam, 0}, {"-pbeam", FollowingBeam, 0}, {"-wbeam", FollowingWordBeam, 0}};
    for (Beam& beam : beams) {
        beam.kept = cmd_ln_float64_r(config, beam.name);
        cmd_ln_set_float64_r(config, beam.name, beam.value);
    }
    const bool set = setJsgfSearch(decoder, name, jsgf, garbageWords, SpeechDecoder::OtherSpeechEntry,
                                   SpeechDecoder::OtherSpeechPhone);
    for (const Beam& beam : beams)
        cmd_ln_set_float64_r(config, beam.name, beam.kept);
    return set;
}

}  // namespace

std::unique_ptr<SpeechDecoder> PocketSphinxDecoder::create(const QString& modelFolder, QString* error) {
    static const bool logRedirected = [] {
        // No log file: the settings dump goes nowhere, the messages to the callback.
        err_set_logfp(nullptr);
        err_set_callback(logFromDecoder, nullptr);
        return true;
    }();
    Q_UNUSED(logRedirected);
    const QString folder = folderWithSlash(modelFolder);
    const QByteArray hmm = QString(folder + QStringLiteral("en-us")).toLocal8Bit();
    const QByteArray dict = QString(folder + QStringLiteral("cmudict-en-us.dict")).toLocal8Bit();
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict", dict.constData(),
                                   "-dither", "no", nullptr);
    ps_decoder_t* decoder = config ? ps_init(config) : nullptr;
    if (config)
        cmd_ln_free_r(config);
    if (!decoder) {
        *error = QStringLiteral("Speech recognition cannot start: the speech model in %1 cannot be loaded")
                     .arg(modelFolder);
        return nullptr;
    }
    // The decision's pass scores every sound of the model in every frame (everysoundscorer.h).
    QString why;
    std::unique_ptr<EverySoundScorer> scorer = EverySoundScorer::create(decoder, &why);
    if (!scorer) {
        ps_free(decoder);
        *error = QStringLiteral("Speech recognition cannot start: %1 (%2)").arg(why, modelFolder);
        return nullptr;
    }
    std::unique_ptr<PocketSphinxDecoder> result(new PocketSphinxDecoder(decoder, std::move(scorer), modelFolder));
    result->garbageWords_ = addGarbageWords(decoder);
    if (!setFreePhonesSearch(decoder, result->garbageWords_)) {
        *error = QStringLiteral("Speech recognition cannot start: the decoder refused its search of free phones");
        return nullptr;
    }
    return result;
}

PocketSphinxDecoder::PocketSphinxDecoder(ps_decoder_s* decoder, std::unique_ptr<EverySoundScorer> scorer,
                                         QString modelFolder)
    : ps_(decoder),
      scorer_(std::move(scorer)),
      modelFolder_(std::move(modelFolder)),
      liveDither_(DitherSeed),
      resampler_(std::make_unique<MonoResampler>(InputRate, ModelRate)) {
}

PocketSphinxDecoder::~PocketSphinxDecoder() {
    *alive_ = false;
    dropUtterance();
    scorer_.reset();
    ps_free(ps_);
}

// Makes `name` the active search. The active one is kept here: the library's ps_get_search
// leaks an iterator at every call.
bool PocketSphinxDecoder::useSearch(const char* name) {
    if (activeSearch_ == name)
        return true;
    if (ps_set_search(ps_, name) != 0)
        return false;
    activeSearch_ = name;
    return true;
}

bool PocketSphinxDecoder::addMissingWords(const QStringList& phrases, QString* error) {
    for (const QString& phrase : phrases) {
        for (const QString& word : phrase.split(u' ', Qt::SkipEmptyParts)) {
            const QByteArray utf8 = word.toUtf8();
            char* known = ps_lookup_word(ps_, utf8.constData());
            std::free(known);
            if (known)
                continue;
            const QString phones = espeakPronunciation(word);
            if (phones.isEmpty() || ps_add_word(ps_, utf8.constData(), phones.toLatin1().constData(), FALSE) < 0) {
                *error = QStringLiteral(
                             "The word \"%1\" is not in the speech model's dictionary and no "
                             "pronunciation could be made for it")
                             .arg(word);
                return false;
            }
            qCDebug(lcPlatform) << "pronunciation made for" << word << ":" << phones;
        }
    }
    return true;
}

bool PocketSphinxDecoder::setGrammar(const QString& jsgf, const QStringList& phrases, QString* error) {
    dropUtterance();
    inSpeech_ = false;
    grammarLoaded_ = false;
    phrases_.clear();
    grammarWords_.clear();
    if (jsgf.isEmpty()) {
        *error = QStringLiteral("The phrase list holds nothing that can be said");
        return false;
    }
    if (!addMissingWords(phrases, error))
        return false;
    const QByteArray text = jsgf.toUtf8();
    const int slot = 1 - grammarSlot_;
    if (!setJsgfSearch(ps_, GrammarSearches[slot], text) ||
        !setFollowingSearch(ps_, FollowingSearches[slot], text, garbageWords_) ||
        !setJsgfBeginningsSearch(ps_, BeginningsSearches[slot], text)) {
        *error = QStringLiteral("The grammar could not be loaded");
        return false;
    }
    // The old grammar goes once the new one is in use.
    const int oldSlot = grammarSlot_;
    grammarSlot_ = slot;
    for (const auto* searches : {GrammarSearches, FollowingSearches, BeginningsSearches}) {
        if (activeSearch_ == searches[oldSlot])
            useSearch(searches[slot]);
        if (activeSearch_ != searches[oldSlot])
            ps_unset_search(ps_, searches[oldSlot]);
    }
    phrases_ = phrases;
    for (const QString& phrase : phrases)
        for (const QString& word : phrase.split(u' ', Qt::SkipEmptyParts))
            grammarWords_.insert(word);
    grammarLoaded_ = true;
    return true;
}

bool PocketSphinxDecoder::setFreeDictation(bool on, QString* error) {
    if (on && !dictationLoaded_) {
        const QByteArray lm =
            QString(folderWithSlash(modelFolder_) + QStringLiteral("en-us.lm.bin")).toLocal8Bit();
        dictationLoaded_ = ps_set_lm_file(ps_, DictationSearch, lm.constData()) == 0;
        if (!dictationLoaded_) {
            *error = QStringLiteral("The general language model of %1 cannot be loaded").arg(modelFolder_);
            return false;
        }
    }
    dictation_ = on;
    return true;
}

const char* PocketSphinxDecoder::searchName() const {
    return dictation_ ? DictationSearch : GrammarSearches[grammarSlot_];
}

void PocketSphinxDecoder::startUtterance() {
    useSearch(dictation_ ? DictationSearch : FollowingSearches[grammarSlot_]);
    uttStarted_ = ps_start_utt(ps_) == 0;
    inSpeech_ = false;
    lastHypothesis_.clear();
}

// Ends an open utterance without a decision.
void PocketSphinxDecoder::dropUtterance() {
    if (uttStarted_)
        ps_end_utt(ps_);
    uttStarted_ = false;
    pausing_ = false;
    liveEnded_ = false;
}

// The voice activity is looked at after each piece of 20 ms, as the microphone gives them: a
// batch of seconds (the program was busy a while) could otherwise hold the start and the end of
// an utterance between two looks, and the utterance would pass unheard.
void PocketSphinxDecoder::feed(std::span<const qint16> samples) {
    const std::shared_ptr<bool> alive = alive_;
    const quint64 stream = stream_;
    for (std::size_t at = 0; at < samples.size(); at += Piece) {
        feedPiece(samples.subspan(at, std::min(Piece, samples.size() - at)));
        if (!*alive || stream_ != stream)
            return;
    }
}

void PocketSphinxDecoder::feedPiece(std::span<const qint16> samples) {
    if (!grammarLoaded_ && !dictation_)
        return;  // no rule is active: nothing is heard
    if (!tellInputLevel(samples))
        return;  // a listener ended the stream or dropped the decoder
    if (voiceActivitySettled_) {
        decodePiece(samples);
        return;
    }
    settling_.insert(settling_.end(), samples.begin(), samples.end());
    if (settling_.size() >= VoiceActivitySettlingSamples)
        settleVoiceActivity();
}

void PocketSphinxDecoder::decodePiece(std::span<const qint16> samples) {
    if (!uttStarted_)
        startUtterance();
    if (!uttStarted_)
        return;
    input_.insert(input_.end(), samples.begin(), samples.end());
    const std::vector<qint16> resampled = resampler_->process(samples);
    process(resampled);
}

// A new decoder's voice activity knows no noise level yet and takes its first second of input
// for speech, whatever that holds: a learner who waited a moment before speaking got a false
// recognition first and the sentence cut in two. So the first input is held until the voice
// activity has heard it once, in a pass no one is told of, and is then heard for real.
void PocketSphinxDecoder::settleVoiceActivity() {
    voiceActivitySettled_ = true;
    const std::vector<qint16> held = std::exchange(settling_, {});
    useSearch(searchName());
    if (ps_start_utt(ps_) == 0) {
        MonoResampler resampler(InputRate, ModelRate);
        const std::vector<qint16> at16k = resampler.process(held);
        const std::vector<qint16> dithered = liveDither_.applied(at16k);
        ps_process_raw(ps_, dithered.data(), dithered.size(), FALSE, FALSE);
        ps_end_utt(ps_);
    }
    const std::shared_ptr<bool> alive = alive_;
    const quint64 stream = stream_;
    for (std::size_t at = 0; at < held.size(); at += Piece) {
        decodePiece(std::span(held).subspan(at, std::min(Piece, held.size() - at)));
        if (!*alive || stream_ != stream)
            return;
    }
}

// False when a listener ended the stream or dropped the decoder.
bool PocketSphinxDecoder::tellInputLevel(std::span<const qint16> samples) {
    const std::shared_ptr<bool> alive = alive_;
    const quint64 stream = stream_;
    const auto goesOn = [&] { return *alive && stream_ == stream; };
    for (const InputLevelMeter::News& news : meter_.feed(samples)) {
        if (news.level && listener_.audioLevel) {
            listener_.audioLevel(*news.level);
            if (!goesOn())
                return false;
        }
        for (const Interference kind : news.interferences) {
            if (listener_.interference) {
                listener_.interference(kind);
                if (!goesOn())
                    return false;
            }
        }
    }
    return true;
}

void PocketSphinxDecoder::process(std::span<const qint16> samples16k) {
    input16k_.insert(input16k_.end(), samples16k.begin(), samples16k.end());
    if (!samples16k.empty()) {
        const std::vector<qint16> dithered = liveDither_.applied(samples16k);
        ps_process_raw(ps_, dithered.data(), dithered.size(), FALSE, FALSE);
    }
    const bool speech = ps_get_in_speech(ps_) != 0;
    if (speech && !inSpeech_) {
        inSpeech_ = true;
        // Speech after a pause in the middle of a phrase goes on with the same utterance.
        if (!std::exchange(pausing_, false) && listener_.speechStarted)
            listener_.speechStarted();
    }
    if (inSpeech_ && speech && listener_.hypothesis) {
        const std::shared_ptr<bool> alive = alive_;
        const quint64 stream = stream_;
        reportHypothesis(followedWords());
        if (!*alive || stream_ != stream)
            return;  // a listener dropped the decoder or ended the stream
    }
    if (inSpeech_ && !speech) {
        if (!waitsThroughPause()) {
            endUtterance();
            return;
        }
        startPause();
    }
    if (pausing_) {
        if (input16k_.size() - pauseStart16k_ >= LongestPauseSamples16k)
            endAfterPause();
        return;
    }
    if (!inSpeech_) {
        // Between utterances only the lead-in is kept.
        if (input_.size() > LeadInSamples)
            input_.erase(input_.begin(), input_.end() - LeadInSamples);
        if (input16k_.size() > LeadInSamples16k)
            input16k_.erase(input16k_.begin(), input16k_.end() - LeadInSamples16k);
    }
}

// Whether the utterance goes on through the pause the voice activity heard: while what was heard
// so far is the beginning of a phrase of the grammar and not yet a whole one, as a command
// recogniser waits longer for an incomplete phrase than for a complete one. A whole phrase, or
// words no phrase begins with, end it at once. The grammar's search while the utterance comes
// tells how far into a phrase the speech is (the path it follows best so far, final or not),
// whether or not a listener takes the words heard so far.
bool PocketSphinxDecoder::waitsThroughPause() {
    if (dictation_ || !grammarLoaded_)
        return false;
    const char* words = ps_get_hyp(ps_, nullptr);
    switch (phraseProgress(words ? QString::fromUtf8(words) : QString(), phrases_)) {
    case PhraseProgress::Complete:
        return false;
    case PhraseProgress::Beginning:
        return true;
    case PhraseProgress::Outside:
        break;
    }
    // The search follows other speech too, and a phrase's first words said in a way the model
    // fits less well than free phones put it on that path; the words are then none, whether a
    // phrase was begun or not. So the beginnings of the phrases are searched over what was heard,
    // as the decision searches a phrase: a beginning that fits as well as the decision asks of a
    // whole phrase has the utterance wait. (A short beginning is not held against free phones
    // here: waiting costs only the pause, and the decision at the end holds the phrase to it.)
    // That pass makes its features without the front end's noise removal (scoreWhole tells why):
    // after a pause of digital silence it would take the next words for noise, and a learner who
    // paused twice would not be waited for the second time. The search that follows the learner
    // then hears the utterance again from its start, and goes on.
    ps_end_utt(ps_);
    uttStarted_ = false;
    liveEnded_ = true;
    wordsAtEnd_ = followedWords();
    const std::vector<qint16> heard = Dither(DitherSeed).applied(input16k_);
    bool begun = false;
    if (useSearch(BeginningsSearches[grammarSlot_]) && scorer_->decode(ps_, heard, false)) {
        const char* found = ps_get_hyp(ps_, nullptr);
        begun = phraseProgress(found ? QString::fromUtf8(found) : QString(), phrases_) == PhraseProgress::Beginning &&
                fitsWell(phraseFit(finalPath(ps_), grammarWords_));
    }
    if (!begun)
        return false;  // endUtterance decides on the utterance as the search that followed it left it
    liveEnded_ = false;
    useSearch(FollowingSearches[grammarSlot_]);
    uttStarted_ = ps_start_utt(ps_) == 0;
    if (uttStarted_) {
        const std::vector<qint16> again = liveDither_.applied(input16k_);
        ps_process_raw(ps_, again.data(), again.size(), FALSE, FALSE);
    }
    liveEnded_ = !uttStarted_;
    return uttStarted_;
}

void PocketSphinxDecoder::startPause() {
    inSpeech_ = false;
    pausing_ = true;
    pauseStart_ = input_.size();
    pauseStart16k_ = input16k_.size();
}

// The learner said nothing more: the utterance ends as the voice activity ended it, without the
// silence waited through.
void PocketSphinxDecoder::endAfterPause() {
    pausing_ = false;
    input_.resize(std::min(input_.size(), pauseStart_));
    input16k_.resize(std::min(input16k_.size(), pauseStart16k_));
    endUtterance();
}

// The phrase the search that follows the learner is on: its words, or none when it follows
// other speech (the garbage path).
QString PocketSphinxDecoder::followedWords() const {
    const char* found = ps_get_hyp(ps_, nullptr);
    const QString words = found ? QString::fromUtf8(found) : QString();
    const QStringList said = words.split(u' ', Qt::SkipEmptyParts);
    return std::any_of(said.begin(), said.end(), isGarbageWord) ? QString() : words;
}

// Tells the listener the words heard so far when they changed.
void PocketSphinxDecoder::reportHypothesis(const QString& words) {
    if (words == lastHypothesis_)
        return;
    lastHypothesis_ = words;
    if (listener_.hypothesis)
        listener_.hypothesis(words, qint64(input16k_.size()) * 1000 / ModelRate);
}

// Whether `samples` hold, between their first sound and their last, digital silence as long as
// the pause that ends an utterance.
bool PocketSphinxDecoder::holdsSilentPause(const std::vector<qint16>& samples) {
    const auto sound = [](qint16 sample) { return sample > 1 || sample < -1; };
    const auto first = std::find_if(samples.begin(), samples.end(), sound);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), sound).base();
    std::size_t silent = 0;
    for (auto at = first; at < last; ++at) {
        silent = sound(*at) ? 0 : silent + 1;
        if (silent >= SilentPauseSamples16k)
            return true;
    }
    return false;
}

// The decision's pass over `heard` (the utterance, dithered), whole, under the grammar, every
// sound of the model scored in every frame; false when nothing could be searched.
// `noiseRemoved` tells whether the pass that holds the result removed noise.
bool PocketSphinxDecoder::scoreWhole(const std::vector<qint16>& heard, bool* noiseRemoved) {
    *noiseRemoved = true;
    if (!useSearch(GrammarSearches[grammarSlot_]) || !scorer_->decode(ps_, heard))
        return false;
    const char* words = ps_get_hyp(ps_, nullptr);
    if (words && *words)
        return true;
    // No phrase found at all. The front end's noise removal takes speech after a long pause of
    // digital silence (a muted input, a noise gate, a synthetic voice) for noise and leaves the
    // phrase's last words out: an utterance that went on through such a pause is searched
    // again without it. Other utterances are not: a cough or noise the noise removal kept
    // from fitting a phrase would then fit one.
    if (!holdsSilentPause(input16k_))
        return true;
    *noiseRemoved = false;
    return scorer_->decode(ps_, heard, false);
}

// The decision's phrase (the path the grammar's search ended on) against any phones said over
// the same utterance, made the same way (PhraseFit::againstFreePhones). The grammar's search
// is left with its result; 0 when the free phones could not be searched.
double PocketSphinxDecoder::fitAgainstFreePhones(const std::vector<qint16>& heard, bool noiseRemoved) {
    const std::vector<ScoredSegment> phrase = finalPath(ps_);
    if (!useSearch(FreePhonesSearch) || !scorer_->decodeAgain(ps_, heard, noiseRemoved))
        return 0;
    return fitAgainst(phrase, finalPath(ps_), grammarWords_);
}

void PocketSphinxDecoder::endUtterance() {
    if (!std::exchange(liveEnded_, false)) {
        ps_end_utt(ps_);
        wordsAtEnd_ = followedWords();
    }
    uttStarted_ = false;
    inSpeech_ = false;
    if (!dictation_ && listener_.hypothesis) {
        // Where the search that followed the learner came out at the end of the sound: the last
        // words heard, before the decision.
        const std::shared_ptr<bool> alive = alive_;
        const quint64 stream = stream_;
        reportHypothesis(wordsAtEnd_);
        if (!*alive || stream_ != stream)
            return;
    }
    // The decision comes from passes over the whole utterance now that it has ended: the pass
    // while it came normalised each frame by the mean spectrum of what came before it, which
    // for the first utterance after the decoder starts is only the model's default; the mean
    // has now learnt from the utterance itself. Dictation heard live is decided there.
    DecodedUtterance utterance;
    const std::vector<qint16> heard = Dither(DitherSeed).applied(input16k_);
    if (dictation_) {
        // Heard under dictation as it came (unless dictation began while it came).
        const bool decidedLive = activeSearch_ == DictationSearch;
        if (!decidedLive && useSearch(DictationSearch) && ps_start_utt(ps_) == 0) {
            ps_process_raw(ps_, heard.data(), heard.size(), FALSE, TRUE);
            ps_end_utt(ps_);
        }
        const char* words = ps_get_hyp(ps_, nullptr);
        utterance.words = words ? QString::fromUtf8(words) : QString();
        utterance.recognised = !utterance.words.isEmpty();
    } else if (bool noiseRemoved = true; grammarLoaded_ && scoreWhole(heard, &noiseRemoved)) {
        const char* words = ps_get_hyp(ps_, nullptr);
        utterance.words = words ? QString::fromUtf8(words) : QString();
        utterance.phraseIndex = static_cast<int>(phrases_.indexOf(utterance.words)) + 1;
        if (utterance.phraseIndex > 0) {
            // The phrase counts when it fits the sound nearly as well as free speech does, as a
            // whole and word by word (speechdecoder.h); a short phrase, also nearly as well as
            // any phones said.
            utterance.fit = phraseFit(finalPath(ps_), grammarWords_);
            if (utterance.fit.phones <= ShortPhraseMostPhones)
                utterance.fit.againstFreePhones = fitAgainstFreePhones(heard, noiseRemoved);
            utterance.recognised = fitsWell(utterance.fit);
        }
    }
    if (!utterance.recognised) {
        // Nothing of the grammar was said: the phrase the search came nearest to goes with the
        // rejection. The words heard so far stand as they were last told.
        utterance.nearestWords = utterance.words;
        utterance.nearestIndex = utterance.phraseIndex;
        utterance.words.clear();
        utterance.phraseIndex = 0;
    }
    utterance.audio = std::move(input_);
    input_.clear();
    input16k_.clear();
    lastHypothesis_.clear();
    if (utterance.words.isEmpty() && listener_.interference) {
        // Sound the voice activity took for speech, in which no phrase of the grammar was heard.
        const std::shared_ptr<bool> alive = alive_;
        const quint64 stream = stream_;
        listener_.interference(Interference::Noise);
        if (!*alive || stream_ != stream)
            return;
    }
    if (listener_.utteranceEnded)
        listener_.utteranceEnded(utterance);
}

QString PocketSphinxDecoder::decodeBare(std::span<const qint16> samples16k) {
    if (!useSearch(searchName()) || ps_start_utt(ps_) != 0)
        return {};
    const std::vector<qint16> dithered = Dither(DitherSeed).applied(samples16k);
    ps_process_raw(ps_, dithered.data(), dithered.size(), FALSE, FALSE);
    ps_end_utt(ps_);
    const char* words = ps_get_hyp(ps_, nullptr);
    return words ? QString::fromUtf8(words) : QString();
}

void PocketSphinxDecoder::finish() {
    const std::shared_ptr<bool> alive = alive_;
    const quint64 stream = stream_;
    if (!settling_.empty()) {
        settleVoiceActivity();
        if (!*alive || stream_ != stream)
            return;  // a listener dropped the decoder or ended the stream
    }
    if (uttStarted_) {
        const std::vector<qint16> rest = resampler_->finish();
        process(rest);
        if (!*alive)
            return;  // a listener dropped the decoder
        if (inSpeech_ || pausing_) {
            if (pausing_)
                endAfterPause();
            else
                endUtterance();
            if (!*alive)
                return;
        } else {
            dropUtterance();
        }
    }
    resampler_ = std::make_unique<MonoResampler>(InputRate, ModelRate);
    meter_.reset();
    input_.clear();
    input16k_.clear();
    ++stream_;
}

}  // namespace platform

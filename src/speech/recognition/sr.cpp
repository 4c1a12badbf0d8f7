#include "speech/recognition/sr.h"

#include <QFile>
#include <QPointer>

#include "coursedata/text/textcleaners.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"
#include "platform/media/wavfilewriter.h"
#include "speech/audio/silencepadding.h"
#include "speech/logging.h"
#include "speech/recognition/writtenwords.h"

namespace speech {

namespace {

// Silence around a saved utterance, ms.
constexpr qint32 SilencePaddingMs = 500;

QString comparable(const QString& text) {
    return text.trimmed().toUpper();
}

}  // namespace

// A call into the recogniser or from it. Such a call can run a nested event loop (Qt's sound
// input runs one as it stops), in which a window coming up makes the recogniser anew (init):
// the recogniser in the call must outlive it, so a dropped one is freed only once the
// outermost call has returned.
class SR::RecognizerInUse {
public:
    explicit RecognizerInUse(SR& sr) : sr_(sr) { ++sr_.recognizerCalls_; }
    ~RecognizerInUse() {
        if (--sr_.recognizerCalls_ == 0)
            sr_.droppedRecognizers_.clear();
    }
    RecognizerInUse(const RecognizerInUse&) = delete;
    RecognizerInUse& operator=(const RecognizerInUse&) = delete;

private:
    SR& sr_;
};

SR::SR(SrServices services, QObject* parent) : QObject(parent), services_(std::move(services)) {
}

SR::~SR() {
    stopSR();
}

bool SR::chooseEngine(const QString& recognizerName) {
    QString wanted = recognizerName;
    if (wanted.isEmpty() && services_.programSetting)
        wanted = services_.programSetting(QStringLiteral("SRVersion"));
    if (wanted.isEmpty())
        wanted = DefaultRecognizerName;
    const std::vector<platform::SpeechEngine> engines =
        services_.engines ? services_.engines() : std::vector<platform::SpeechEngine>();
    const platform::SpeechEngine* chosen = nullptr;
    for (const platform::SpeechEngine& engine : engines) {
        if (engine.description.isEmpty())
            continue;
        chosen = &engine;  // without an exact match, the last listed engine
        if (engine.description == wanted)
            break;
    }
    if (!chosen) {
        reason_ = QStringLiteral("No speech engine is installed (install pocketsphinx-en-us)");
        return false;
    }
    engine_ = *chosen;
    return true;
}

void SR::dropRecognizer() {
    if (recognizer_ && recognizerCalls_ > 0)
        droppedRecognizers_.push_back(std::move(recognizer_));
    recognizer_.reset();
}

bool SR::init(const QString& recognizerName) {
    stopSR();
    dropRecognizer();
    grammar_.reset();
    running_ = false;
    grammarLoaded_ = false;
    log_.reset();
    reason_.clear();
    if (services_.engineCheck)
        services_.engineCheck->run();
    if (!chooseEngine(recognizerName))
        return false;
    if (!services_.makeRecognizer || !(recognizer_ = services_.makeRecognizer(engine_, &reason_))) {
        qCWarning(lcSpeech) << "no recogniser:" << reason_;
        return false;
    }
    // A recogniser dropped while it was busy is heard no more: what it says on its way out is
    // not the new one's.
    const platform::SpeechRecognizer* source = recognizer_.get();
    const auto fromCurrent = [this, source](auto handle) {
        return [this, source, handle](auto&&... args) {
            if (recognizer_.get() != source)
                return;
            RecognizerInUse call(*this);
            handle(std::forward<decltype(args)>(args)...);
        };
    };
    platform::RecognizerEvents events;
    events.streamStarted = fromCurrent([this] { log_.startStream(); });
    events.soundStarted = fromCurrent([this] {
        // The last hypothesis is of the utterance now heard, not of one before it.
        lastHypothesis_.clear();
        log_.soundStart();
    });
    events.phraseStarted = fromCurrent([this] { log_.phraseStart(); });
    // The words heard so far, whoever listens: the last of them is the object's own, for the
    // lenient role-play level, which a holder may set after `Init`, as it may connect to them.
    events.hypothesis =
        fromCurrent([this](const QString& words, qint64 heardMs) { onHypothesis(words, heardMs); });
    events.soundEnded = fromCurrent([this] { log_.soundEnd(); });
    events.utteranceEnded = fromCurrent([this](bool recognised, const QString& words, int phraseIndex,
                                               const std::vector<qint16>& audio) {
        onUtterance(recognised, words, phraseIndex, audio);
    });
    events.streamEnded = fromCurrent([this] { log_.endStream(true); });
    events.audioLevel = fromCurrent([this](int level) { log_.audioLevel(level); });
    events.interference = fromCurrent([this](platform::Interference kind) { log_.interference(int(kind)); });
    recognizer_->setEvents(std::move(events));

    const bool fromSentence = srWordCommands.isEmpty();
    if (!loadGrammar(fromSentence ? srSentence : srWordCommands))
        return false;
    if (fromSentence)
        srSentence = grammar_->list();
    if (freeDictation_)
        setFreeDictation(true);
    startSR();
    return running_;
}

bool SR::loadGrammar(const QString& list) {
    grammar_ = std::make_unique<CommandGrammar>(list);
    QString error;
    {
        RecognizerInUse call(*this);
        grammarLoaded_ =
            recognizer_ && recognizer_->loadGrammar(grammar_->toJsgf(), grammar_->spokenForms(), &error);
    }
    if (!grammarLoaded_) {
        // No rule stays active: the recogniser forgot its old grammar.
        reason_ = error.isEmpty() ? QStringLiteral("No speech recogniser is set up") : error;
        qCWarning(lcSpeech) << "grammar not loaded:" << reason_;
        stopSR();
    }
    return grammarLoaded_;
}

void SR::listen(bool on) {
    if (!recognizer_)
        return;
    RecognizerInUse call(*this);
    if (!on) {
        recognizer_->stopListening();
        return;
    }
    if (!grammarLoaded_ && !freeDictation_)
        return;
    QString error;
    if (!recognizer_->startListening(&error)) {
        reason_ = error;
        running_ = false;
    }
}

void SR::startSR() {
    running_ = true;
    disableMic_ = false;
    listen(true);
}

void SR::stopSR() {
    running_ = false;
    listen(false);
}

void SR::setDisableMic(bool on) {
    disableMic_ = on;
    if (on) {
        listen(false);
    } else {
        running_ = true;
        listen(true);
    }
}

void SR::setFreeDictation(bool on) {
    freeDictation_ = on;
    if (!recognizer_)
        return;
    RecognizerInUse call(*this);
    QString error;
    if (!recognizer_->setFreeDictation(on, &error)) {
        reason_ = error;
        freeDictation_ = false;
        qCWarning(lcSpeech) << "no free dictation:" << error;
    }
}

QString SR::phraseText(const QString& words, int phraseIndex) const {
    if (grammar_ && phraseIndex >= 1 && phraseIndex <= grammar_->phrases().size())
        return grammar_->phrases()[phraseIndex - 1].text;
    return words;
}

void SR::onHypothesis(const QString& words, qint64 heardMs) {
    if (words.isEmpty()) {
        // What the recogniser follows is no phrase of the grammar (other speech, noise): the
        // lenient mode must not take an earlier guess for what was said.
        lastHypothesis_.clear();
        return;
    }
    // The words heard so far, spelt as the grammar spells them: the holders find them in the
    // sentence with letter case counting.
    const int ruleId = grammar_ ? grammar_->ruleIdOf(words) : 0;
    const QString text = grammar_ && ruleId == 0 ? writtenWords(*grammar_, words) : phraseText(words, ruleId);
    log_.hypothesis(text);
    lastHypothesis_ = text;
    emit hypothesis(text, heardMs);
}

void SR::onUtterance(bool recognised, const QString& words, int phraseIndex,
                     const std::vector<qint16>& audio) {
    const QString text = phraseText(words, phraseIndex);
    if (recognised)
        recognition(text, phraseIndex, audio);
    else
        falseRecognition(text, phraseIndex, audio);
}

void SR::recognition(const QString& text, int phraseIndex, const std::vector<qint16>& audio) {
    log_.recognition(text, 0);
    resultText = text;
    lastPhraseIndex_ = phraseIndex;
    if (saveAudioFile)
        saveAudio(audio);
    if (voiceCommand) {
        emit phraseRecognized(text);
        return;
    }
    QString phrase = text;
    coursedata::removeBracketsAndQuotes(srSentence);
    coursedata::removeBracketsAndQuotes(phrase);
    if (isExpectedSentence(phrase, phraseIndex)) {
        newPhrase = phrase;
        emit phraseRecognized(phrase);
    } else {
        emit phraseFalseRecognized(phrase);
    }
}

bool SR::isExpectedSentence(const QString& text, int phraseIndex) {
    if (text.trimmed().isEmpty())
        return false;  // nothing said is no part of the sentence
    // Several lines in the grammar: only the expected line's own phrase counts, not another
    // line that happens to be part of it.
    if (grammar_ && grammar_->phrases().size() > 1 && phraseIndex > 0) {
        const int expected = grammar_->ruleIdOf(spokenForm(srSentence));
        if (expected > 0)
            return phraseIndex == expected;
    }
    return comparable(srSentence).contains(comparable(text));
}

void SR::falseRecognition(const QString& text, int phraseIndex, const std::vector<qint16>& audio) {
    log_.falseRecognition(text);
    const bool everyOneCounts = services_.edition.everyFalseRecognitionCounts;
    if (justRolePlay || everyOneCounts) {
        coursedata::removeBracketsAndSlashes(lastHypothesis_);
        coursedata::removeBracketsAndSlashes(srSentence);
        if (everyOneCounts || comparable(lastHypothesis_) == comparable(srSentence)) {
            recognition(text, phraseIndex, audio);
            return;
        }
    }
    emit phraseFalseRecognized(text);
}

QString SR::pendingWaveFileName() const {
    return recordedWaveFileName.isEmpty() ? QString() : recordedWaveFileName + QStringLiteral(".pending");
}

void SR::saveAudio(const std::vector<qint16>& audio) {
    const QString pending = pendingWaveFileName();
    const QString path = platform::resolvePath(pending);
    if (path.isEmpty())
        return;
    platform::WavFileWriter writer(path, platform::WavFormat::pcm(44100, 1, 16));
    const QByteArray bytes(reinterpret_cast<const char*>(audio.data()),
                           qsizetype(audio.size() * sizeof(qint16)));
    if (writer.open() != platform::WavFileWriter::Status::Ok ||
        writer.write(bytes) != platform::WavFileWriter::Status::Ok ||
        writer.commit() != platform::WavFileWriter::Status::Ok) {
        qCWarning(lcSpeech) << "the utterance could not be saved:" << writer.errorText();
        return;
    }
    if (addSilentToRecognizedSpeech)
        addSilentSoundFile(pending, SilencePaddingMs);
}

bool SR::acceptRecording() {
    const QString pending = platform::resolvePath(pendingWaveFileName());
    const QString target = platform::resolvePath(recordedWaveFileName);
    if (pending.isEmpty() || target.isEmpty() || !QFile::exists(pending))
        return false;
    // The earlier recording stays whole until the new one has taken its place; nothing is kept
    // in learner data that another program keeps now.
    if (QString why; !platform::renameIntoPlace(pending, target, &why)) {
        qCWarning(lcSpeech) << "the recording could not be kept:" << target << why;
        return false;
    }
    return true;
}

void SR::discardRecording() {
    const QString pending = platform::resolvePath(pendingWaveFileName());
    if (!pending.isEmpty())
        QFile::remove(pending);
}

void SR::fillSrEngineListBox(QStringList& items, QStringList& versionList) const {
    if (!services_.engines)
        return;
    for (const platform::SpeechEngine& engine : services_.engines()) {
        if (engine.description.isEmpty() || engine.version.isEmpty())
            continue;
        items.append(engine.description);
        versionList.resize(items.size());
        versionList.last() = engine.version;
    }
}

void SR::displayMicWizard(const QString& uiType) {
    if (uiType == u"MicTraining" && services_.microphoneSetup) {
        // What the learner says to try the microphone is no answer: the recogniser does not
        // listen while the window is open.
        const bool listening = running_ && !disableMic_;
        if (listening)
            listen(false);
        const QPointer<SR> self(this);
        services_.microphoneSetup->showMicrophoneSetup(QStringLiteral("My App's Additional Training"));
        if (self && listening && running_ && !disableMic_)
            listen(true);
        return;
    }
    qCDebug(lcSpeech) << "no engine dialog" << uiType;
    if (services_.plainBox)
        services_.plainBox(QStringLiteral("UI Not Supported"));
}

bool SR::addSilentSoundFile(const QString& srcFile, qint32 silentTime) {
    return speech::addSilentSoundFile(srcFile, silentTime);
}

}  // namespace speech

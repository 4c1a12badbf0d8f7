#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "contracts/microphonesetup.h"
#include "contracts/speechlistener.h"
#include "core/editions/editionbehaviour.h"
#include "platform/speech/speechrecognizer.h"
#include "speech/recognition/commandgrammar.h"
#include "speech/recognition/speecheventlog.h"

namespace speech {

// Runs the speech-engine check of the core once per run, however many listeners start.
class SpeechEngineCheckOnce {
public:
    explicit SpeechEngineCheckOnce(std::function<void()> check) : check_(std::move(check)) {}
    void run() {
        if (std::exchange(done_, true) || !check_)
            return;
        check_();
    }

private:
    std::function<void()> check_;
    bool done_ = false;
};

// What a speech object takes from the program.
struct SrServices {
    std::function<std::vector<platform::SpeechEngine>()> engines = platform::installedSpeechEngines;
    platform::SpeechRecognizerFactory makeRecognizer = platform::microphoneRecognizerFactory();
    std::function<QString(const QString& key)> programSetting;  // the program settings store
    SpeechEngineCheckOnce* engineCheck = nullptr;
    std::function<void(const QString& text)> plainBox;  // the plain message box
    core::EditionBehaviour edition{};                   // of the build's edition (`EditionID`)
    // The window that stands for the engine's microphone set-up dialog; none: it is not offered.
    contracts::MicrophoneSetup* microphoneSetup = nullptr;
};

using contracts::DefaultRecognizerName;

// `SR`: the speech-recognition object of a window that listens to the learner. It builds the
// command grammar from `SRWordCommands` (or the expected sentence), listens through a
// recogniser, and turns the recogniser's utterances into its three events.
//
// Voice-command mode reports every recognition as recognised. Sentence mode reports a
// recognition as recognised only when it is the expected sentence: when the grammar holds
// several lines and one of them is the expected sentence, that line's phrase must be the one
// heard; otherwise the recognised text must be part of the sentence. An empty recognised text
// is never recognised. A rejection carries the phrase the recogniser came nearest to; the lenient
// role-play level (`JustRolePlay`) handles it as a recognition when the words the recogniser
// followed last, from a search that also follows other speech, are the expected sentence.
class SR : public QObject {
    Q_OBJECT
public:
    explicit SR(SrServices services, QObject* parent = nullptr);
    ~SR() override;

    // The hand-over values of the holder's request.
    QString srSentence;      // `SRSentence`: the sentence the learner is to say
    QString srWordCommands;  // `SRWordCommands`

    // Public members of the class.
    QString resultText;                        // `ResultText`
    QString newPhrase;                         // `NewPhrase`
    bool saveAudioFile = false;                // `SaveAudioFile`
    QString recordedWaveFileName;              // `RecordedWaveFileName`
    bool addSilentToRecognizedSpeech = false;  // `AddSilentToRecognizedSpeech`
    bool voiceCommand = false;                 // `VoiceCommand`
    bool justRolePlay = false;                 // `JustRolePlay`

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool disableMic() const { return disableMic_; }
    void setDisableMic(bool on);
    bool freeDictation() const { return freeDictation_; }
    void setFreeDictation(bool on);

    // `Init`: chooses the engine, makes its recogniser, loads the grammar and starts listening.
    // False, with reason(), when no engine is installed, the recogniser cannot be made, the
    // grammar cannot be loaded or there is no microphone.
    bool init(const QString& recognizerName = {});
    QString reason() const { return reason_; }
    // The description of the engine `Init` chose.
    QString engineDescription() const { return engine_.description; }

    void startSR();  // `StartSR`
    void stopSR();   // `StopSR`

    // `FillSREngineListBox`: the engines' descriptions appended to `items`, their versions at
    // the same indexes of `versionList`.
    void fillSrEngineListBox(QStringList& items, QStringList& versionList) const;
    // `DisplayMicWizard`: PocketSphinx has no dialogs of its own. The microphone set-up
    // ("MicTraining") is the program's own window (SrServices::microphoneSetup); every other
    // dialog, voice training ("UserTraining") among them, is not supported.
    void displayMicWizard(const QString& uiType);
    // `AddSilentSoundFile`
    bool addSilentSoundFile(const QString& srcFile, qint32 silentTime);

    // The file the audio of the last recognition went to: beside `RecordedWaveFileName`, for
    // the holder to keep (acceptRecording) or drop (discardRecording).
    QString pendingWaveFileName() const;
    bool acceptRecording();
    void discardRecording();

    // The grammar phrase (1 … n) of the last recognition; 0 for dictation or none.
    int lastPhraseIndex() const { return lastPhraseIndex_; }

    const SpeechEventLog& eventLog() const { return log_; }
    const CommandGrammar* grammar() const { return grammar_.get(); }

    // The recogniser's events, public for the tests' fake.
    void onUtterance(bool recognised, const QString& words, int phraseIndex,
                     const std::vector<qint16>& audio);
    void onHypothesis(const QString& words, qint64 heardMs);

signals:
    void phraseRecognized(const QString& phrase);
    void phraseFalseRecognized(const QString& phrase);
    // The words heard so far, to a holder connected before or after init().
    void hypothesis(const QString& phrase, qint64 heardMs);

private:
    bool chooseEngine(const QString& recognizerName);
    bool loadGrammar(const QString& list);
    void recognition(const QString& text, int phraseIndex, const std::vector<qint16>& audio);
    void falseRecognition(const QString& text, int phraseIndex, const std::vector<qint16>& audio);
    bool isExpectedSentence(const QString& text, int phraseIndex);
    void saveAudio(const std::vector<qint16>& audio);
    QString phraseText(const QString& words, int phraseIndex) const;
    void listen(bool on);
    void dropRecognizer();
    class RecognizerInUse;

    SrServices services_;
    std::unique_ptr<platform::SpeechRecognizer> recognizer_;
    // Calls into the recogniser, or from it, under way (nested ones counted), and the
    // recognisers dropped meanwhile, kept until the outermost call has returned.
    int recognizerCalls_ = 0;
    std::vector<std::unique_ptr<platform::SpeechRecognizer>> droppedRecognizers_;
    std::unique_ptr<CommandGrammar> grammar_;
    platform::SpeechEngine engine_;
    SpeechEventLog log_;
    QString reason_;
    QString lastHypothesis_;
    bool enabled_ = true;
    bool disableMic_ = false;
    bool freeDictation_ = false;
    bool running_ = false;
    bool grammarLoaded_ = false;
    int lastPhraseIndex_ = 0;
};

}  // namespace speech

#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "contracts/sentencewindow.h"
#include "speech/recognition/sr.h"

class QTimer;

namespace core {
class MessageBoxes;
}
namespace platform {
class WaveAudio;
}
namespace contracts {
class PronunciationWindow;
class VoiceCommandHub;
}  // namespace contracts

namespace speech {

// What the role-play level "OptionRolePLay" makes the recogniser listen for.
struct RolePlayLevel {
    bool wholeScript = false;   // every line of the role-play script is the grammar
    bool justRolePlay = false;  // `JustRolePlay`
};
RolePlayLevel rolePlayLevel(const QString& optionRolePlay);

// `SetGage`: the gauge's width for `seconds` heard, half the scale width when the learner took
// as long as the model line. A line without length gives no width.
int gageWidth(double seconds, double lineSeconds, int scaleWidth);
// `printgage`: the colour of the gauge's line at x (1 … width) on a scale `scaleWidth` wide:
// green to yellow over the first half, yellow to red over the second.
QRgb gageColour(int x, int scaleWidth);

// `TimerMovie2`'s rule: the film has passed its stop point (`StopPosition`, ms; 0 is none).
bool movieStopDue(qint32 stopPositionMs, double positionSeconds);

// The newer movie player as the movie stop timer (`TimerMovie2`) sees it: its position, its
// stop point `StopPosition` (ms) and its pause.
struct MovieStopHooks {
    std::function<double()> positionSeconds;
    std::function<qint32()> stopPosition;
    std::function<void(qint32 ms)> setStopPosition;
    std::function<void()> pause;
};

// The three steps of the sentence window that belong to its caller.
struct SentenceWindowHooks {
    // Plays the line's model: on a page, the clip player with waiting; in a film, the line
    // replayed in the newer player. The recogniser is deaf while a page's model plays.
    std::function<void(const contracts::SentenceRequest&)> playModel;
    // "Add Selected To Dic" (design mode): the new sentence after the author's dictionary edit;
    // none leaves the sentence as it is.
    std::function<QString(const QString& sentence)> addSelectedToDic;
    // A movie's line replayed by `playModel` is paused at its stop point by the window's movie
    // stop timer; empty hooks: no timer runs.
    MovieStopHooks movieStop;
    // The hidden manual recorder (shown only with `SR2ShowStopOption`): its wave-audio device
    // `MMControlRecord2`, made when the recorder is shown, and the template "Sample44k.wav" it
    // records into. No device: the recorder's controls do nothing.
    std::function<std::unique_ptr<platform::WaveAudio>()> makeRecordDevice;
    QString recordingTemplate;
};

struct SentenceWindowServices {
    SrServices sr;
    core::MessageBoxes& messages;
    contracts::PronunciationWindow& pronunciation;
    contracts::VoiceCommandHub& voiceCommands;
    SentenceWindowHooks hooks;
};

enum class RecognitionMark { None, Green, Red };

// The sentence window `SpokenSentenceWindow` without its widgets: it sets the speech class up for the
// learner's line, follows its events (the highlighted part of the sentence, the gauge, the
// green or red mark) and decides what the buttons do. The line's recording (`RoleLineRecording`)
// is replaced only by a recognition the window accepts, so a rejected try never costs the
// learner a good recording.
class SentenceWindowController : public QObject {
    Q_OBJECT
public:
    SentenceWindowController(SentenceWindowServices services, QObject* parent = nullptr);
    ~SentenceWindowController() override;

    // `Form_Load`: the message "Phrase is empty!" for an empty sentence, otherwise the
    // normalised sentence and a recogniser listening for it; when it cannot listen, the
    // learner is told why.
    void load(const contracts::SentenceRequest& request);

    const QString& sentence() const { return sentence_; }          // `SRSentence`, normalised
    const QString& wordCommands() const { return wordCommands_; }  // `SRWordCommands`
    bool stopRequest() const { return stopRequest_; }              // `RolePlayStopRequest`
    bool closed() const { return closed_; }
    bool listening() const { return listening_; }
    bool graphVisible() const { return request_.rolePlayType != 2; }
    RecognitionMark mark() const { return mark_; }
    // The highlighted part of the sentence: start and length; length 0 is none.
    int selectionStart() const { return selectionStart_; }
    int selectionLength() const { return selectionLength_; }
    double heardSeconds() const { return heardSeconds_; }
    // The line's length in seconds (`AudioTo` − `AudioFrom`).
    double lineSeconds() const { return lineSeconds_; }
    SR* sr() const { return sr_.get(); }
    const SentenceWindowServices& services() const { return services_; }

    // The window's buttons (`MyButtons_Click` 0 … 4), the mute button and Esc.
    void graph();
    void exit();
    void ignore();
    void microphoneConfiguration();
    void playOriginalVoice();
    void mute(bool down);
    void escape() { exit(); }
    void addSelectedToDic(bool designMode);
    // `TimerMovie2`: running after a movie's line was replayed; each tick pauses the film once
    // it passed its stop point, clears the stop point and ends the timer.
    bool movieStopTimerRunning() const;
    void movieStopTick();

signals:
    void changed();
    void closeRequested();

private:
    void onHypothesis(const QString& phrase, qint64 heardMs);
    void onRecognized();
    void onFalseRecognized();
    void startListening();
    void endThisForm();

    SentenceWindowServices services_;
    contracts::SentenceRequest request_;
    std::unique_ptr<SR> sr_;
    QString sentence_;
    QString wordCommands_;
    RolePlayLevel level_;
    RecognitionMark mark_ = RecognitionMark::None;
    int selectionStart_ = 0;
    int selectionLength_ = 0;
    double heardSeconds_ = 0;
    double lineSeconds_ = 0;
    bool stopRequest_ = false;
    bool closed_ = false;
    bool listening_ = false;
    QTimer* timerMovie2_;
};

}  // namespace speech

#pragma once
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "contracts/pronunciationwindow.h"
#include "speech/audio/modelcut.h"
#include "speech/pronunciation/attemptring.h"
#include "speech/pronunciation/envelope.h"
#include "speech/pronunciation/loudnesscharts.h"
#include "speech/pronunciation/pcmsound.h"
#include "speech/recognition/sr.h"

namespace core {
class MessageBoxes;
}
namespace contracts {
class VoiceCommandHub;
}
namespace platform {
class WaveAudio;
}

namespace speech {

// What the pronunciation windows take from the program.
struct PronunciationServices {
    SrServices sr;
    core::MessageBoxes& messages;
    contracts::VoiceCommandHub& voiceCommands;
    // A wave-audio device of the window's own (`MMControlRecord`; the comparison window's
    // `userSoundPlayer`); tests hand in their own.
    std::function<std::unique_ptr<platform::WaveAudio>()> makeDevice;
};

enum class PracticeMark { None, Green, Red };  // "GraphNonRec", "GraphGreenRec", "GraphRedRec"

// The pronunciation practice window `PronunciationPracticeWindow` without its widgets: the model
// cut and its envelope, the recogniser listening for the sentence, each accepted attempt
// weighed against the model and kept in the ring of five, the chart, and the playback of the
// model and the attempts with the play marker.
class PronunciationPractice : public QObject {
    Q_OBJECT
public:
    // The voice-command hub's id of the pronunciation window's switch text.
    static constexpr int VoiceCommandFormId = 18;

    PronunciationPractice(PronunciationServices services, QObject* parent = nullptr);
    ~PronunciationPractice() override;

    // `Form_Load`: the sizes of the two graph pictures the envelopes are drawn for.
    void load(const contracts::PronounceRequest& request, QSize graphSize);
    // `Form_Activate`: the hub's recogniser is silenced while this window listens.
    void activate();
    // `Form_Unload`: the recording not scored and the two model files go; the attempts stay.
    void unload();

    // The sentence shown (`TextSentence`) and whether it is the Persian course's.
    const QString& sentence() const { return sentence_; }
    bool persianSentence() const { return persianSentence_; }
    int selectionStart() const { return selectionStart_; }
    int selectionLength() const { return selectionLength_; }
    PracticeMark mark() const { return mark_; }
    bool listening() const { return listening_; }

    const Envelope& modelEnvelope() const { return modelEnvelope_; }
    const Envelope& attemptEnvelope() const { return attemptEnvelope_; }
    const Gauges& gauges() const { return gauges_; }
    const ComparisonChart& chart() const { return chart_; }
    // Bumped each time graph 2 is drawn anew.
    int attemptDrawings() const { return attemptDrawings_; }
    const AttemptRing* ring() const { return ring_ ? &*ring_ : nullptr; }
    const std::optional<ModelCutFiles>& modelFiles() const { return modelFiles_; }
    SR* sr() const { return sr_.get(); }
    platform::WaveAudio& device() { return *device_; }

    bool chartShown() const { return chartShown_; }  // `CmdCompareVoice` "Hide"
    bool line1Visible() const { return line1Visible_; }
    bool line2Visible() const { return line2Visible_; }
    int markerX() const { return markerX_; }

    // `MyButtons_Click` 0 … 2 (3, Exit, is the window's), the mute button (and F8), the bars.
    void graph();
    void playOriginalVoice();
    void playMyVoice();
    void mute(bool down);
    void chooseBar(int index);

signals:
    void changed();
    // The first five attempts bring the row of bars into view.
    void barsRevealed();

private:
    void onHypothesis(const QString& phrase);
    void onRecognized();
    void onFalseRecognized();
    void drawGraphs();
    void weighAttempt(const QString& file);
    void play(const QString& file);
    void playbackDone();
    void statusUpdate();
    void sayWhy(const QString& text);

    PronunciationServices services_;
    contracts::PronounceRequest request_;
    QSize graphSize_;
    std::unique_ptr<SR> sr_;
    std::unique_ptr<platform::WaveAudio> device_;
    std::optional<ModelCutFiles> modelFiles_;
    std::optional<PcmSound> modelSound_;
    std::optional<AttemptRing> ring_;
    Envelope modelEnvelope_;
    Envelope attemptEnvelope_;
    Gauges gauges_;
    ComparisonChart chart_;
    QString sentence_;
    bool persianSentence_ = false;
    int selectionStart_ = 0;
    int selectionLength_ = 0;
    PracticeMark mark_ = PracticeMark::None;
    bool listening_ = false;
    bool chartShown_ = false;
    bool line1Visible_ = false;
    bool line2Visible_ = false;
    int markerX_ = 0;
    int attemptDrawings_ = 0;
    bool unloaded_ = false;
};

}  // namespace speech

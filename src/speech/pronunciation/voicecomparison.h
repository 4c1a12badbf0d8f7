#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "speech/pronunciation/loudnesscharts.h"

class QTimer;

namespace core {
class PathManager;
}
namespace platform {
class WaveAudio;
}

namespace speech {

// What the voice comparison window takes from the program.
struct VoiceComparisonServices {
    const core::PathManager& paths;
    // A wave-audio device of the window's own: one records and plays the recording back
    // (`userSoundPlayer`), one plays the sounds that go on while the window is used.
    std::function<std::unique_ptr<platform::WaveAudio>()> makeDevice;
    // `Module1.ExtractWordSound`: the word's entry of the word-sound archive into `outputPath`;
    // the path, or empty when the word has no sound.
    std::function<QString(const QString& word, const QString& outputPath)> extractWordSound;
};

// The voice comparison window `FormCompareVoice` without its widgets: the word's sound, the
// learner's recording "MyVoice.wav" (at most 10 seconds, into a copy of the template
// "sample22K8.wav"), its playback once saved, and the chart of both loudness curves.
class VoiceComparison : public QObject {
    Q_OBJECT
public:
    static constexpr int RecordingLimitMs = 10000;

    explicit VoiceComparison(VoiceComparisonServices services, QObject* parent = nullptr);
    ~VoiceComparison() override;

    // `Form_Load`.
    void load(const QString& currentSoundFile);
    // `Form_Unload`: a recording under way ends unsaved.
    void unload();

    QString word() const { return word_; }  // `LabelWord`
    QString myVoiceFile() const;            // "MyVoice.wav" in the temp folder
    bool recording() const { return recording_; }  // `CmdRecord` reads "Stop"
    bool busy() const { return busy_; }            // saving and playing: the buttons disabled
    const VoiceChart& chart() const { return chart_; }
    // The limit's timer (`Timer1`), for tests that shorten it.
    QTimer& recordingLimit() { return *timer_; }
    platform::WaveAudio& recorder() { return *recorder_; }
    platform::WaveAudio& player() { return *player_; }

    // `CmdRecord_Click`, `cmdPlayMyVoice_Click`, `CmdPlayMainVoice_Click`, `CmdCompare_Click`.
    void recordOrStop();
    void playMyVoice();
    void playMainVoice();
    void compare();

signals:
    void changed();

private:
    void startRecording();
    void saveAndPlay();
    void playedBack();
    QString getWordSound();
    void playAsync(const QString& file);
    void drawChart(bool withRecording);

    VoiceComparisonServices services_;
    std::unique_ptr<platform::WaveAudio> recorder_;
    std::unique_ptr<platform::WaveAudio> player_;
    QTimer* timer_;
    QString soundFile_;
    QString word_;
    QString wordSound_;
    VoiceChart chart_;
    bool recording_ = false;
    bool busy_ = false;
    bool unloaded_ = false;
};

}  // namespace speech

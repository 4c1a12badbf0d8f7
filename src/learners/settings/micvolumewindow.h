#pragma once
#include <QDialog>

#include "platform/media/soundinput.h"
#include "platform/media/soundinputlevel.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

namespace learners {

// The microphone set-up: the sound server's input that the recogniser hears (its description),
// its volume, which the learner sets here, and a level meter that moves while the learner
// speaks. Where there is no sound server or it has no microphone, it says so and offers nothing
// to set. Esc, Enter and "Close" close it.
// The input and its volume are platform::SoundInput's, the level SoundInputLevel's; the window
// shows them.
class MicVolumeWindow : public QDialog {
    Q_OBJECT
public:
    explicit MicVolumeWindow(const QString& title, QWidget* parent = nullptr);
    ~MicVolumeWindow() override;

    // Asks the sound server for its input and starts the meter.
    void load();

    QLabel* inputName() const { return inputName_; }
    QSlider* volumeSlider() const { return volume_; }
    QLabel* volumeText() const { return volumeText_; }
    QProgressBar* levelMeter() const { return level_; }
    // What the window tells the learner: how to use it, or why it cannot be used.
    QLabel* noteText() const { return note_; }

private:
    void setVolume(int percent);

    platform::SoundInput input_;
    platform::SoundInputLevel meter_;
    QLabel* inputName_;
    QSlider* volume_;
    QLabel* volumeText_;
    QProgressBar* level_;
    QLabel* note_;
    QPushButton* cmdClose_;
};

}  // namespace learners

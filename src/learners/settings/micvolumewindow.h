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
// to set. Esc, Enter and "Close" close it. While the sound server has not answered, the window
// says that it waits for it and goes on answering the learner.
// The input and its volume are platform::DefaultSoundInput's, the level SoundInputLevel's; the
// window shows them.
class MicVolumeWindow : public QDialog {
    Q_OBJECT
public:
    explicit MicVolumeWindow(const QString& title, QWidget* parent = nullptr);
    ~MicVolumeWindow() override;

    // Asks the sound server for its input; once it has answered, shows it and starts the meter.
    void load();
    // A question of the window (its input, a volume set) waits for the sound server.
    bool waitsForServer() const { return input_.waitsForServer(); }

    QLabel* inputName() const { return inputName_; }
    QSlider* volumeSlider() const { return volume_; }
    QLabel* volumeText() const { return volumeText_; }
    QProgressBar* levelMeter() const { return level_; }
    // What the window tells the learner: how to use it, or why it cannot be used.
    QLabel* noteText() const { return note_; }

private:
    void showInput(const platform::SoundInput& input);

    platform::DefaultSoundInput input_;
    QString inputId_;  // the server's name for the input shown
    platform::SoundInputLevel meter_;
    QLabel* inputName_;
    QSlider* volume_;
    QLabel* volumeText_;
    QProgressBar* level_;
    QLabel* note_;
    QPushButton* cmdClose_;
};

}  // namespace learners

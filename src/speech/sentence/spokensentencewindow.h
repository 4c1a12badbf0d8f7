#pragma once
#include <memory>
#include <vector>

#include "skins/windows/draggedmodalwindow.h"
#include "speech/sentence/sentencewindowcontroller.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace platform {
class ResourceLibrary;
class WaveAudio;
}  // namespace platform
namespace skins {
class Button;
}

namespace speech {

class ManualRecorder;

// The sentence window `SpokenSentenceWindow`: the learner's line on the window's picture, the outcome mark,
// the buttons Graph, Exit, Ignore, Microphone Configuration, Play Original Voice and Mute, and
// the hidden gauge of the heard length. What it does lives in SentenceWindowController.
class SpokenSentenceWindow : public skins::DraggedModalWindow {
    Q_OBJECT
public:
    enum ButtonIndex { Graph = 0, Exit = 1, Ignore = 2, MicrophoneSetup = 3, PlayOriginal = 4 };

    SpokenSentenceWindow(SentenceWindowServices services, const platform::ResourceLibrary* library,
                         QWidget* parent = nullptr);
    ~SpokenSentenceWindow() override;

    // Loads the request and shows the window modally until it closes; true when the learner
    // stopped the role play (`RolePlayStopRequest`).
    bool showModal(const contracts::SentenceRequest& request);
    // Loads the request without showing the window (the tests drive it then).
    void load(const contracts::SentenceRequest& request);

    SentenceWindowController& controller() { return controller_; }
    const std::vector<skins::Button*>& myButtons() const { return buttons_; }
    skins::Button* myButtonMute() const { return mute_; }
    QTextEdit* textSentence() const { return textSentence_; }
    // The manual recorder and its controls, hidden unless `SR2ShowStopOption`; the recorder
    // is made only then.
    ManualRecorder* manualRecorder() const { return recorder_.get(); }
    QPushButton* cmdRecordVoice() const { return cmdRecordVoice_; }
    QPushButton* cmdPlay() const { return cmdPlay_; }
    QLabel* labelTimer() const { return labelTimer_; }
    // The name of the mark picture shown now.
    QString markPictureName() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void unloading() override;

private:
    void setPicturesToControls();
    void createManualRecorderControls();
    void showController();
    void showManualRecorder();
    void printGage(double seconds);

    SentenceWindowController controller_;
    const platform::ResourceLibrary* library_;
    std::vector<skins::Button*> buttons_;
    skins::Button* mute_;
    QTextEdit* textSentence_;
    skins::PictureWidget* pictureRecognized_;
    skins::PictureWidget* pictureGage_;
    QLabel* labelTimer_;
    QPushButton* cmdPlay_;
    QPushButton* cmdRecordVoice_;
    QCheckBox* check1_;
    QPushButton* cmdAddTodic_;
    std::unique_ptr<platform::WaveAudio> recordDevice_;  // `MMControlRecord2`
    std::unique_ptr<ManualRecorder> recorder_;
};

}  // namespace speech

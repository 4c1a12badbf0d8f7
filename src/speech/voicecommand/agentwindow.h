#pragma once
#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "speech/voicecommand/agentcharacter.h"

class QTimer;

namespace platform {
class SpeechVoice;
}

namespace speech {

class FacePictures;

// The agent character of the voice-command hub: a small frameless window of our own drawing
// at the screen's top left, above the program's main window, showing the hub's face pictures
// and a speech bubble, speaking through espeak-ng. (The Windows program showed a character of
// an agent platform that Linux does not have.) Its balloon is shown while it speaks; a right
// click asks for the hub's menu.
class AgentWindow : public AgentCharacter {
    Q_OBJECT
public:
    explicit AgentWindow(const FacePictures& faces, QObject* parent = nullptr);
    ~AgentWindow() override;

    void speak(const QString& text) override;
    void play(const QString& animation) override;
    void stop() override;
    bool isSpeaking() const override;

    QWidget& window();
    // The face shown.
    QImage face() const { return face_; }

private:
    class View;
    void showFace(const QImage& face);
    void speechEnded();

    std::unique_ptr<View> window_;
    std::unique_ptr<platform::SpeechVoice> voice_;
    QTimer* mouthTimer_;
    QImage rest_;      // "MICFULL"
    QImage confused_;  // "miceyena"
    QImage stopped_;   // "miceyecl"
    std::vector<QImage> mouths_;
    std::size_t mouth_ = 0;
    QImage face_;
    QString balloon_;
};

}  // namespace speech

#pragma once
#include <QObject>
#include <QPoint>
#include <QString>

namespace speech {

// The hub's agent character: it speaks a text, plays a named animation ("Confused",
// "Startlistening", "StopListening") and says when its speech ends.
class AgentCharacter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void speak(const QString& text) = 0;
    virtual void play(const QString& animation) = 0;
    virtual void stop() = 0;
    virtual bool isSpeaking() const = 0;

signals:
    // The word balloon is shown (speech begins) or hidden (speech has ended or was stopped).
    void speechStarted();
    void speechFinished();
    // A right-button click on the character, at this screen point.
    void rightClicked(QPoint globalPos);
};

}  // namespace speech

#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QTimer;

namespace player {

class PageAudioCore;

// Plays what a click asks of the page audio on the page sound: the sound part of a sound object
// or a dialogue line (`FormMain.PlaySoundWhenClickOnScriptObject`), a learner's recording, word
// sounds one by one, and sounds beside the page audio.
class ScriptLinePlayer : public QObject {
    Q_OBJECT
public:
    explicit ScriptLinePlayer(PageAudioCore& core, QObject* parent = nullptr);

    // `FormMain.PlaySoundWhenClickOnScriptObject`(i, FlagMediaPlayer, Shift). The caller has
    // stopped the page audio before. True (`FlagMediaPlayer`) when a device that opens sounds in
    // its own time took the sound, and with it the press.
    bool playSoundWhenClickOnScriptObject(int index, Qt::KeyboardModifiers modifiers);
    // The audio bar for the sound just opened; false while nothing is open.
    bool showAudioBarForSound();
    // A learner's recording on the page audio, played from its start.
    void playRecording(const QString& path);
    // One word sound on the page audio; `finished` runs once at its end (or at once, after the
    // current event, when it cannot play). A later call or closePageAudio() drops it.
    void playWordSound(const QString& path, std::function<void()> finished);
    // Drops a pending word sound's `finished` (the page audio was closed for another sound).
    void dropWordSound();
    // The system's simple sound player: the whole file, without waiting.
    void playSoundAsync(const QString& path);

private:
    bool playInDesignMode(int index, Qt::KeyboardModifiers modifiers);
    bool playForLearner(int index);
    bool dropUnplayableSound();
    void openLine(const QString& path, qint32 from, qint32 to, bool correctForCompressed);
    void checkWordSound();

    PageAudioCore& core_;
    QTimer* wordTimer_;
    std::function<void()> wordFinished_;
};

}  // namespace player

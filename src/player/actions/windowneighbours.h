#pragma once
#include "player/pagewindowservices.h"

namespace player {

class FormMain;

// The page window's neighbours (page audio, film and role-play windows, dictionary, voice
// commands) as they are at the moment of each call: the application may set them after the
// object actions are made. A neighbour that is not set does nothing (a word sound counts as
// ended at once).
class WindowNeighbours : public PageAudio, public MovieLink, public DictionaryLink, public VoiceCommandLink {
public:
    explicit WindowNeighbours(const FormMain& window) : window_(window) {}

    // PageAudio, as far as object clicks use it.
    void stopPageAudio() override;
    void closePageAudio() override;
    void fillAudioRect(int index, qint32 colour) override;
    void setCurrentScriptSound(const QString& sound) override;
    void playSoundWhenClickOnScriptObject(int index, bool& flagMediaPlayer, int shift) override;
    bool showAudioBarForSound() override;
    void playRecording(const QString& path) override;
    void playWordSound(const QString& path, std::function<void()> finished) override;
    void playSoundAsync(const QString& path) override;
    void stopForRolePlay() override;

    // MovieLink
    void playMovie(const QString& moviePath, const QString& subtitleFile, bool newerPlayer) override;
    void showFlashPlayer(const QString& flashPath) override;
    void startRolePlay(const RolePlayRequest& request) override;

    // DictionaryLink
    void showDictionary(const QString& searchWord) override;
    void showWordDictionary() override;

    // VoiceCommandLink
    void setVoiceCommand(const QString& words, int formId, bool enabled) override;

private:
    const FormMain& window_;
};

}  // namespace player

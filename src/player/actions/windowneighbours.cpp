/*
 * Passes calls for page audio, films, the dictionary and voice commands on to the objects the page
 * window currently holds. Each method asks the window for its link, tests the pointer and forwards
 * its arguments; nothing is cached, so a link replaced between two calls is used from the next
 * call on. Two methods still owe their caller something when the link is null: a return value or a
 * callback.
 */
#include "player/actions/windowneighbours.h"

#include "player/formmain.h"

namespace player {

void WindowNeighbours::stopPageAudio() {
    if (PageAudio* audio = window_.audio())
        audio->stopPageAudio();
}

void WindowNeighbours::closePageAudio() {
    if (PageAudio* audio = window_.audio())
        audio->closePageAudio();
}

void WindowNeighbours::fillAudioRect(int index, qint32 colour) {
    if (PageAudio* audio = window_.audio())
        audio->fillAudioRect(index, colour);
}

void WindowNeighbours::setCurrentScriptSound(const QString& sound) {
    if (PageAudio* audio = window_.audio())
        audio->setCurrentScriptSound(sound);
}

// `flagMediaPlayer` goes through by reference, so with no page audio it keeps the value the caller
// gave it.
void WindowNeighbours::playSoundWhenClickOnScriptObject(int index, bool& flagMediaPlayer, int shift) {
    if (PageAudio* audio = window_.audio())
        audio->playSoundWhenClickOnScriptObject(index, flagMediaPlayer, shift);
}

bool WindowNeighbours::showAudioBarForSound() {
    PageAudio* audio = window_.audio();
    // The null test comes first and short-circuits: without page audio the answer is false and
    // nothing is dereferenced.
    return audio != nullptr && audio->showAudioBarForSound();
}

void WindowNeighbours::playRecording(const QString& path) {
    if (PageAudio* audio = window_.audio())
        audio->playRecording(path);
}

// With no page audio, `finished` runs before this call returns, so a caller must have its state
// ready beforehand. An empty `finished` is skipped, since calling an empty std::function throws.
void WindowNeighbours::playWordSound(const QString& path, std::function<void()> finished) {
    if (PageAudio* audio = window_.audio())
        audio->playWordSound(path, std::move(finished));
    else if (finished)
        finished();
}

void WindowNeighbours::playSoundAsync(const QString& path) {
    if (PageAudio* audio = window_.audio())
        audio->playSoundAsync(path);
}

void WindowNeighbours::stopForRolePlay() {
    if (PageAudio* audio = window_.audio())
        audio->stopForRolePlay();
}

void WindowNeighbours::playMovie(const QString& moviePath, const QString& subtitleFile, bool newerPlayer) {
    if (MovieLink* movies = window_.movieLink())
        movies->playMovie(moviePath, subtitleFile, newerPlayer);
}

void WindowNeighbours::showFlashPlayer(const QString& flashPath) {
    if (MovieLink* movies = window_.movieLink())
        movies->showFlashPlayer(flashPath);
}

void WindowNeighbours::startRolePlay(const RolePlayRequest& request) {
    if (MovieLink* movies = window_.movieLink())
        movies->startRolePlay(request);
}

void WindowNeighbours::showDictionary(const QString& searchWord) {
    if (DictionaryLink* dictionary = window_.dictionaryLink())
        dictionary->showDictionary(searchWord);
}

void WindowNeighbours::showWordDictionary() {
    if (DictionaryLink* dictionary = window_.dictionaryLink())
        dictionary->showWordDictionary();
}

void WindowNeighbours::setVoiceCommand(const QString& words, int formId, bool enabled) {
    if (VoiceCommandLink* voice = window_.voiceCommandLink())
        voice->setVoiceCommand(words, formId, enabled);
}

}  // namespace player

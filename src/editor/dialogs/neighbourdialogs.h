#pragma once
#include "contracts/pageobjectdialogs.h"
#include "editor/newobjectdialogs.h"

namespace core {
class MessageBoxes;
}

namespace editor {

// Stand in for the neighbours' dialogs until they are built: each says in the program's message
// box that its window is not available yet, and the record stays as it was.
class InterimSpeechDialogs : public contracts::SpeechDialogs {
public:
    explicit InterimSpeechDialogs(core::MessageBoxes& messages) : messages_(messages) {}
    void formRec(coursedata::PageObject& currentObject, const contracts::RecorderPageAudio& pageAudio,
                 const DialogRunner& run) override;
    void formSoundScript(coursedata::PageObject& currentObject, contracts::SoundScriptWave wave,
                         const DialogRunner& run) override;

private:
    core::MessageBoxes& messages_;
};

class InterimMovieDialogs : public contracts::MovieDialogs {
public:
    explicit InterimMovieDialogs(core::MessageBoxes& messages) : messages_(messages) {}
    void formMovie(coursedata::PageObject& currentObject, const DialogRunner& run) override;
    void formRolePlay1(coursedata::PageObject& currentObject, const DialogRunner& run) override;

private:
    core::MessageBoxes& messages_;
};

}  // namespace editor

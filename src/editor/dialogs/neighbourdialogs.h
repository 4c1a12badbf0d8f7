#pragma once
#include "contracts/recorder.h"
#include "editor/newobjectdialogs.h"

namespace core {
class MessageBoxes;
}

namespace editor {

// Which waveform the sound-script editor draws when it opens for a dialogue line.
enum class SoundScriptWave {
    FirstSound,   // `FileSoundFileName`.Path + "\" + `TextSoundFileName`
    SecondSound,  // ... + `TextSoundFileName2`
    None,
};

// The speech subsystem's object dialogs as the page editor opens them, each on the hand-over
// record under the dialog contract (Tag "OLD"). `src/app` wires them.
class SpeechDialogs {
public:
    virtual ~SpeechDialogs() = default;
    // `FormRec`: a Record object's recorder, on the page audio's device and audio bar.
    virtual void formRec(coursedata::PageObject& currentObject, const contracts::RecorderPageAudio& pageAudio,
                         const DialogRunner& run) = 0;
    // `FormSoundScript`: the sound-script editor of a dialogue line, its waveform drawn first.
    virtual void formSoundScript(coursedata::PageObject& currentObject, SoundScriptWave wave,
                                 const DialogRunner& run) = 0;
};

// The movie subsystem's object dialogs as the page editor opens them.
class MovieDialogs {
public:
    virtual ~MovieDialogs() = default;
    // `FormMovie`: a film object.
    virtual void formMovie(coursedata::PageObject& currentObject, const DialogRunner& run) = 0;
    // `FormRolePlay1`: a Role Play object.
    virtual void formRolePlay1(coursedata::PageObject& currentObject, const DialogRunner& run) = 0;
};

// Stand in for the neighbours' dialogs until they are built: each says in the program's message
// box that its window is not available yet, and the record stays as it was.
class InterimSpeechDialogs : public SpeechDialogs {
public:
    explicit InterimSpeechDialogs(core::MessageBoxes& messages) : messages_(messages) {}
    void formRec(coursedata::PageObject& currentObject, const contracts::RecorderPageAudio& pageAudio,
                 const DialogRunner& run) override;
    void formSoundScript(coursedata::PageObject& currentObject, SoundScriptWave wave,
                         const DialogRunner& run) override;

private:
    core::MessageBoxes& messages_;
};

class InterimMovieDialogs : public MovieDialogs {
public:
    explicit InterimMovieDialogs(core::MessageBoxes& messages) : messages_(messages) {}
    void formMovie(coursedata::PageObject& currentObject, const DialogRunner& run) override;
    void formRolePlay1(coursedata::PageObject& currentObject, const DialogRunner& run) override;

private:
    core::MessageBoxes& messages_;
};

}  // namespace editor

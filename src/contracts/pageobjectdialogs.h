#pragma once
#include <functional>

#include "contracts/recorder.h"

class QDialog;

namespace coursedata {
struct PageObject;
}

namespace contracts {

// Shows a modal dialog and answers its result: the page window's dialog runner, so that tests
// answer the dialogs.
using DialogRunner = std::function<int(QDialog&)>;

// Which waveform the sound-script editor draws when it opens for a dialogue line.
enum class SoundScriptWave {
    FirstSound,   // the sound named in its first sound box, from the folder of its sound list
    SecondSound,  // the sound named in its second sound box, from the same folder
    None,
};

// The speech subsystem's object dialogs as the page editor opens them, each on the hand-over
// record under the dialog contract (Tag "OLD"), run modally by the page window's dialog runner.
// The program's setup serves them.
class SpeechDialogs {
public:
    virtual ~SpeechDialogs() = default;
    // `FormRec`: a Record object's recorder, on the page audio's device and audio bar.
    virtual void formRec(coursedata::PageObject& currentObject, const RecorderPageAudio& pageAudio,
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
    // `RolePlayObjectDialog`: a Role Play object.
    virtual void formRolePlay1(coursedata::PageObject& currentObject, const DialogRunner& run) = 0;
};

}  // namespace contracts

#pragma once
#include "app/voicecommandmenu.h"
#include "speech/pronunciation/pronunciationwindows.h"
#include "speech/recognition/sr.h"
#include "speech/recording/recorderwindows.h"
#include "speech/sentence/sentencewindows.h"
#include "speech/voicecommand/voicecommandwindows.h"

namespace app {

struct LearnerSetup;
struct ProgramCore;
struct ProgramSound;

// The speech windows and what the recogniser needs of the program: the voice-command hub and
// its popup menu's ticks, the recorder window of a Record object, the sentence window and the
// pronunciation windows.
class SpeechSetup {
    // First, so that they are set before the windows that reach the program through them.
    int editionId_;
    ProgramCore& core_;
    ProgramSound& sound_;
    LearnerSetup& learners_;

public:
    // `learners` set up the microphone (made after this).
    SpeechSetup(int editionId, ProgramCore& core, ProgramSound& sound, LearnerSetup& learners);

    // What the speech recogniser needs of the program: the sentence window's and the settings
    // dialog's (its engine list and engine dialogs).
    speech::SrServices srServices();
    speech::SentenceWindowServices sentenceWindowServices();
    // The pronunciation windows' recogniser and wave-audio devices (at the program's output level).
    speech::PronunciationServices pronunciationServices();
    speech::VoiceComparisonServices voiceComparisonServices();
    // The hub's load as the start routine and the settings dialog's "Ok" ask for it.
    void loadVoiceCommandHub(bool load);

    speech::SpeechEngineCheckOnce engineCheck;             // the core's engine check, once per run
    speech::VoiceCommandWindows voiceCommands;             // the voice-command hub
    VoiceCommandMenuLink voiceCommandMenu{voiceCommands};  // its popup menu's ticks
    speech::RecorderWindows recorderWindows;               // `FormRec` of a Record object
    speech::SentenceWindows sentenceWindows;
    speech::PronunciationWindows pronunciationWindows;
};

}  // namespace app

/*
 * Builds the learner windows and links their choices to the speech part and the page window
 * through callbacks.
 */
#include "app/setup/learnersetup.h"

#include "app/setup/programcore.h"
#include "app/setup/speechsetup.h"
#include "movies/viewers/mediaviewerwindows.h"
#include "player/pagewindowopener.h"
#include "speech/recognition/srlistener.h"

namespace app {

// `pageWindow` may not be constructed yet when this runs, so it is only captured by reference. The
// recognition services are likewise fetched from `speech` when a listener needs them, not here.
LearnerSetup::LearnerSetup(ProgramCore& core, SpeechSetup& speech, movies::MediaViewerWindows& mediaViewers,
                           player::PageWindowOpener& pageWindow)
    : windows({core.settings,
               core.paths,
               core.messages,
               [&core](int number) { return core.messageTexts.getMessageText(number); },
               speech.voiceCommands,
               {},
               &core.dialogs,
               speech::srListenerFactory([&speech] { return speech.srServices(); }),
               &mediaViewers,
               [&speech](bool load) { speech.loadVoiceCommandHub(load); },
               [&pageWindow](bool waveDevice) { pageWindow.setWaveDeviceServes(waveDevice); }}) {
}

}  // namespace app

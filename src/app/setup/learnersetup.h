#pragma once
#include "learners/window/learnerwindows.h"

namespace movies {
class MediaViewerWindows;
}
namespace player {
class PageWindowOpener;
}

namespace app {

struct ProgramCore;
class SpeechSetup;

// The learner windows: the learner list, the settings with backup and restore, the progress
// report, the contact details and the microphone's set-up.
struct LearnerSetup {
    // `mediaViewers` opens the settings' help pages; the settings' device choice goes to the
    // page sounds of `pageWindow`.
    LearnerSetup(ProgramCore& core, SpeechSetup& speech, movies::MediaViewerWindows& mediaViewers,
                 player::PageWindowOpener& pageWindow);

    learners::LearnerWindows windows;
};

}  // namespace app

#include "player/pagefilemodes.h"

#include "core/editions/editionlookups.h"
#include "core/state/appstate.h"

namespace player {

coursedata::PageFileModes pageFileModesFromAppState() {
    const core::AppState& state = core::appState();
    coursedata::PageFileModes modes;
    modes.designMode = state.modes.designMode;
    modes.checkAnswers = state.edition.checkAnswerEnabled;
    modes.productLine = core::isRelvanoEdition();
    return modes;
}

}  // namespace player

/*
 * Gathers the program-wide mode, edition and book state into the values that the page's object
 * files and the progress recorder take. The state is read afresh at each call, so ask again after
 * a mode or book change.
 */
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
    modes.invertedArchive = state.edition.invertedArchive;
    return modes;
}

coursedata::ProgressPlace progressPlaceFromAppState() {
    const core::AppState& state = core::appState();
    return {state.edition.xmlFileName, state.edition.xmlRootTag, state.book.unitCode};
}

}  // namespace player

#pragma once
#include "core/state/appstate.h"
#include "editor/dialogs/dialogsettings.h"

namespace testsupport {

// The object dialogs' settings as the program reads them from its state, for the tests that
// steer the page editor through the program-wide state.
inline editor::DialogSettings dialogSettingsOf(const core::AppState& state) {
    const core::ModeSwitches& modes = state.modes;
    return {modes.designMode,
            modes.voiceCommandAvailable && modes.voiceCommandOn,
            state.edition.resourceDllHandle,
            state.paths.programFolder,
            state.paths.dataRoot,
            state.edition.bookCode};
}

}  // namespace testsupport

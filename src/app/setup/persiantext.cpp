/*
 * Builds the table's loader and the shaper from the same table. A load searches by design mode and
 * by which folders are set, then shows the messages it returned.
 */
#include "app/setup/persiantext.h"

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"

namespace app {

PersianText::PersianText(const core::PathManager& paths) : loader(table, paths), shaper(table) {
}

void PersianText::load(core::MessageBoxes& messages) {
    const core::AppState& state = core::appState();
    const coursedata::PersianTableSearch search{state.modes.designMode, !state.paths.programFolder.isEmpty(),
                                                !state.paths.dataRoot.isEmpty()};
    core::showPlainMessages(messages, loader.loadPersianCharTable(search).messages);
}

}  // namespace app

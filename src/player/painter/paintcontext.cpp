#include "player/painter/paintcontext.h"

#include "core/state/appstate.h"
#include "skins/pictures/resourcepicture.h"

namespace player {

PaintContext paintContextFromAppState() {
    const core::AppState& state = core::appState();
    PaintContext context;
    context.designMode = state.modes.designMode;
    context.filterContent = state.edition.filterContent;
    context.edition = core::currentEditionBehaviour();
    // The library is looked up at each call: the launcher may load another one later.
    context.loadPicture = [](const QString& name) {
        return skins::loadResourcePicture(core::appState().edition.resourceDllHandle.get(), name);
    };
    return context;
}

}  // namespace player

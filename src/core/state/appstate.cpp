/*
 * Creates the program-wide state on the first call and returns that same object afterwards.
 */
#include "core/state/appstate.h"

namespace core {

AppState& appState() {
    static AppState state;
    return state;
}

}  // namespace core

/*
 * Finds a launch action by its exact name in the family tables, giving null when none matches.
 */
#include "launcher/launch/actiontables.h"

namespace launcher {

const LaunchAction* findLaunchAction(const QString& name) {
    for (const auto* list : {&corvelleActions()}) {
        for (const LaunchAction& action : *list) {
            if (action.name == name)
                return &action;
        }
    }
    return nullptr;
}

}  // namespace launcher

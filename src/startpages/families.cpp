/*
 * Looks up a start-page skin or a launch action by name, searching the families' tables one after
 * another in the order listed here. The pointers returned lead into those tables, so callers do
 * not own what they get.
 */
#include "startpages/families.h"

#include "startpages/skinengine.h"

namespace startpages {

const StartPageSkin* findStartPageSkin(const QString& name) {
    const StartPageSkin* first = nullptr;
    for (const auto* list :
         {&corvelle::skins(), &corvelle::productLineSkins(), &corvelle::partnerSkins(), &gorsewyn::skins(),
          &duvessa::skins(), &newerstyle::skins(), &olderstyle::columnSkins(), &loopstyle::skins(),
          &blockstyle::skins(), &partnerbrand::skins(), &earlier::skins(),
          &olderstyle::packRuledSkins()}) {
        for (const StartPageSkin& skin : *list) {
            if (skin.name != name)
                continue;
            const std::optional<PackCondition>& only = skin.dressesOnlyWhen;
            if (!only || packValue(only->variable) == only->value)
                return &skin;
            // Skins may share a name and differ by pack condition. With PackSorbenne at 300,
            // neither Sorbenne skin (100 and 200) matches, so the unit page, listed first, is the
            // fallback.
            if (first == nullptr)
                first = &skin;
        }
    }
    return first;
}

const LaunchAction* findLaunchAction(const QString& name) {
    for (const auto* list :
         {&corvelle::launchActions(), &corvelle::partnerActions(), &corvelle::allPacksActions(),
          &olderstyle::launchActions(), &newerstyle::launchActions(), &earlier::launchActions()}) {
        for (const LaunchAction& action : *list) {
            if (action.name == name)
                return &action;
        }
    }
    return nullptr;
}

}  // namespace startpages

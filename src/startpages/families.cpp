#include "startpages/families.h"

namespace startpages {

const StartPageSkin* findStartPageSkin(const QString& name) {
    for (const auto* list :
         {&corvelle::skins(), &corvelle::productLineSkins(), &corvelle::partnerSkins(), &gorsewyn::skins(),
          &duvessa::skins(), &newerstyle::skins(), &olderstyle::columnSkins(), &loopstyle::skins(),
          &blockstyle::skins(), &partnerbrand::skins()}) {
        for (const StartPageSkin& skin : *list) {
            if (skin.name == name)
                return &skin;
        }
    }
    return nullptr;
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

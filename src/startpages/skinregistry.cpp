/*
 * Finds a skin by exact, case-sensitive name and returns a pointer into the table's own list, not
 * a copy.
 */
#include "startpages/skintables.h"

namespace startpages {

const StartPageSkin* findStartPageSkin(const QString& name) {
    for (const auto* list : {&namedStyleSkins(), &productLineSkins()}) {
        for (const StartPageSkin& skin : *list) {
            if (skin.name == name)
                return &skin;
        }
    }
    return nullptr;
}

}  // namespace startpages

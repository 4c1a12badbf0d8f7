#pragma once
#include <QString>

#include "core/editions/makerwebsite.h"

namespace startpages {

// The maker's web site: the address the web-site elements open and show as their tool tip.
// One value for the whole program.
inline QString makerWebSite() {
    return core::makerWebSite();
}

}  // namespace startpages

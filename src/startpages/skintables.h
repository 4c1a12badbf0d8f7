#pragma once
#include <vector>

#include "startpages/startpageskin.h"

// The skin tables, one list per style; skinregistry.cpp looks a skin up among them.
namespace startpages {

// Edition 1 and the named style of edition 10's plain packs, editions 11 and 13.
const std::vector<StartPageSkin>& namedStyleSkins();
// The product-line pack page of edition 10.
const std::vector<StartPageSkin>& productLineSkins();

// The suffix sets the tables share.
namespace suffixes {
// Book elements: "_Up", "_Move", "_Down".
inline Suffixes book() {
    return {QStringLiteral("_Up"), QStringLiteral("_Move"), QStringLiteral("_Down"), std::nullopt};
}
// Book elements with a disabled picture.
inline Suffixes bookWithDisable() {
    return {QStringLiteral("_Up"), QStringLiteral("_Move"), QStringLiteral("_Down"),
            QStringLiteral("_Disable")};
}
// Command elements: "_up", "_Move", "_Down".
inline Suffixes command() {
    return {QStringLiteral("_up"), QStringLiteral("_Move"), QStringLiteral("_Down"), std::nullopt};
}
// Header buttons of the named style: no hover picture.
inline Suffixes header() {
    return {QStringLiteral("_Up"), QString(), QStringLiteral("_Down"), std::nullopt};
}
// No picture at all.
inline Suffixes none() {
    return {};
}
}  // namespace suffixes

}  // namespace startpages

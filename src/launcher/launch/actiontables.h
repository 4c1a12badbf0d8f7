#pragma once
#include <vector>

#include "launcher/launch/launchaction.h"

// The launch-action tables, one list per family; actionregistry.cpp looks an action up
// among them.
namespace launcher {

// Edition 1 and edition 10's plain and product-line packs.
const std::vector<LaunchAction>& corvelleActions();

}  // namespace launcher

#pragma once
#include "contracts/pageeditor.h"

namespace player {

// The press state the page window's parts share with the page editor.
using contracts::PressState;

}  // namespace player

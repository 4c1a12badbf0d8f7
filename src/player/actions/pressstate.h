#pragma once
#include "contracts/editedpage.h"

namespace player {

// The press state the page window's parts share with the page editor.
using contracts::PressState;

}  // namespace player

#pragma once
#include <memory>

namespace core {
class PathManager;
}
namespace platform {
class ResourceLibrary;
}

namespace player {

// The hover-help picture library "Help.dll" as the path manager finds it; nullptr when it is
// missing or is not a library.
std::shared_ptr<platform::ResourceLibrary> openHelpLibrary(const core::PathManager& paths);

}  // namespace player

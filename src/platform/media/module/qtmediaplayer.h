#pragma once
#include "platform/media/mediamodule.h"

namespace platform {

// The media module's player, on QMediaPlayer (mediamodule.h).
std::unique_ptr<MediaPlayerPort> makeQtMediaPlayer(MediaPlayerPort::Listener listener);

}  // namespace platform

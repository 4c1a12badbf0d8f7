#pragma once
#include "platform/media/mediamodule.h"

namespace platform {

// The media module's sound input, on QAudioSource (mediamodule.h).
std::unique_ptr<SoundSource> startQtSoundInput(const WavFormat& format, const QByteArray& inputId, QString* error);

}  // namespace platform

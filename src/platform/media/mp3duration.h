#pragma once
#include <QString>

namespace platform {

// The playing time of an MPEG audio file in milliseconds: its frame count times the length of
// one frame; 0 when the file has no MPEG audio frames (a PCM wave file, say) or cannot be read
// (Module1.GetMP3Duration).
float getMP3Duration(const QString& path);

}  // namespace platform

#pragma once
#include <QString>

namespace workbench {

// Plays the sound from `fromMs` to `toMs` through Qt Multimedia and returns when that part has
// played, letting window events run meanwhile (the wave device's play with wait). False when
// the sound cannot be loaded or played.
bool playSoundSegment(const QString& nativePath, qint64 fromMs, qint64 toMs);

}  // namespace workbench

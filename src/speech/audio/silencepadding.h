#pragma once
#include <QString>

namespace speech {

// `AddSilentSoundFile`: puts `silentTime` ms of silence before and after the samples of a
// recording, in place: silentTime x 88.2 zero bytes (44.1 kHz, 16-bit, mono, as the
// recogniser records) on each side, then the RIFF and data lengths set to the new size.
// The samples are found through the file's chunk list, so both the recogniser's 46-byte
// header and the canonical 44-byte one are padded right. False when the file is no RIFF
// wave, is too big to rewrite, or cannot be written; it is then left as it was.
bool addSilentSoundFile(const QString& srcFile, qint32 silentTime);

}  // namespace speech

#pragma once
#include <QFileDevice>
#include <QString>

namespace platform {

// For a change made of several steps, where a later step must not reach the disk before an
// earlier one (a journal that names files must not be there without the files), the earlier
// step is put on the disk first.

// Writes the open file's buffer and waits until its bytes are on the disk; false when either fails.
bool syncFileToDisk(QFileDevice& file);
// Waits until the folder's entries (files made, renamed or removed in it) are on the disk.
bool syncFolderToDisk(const QString& nativeFolder);

}  // namespace platform

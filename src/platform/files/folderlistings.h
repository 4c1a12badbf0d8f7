#pragma once
#include <QString>

#include "platform/files/filestamp.h"

namespace platform {

// The names in the folders where the path resolver had to match a name by the program's name
// rule (namematching.h: letter case and the form of yeh and kaf do not count), kept so that the
// next miss in the same folder does not list it again. A listing is used only while the
// folder's stamp is the one it was taken with: adding, removing or renaming an entry changes
// the folder's modification time, whoever does it. A listing taken before the folder's times
// had settled is not kept (see FileStamp::settledAt), so a change within the same clock tick is
// never missed.

// The entry of the folder whose name matches `name` by that rule, the first in the order of a
// folder listing (QDir's, by name); empty when none. `folderStamp` is the folder's
// stamp, taken before this call.
QString findMatchingEntry(const QString& folder, const FileStamp& folderStamp, const QString& name);

// Our own writes (a file saved, folders made, a file removed) drop the listings of the
// folders that hold the path, up to the root, rather than wait for their stamps to tell.
void forgetFolderListings(const QString& nativePath);

}  // namespace platform

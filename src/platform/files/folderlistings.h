#pragma once
#include <QString>
#include <optional>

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

// A file the program has just removed itself (a temp file after use): its name and its
// folder's stamp right after the removal, the last one per folder. While the folder keeps
// that stamp, nobody has put anything there since, so the next miss of the same name needs
// no listing: the file written under that name next (the next extraction to the same temp
// file) takes it as written. The stamp is taken by a stat right after the removal; on Linux
// 6.13 and later that marks the folder's times as seen, and the file systems with fine-grained
// times (ext4, xfs, btrfs, tmpfs) then give any later change another change time, however
// soon it comes. Two names that differ only in case, which the course's own system could not
// hold side by side, are not looked for once one of them is gone.
void noteRemovedFile(const QString& nativePath);
// True when `name` is the file last removed by the program from `folder` and the folder's
// stamp is still the one it had right after.
bool isRemovedFile(const QString& folder, const FileStamp& folderStamp, const QString& name);
// The folder's stamp right after the program removed `name` from it, when that is the file
// last removed there: while the folder keeps that stamp, the name is free.
std::optional<FileStamp> stampAfterRemoving(const QString& folder, const QString& name);

}  // namespace platform

#pragma once
#include <QString>

namespace platform {

// Making folders and removing files the program's way: besides doing it, each tells the path
// resolver's folder listings of the change at once (the atomic save does the same).

// The folder and every missing folder above it; true when it exists afterwards.
bool makeFolders(const QString& nativeFolder);
// True when the file was removed. The path resolver then knows the name is free until the
// folder changes again (noteRemovedFile), so a temp file removed after use this way costs the
// next writer of the same name no folder listing.
bool removeFile(const QString& nativePath);
// The file a program path text names, removed when it is there (a missing file leaves the
// listings alone); true when it was removed.
bool removeFileIfPresent(const QString& pathText);

}  // namespace platform

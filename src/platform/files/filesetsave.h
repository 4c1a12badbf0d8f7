#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

namespace platform {

// One file of a set saved together: its path and its whole new content.
struct FileToSave {
    QString nativePath;
    QByteArray bytes;
};

// Saves several files as one: after a crash at any moment the files hold either all their old
// contents or all their new ones, once the save is finished (finishInterruptedSave) before they
// are read again.
//
// A marker file (`markerPath`) names the files. It is written first, saying the save is being
// prepared; each new content is then written in full beside its file (a hidden staging copy in
// the same folder); then the marker says the save is committed: from here on the new contents
// are the save. Each staging copy is renamed over its file, and the marker goes last.
// A marker left from an earlier save is finished first.
//
// False with the reason in `error` when the save did not land. The old files are then as they
// were, unless a rename after the commit failed: then the marker stays, and finishing it later
// completes the save.
bool saveFilesTogether(const QString& markerPath, const std::vector<FileToSave>& files,
                       QString* error = nullptr);

// Finishes the save that the marker names: completes it when it was committed (renames the
// staging copies still there over their files), otherwise removes its staging copies; then
// removes the marker. Nothing to do without a marker. False when the marker has to stay (a
// rename failed; the next try completes the save).
bool finishInterruptedSave(const QString& markerPath);

// The marker of the set of files called `setName` in a folder (a hidden file).
QString saveMarkerPath(const QString& nativeFolder, const QString& setName);

// Finishes every interrupted save whose marker lies in the folder; returns how many.
int finishInterruptedSaves(const QString& nativeFolder);

}  // namespace platform

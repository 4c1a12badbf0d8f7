#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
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
// Each folder that holds files of the set gets a marker of the set (`setName`, a hidden file)
// naming the set's files in that folder and no others. The markers are written first, saying
// the save is being prepared; each new content is then written in full beside its file (a
// hidden staging copy in the same folder); then the marker of the first file's folder says the
// save is committed, and the others follow: from the first commit on the new contents are the
// save. Each staging copy is renamed over its file, and the markers go last.
// Markers left from an earlier save of the set are finished first (what cannot be finished is
// set aside and logged).
//
// False with the reason in `error` when the save did not land. The old files are then as they
// were, unless a rename after the commit failed: then the markers stay, and finishing them later
// completes the save or, when that cannot be done either, sets it aside.
bool saveFilesTogether(const QString& setName, const std::vector<FileToSave>& files,
                       QString* error = nullptr);

// A marker names a few files of its folder, each by a path of at most PATH_MAX bytes: a page's
// save needs a few kilobytes. A larger marker is refused by its size, unread.
constexpr qint64 MaxSaveMarkerBytes = 64 * 1024;

// A save that recovery could not finish: its markers were set aside (renamed beside themselves,
// or passed over for the rest of the run where the disc cannot be written) and no file was
// touched.
struct SetAsideSave {
    QString setName;
    QStringList folders;  // where its markers lay
    QString reason;       // for the log
};

// What finishing interrupted saves came to.
struct SaveRecovery {
    int finished = 0;                    // saves completed or rolled back
    std::vector<SetAsideSave> setAside;  // saves set aside by this call, each reported once
};

// Finishes the save of the set whose markers may lie in `nativeFolders`: completes it when one
// of them says it was committed (renames the staging copies still there over their files),
// otherwise removes its staging copies; then removes the markers. A marker that is not a plain
// file, is larger than a marker can be, or names anything but a file of its own folder, and a
// staging copy or (in a committed save) a file that is not a regular file of that folder, set the
// whole save aside untouched; so does a committed save whose renames fail. A marker that is no
// marker at all names nothing and is removed.
SaveRecovery finishInterruptedSave(const QStringList& nativeFolders, const QString& setName);

// The marker of the set of files called `setName` in a folder (a hidden file).
QString saveMarkerPath(const QString& nativeFolder, const QString& setName);

// Finishes every interrupted save whose marker lies in the folder, each together with the
// markers of the same set in `partnerFolders` (the other folders a save of several folders
// writes in).
SaveRecovery finishInterruptedSaves(const QString& nativeFolder, const QStringList& partnerFolders = {});

}  // namespace platform

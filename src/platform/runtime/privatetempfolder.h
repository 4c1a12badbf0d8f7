#pragma once
#include <QString>
#include <QTemporaryDir>

namespace platform {

// A temp folder of this run alone (mode 0700 under the system's temp folder), removed with
// everything in it when the run ends. The fixed temp file names the program uses live in
// it, so two users or two runs never meet in a shared folder.
//
// A cleaner of old temp files, or a user tidying up, may remove the folder while the run goes
// on; every write into it first makes it again (keepFor), so what the program takes out of its
// archives can still be written and played.
class PrivateTempFolder {
public:
    PrivateTempFolder();
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }  // without a trailing separator
    // Removed for good: no later write makes it again.
    void remove();

    // Before a write of `nativePath` (a file, or a folder to be made): when the path lies in the
    // private temp folder of a live run and that folder is gone, it is made again, the owner's
    // alone as it was made. False, with the reason in `problem`, when it cannot be (its parent
    // cannot be written, or something else stands in its place: a file, a link, a folder of
    // another user). True for a path outside every such folder.
    static bool keepFor(const QString& nativePath, QString* problem = nullptr);

    // The live run's folder that the path text (either separator; relative to the current
    // folder) names or lies in, as the folder was made, and in `below` the rest of the path
    // after it; empty when it lies in none. The folder's name is the program's own: it is never
    // matched without regard to case, so that a folder or link of someone else's whose name
    // differs from it only in case never stands in for it (platform::resolvePath takes this
    // part of a path as it is written).
    static QString liveFolderOf(const QString& pathText, QString* below = nullptr);

private:
    QTemporaryDir dir_;
};

}  // namespace platform

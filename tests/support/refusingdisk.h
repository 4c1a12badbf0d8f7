#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A folder whose file system refuses writes, for tests of what a save does on a full or a
// read-only disk. The test lays out the old files first, then calls refuse(); writes are
// allowed again when it ends (or at allowWrites()).
//
// As root the folder is a small tmpfs mounted for the test alone: fill() fills it to its last
// block, so writes fail as on a full disk ("No space left on device"), and makeReadOnly()
// mounts it again read-only. Where no file system can be mounted, fill() lowers the process's
// file-size limit to 0 instead, so that every write to a file fails ("File too large"), and
// makeReadOnly() takes the write permission from the folders, which binds all but root.
class RefusingDisk {
public:
    RefusingDisk();
    ~RefusingDisk();
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    QString path() const { return dir_.path(); }                // no trailing separator
    QString folderText() const { return dir_.path() + u'/'; }  // with one, as the program keeps folders
    QString filePath(const QString& relative) const;
    // Writes a file (making its folders) and returns its full path; before the refusal only.
    QString writeFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relative) const;
    // Every name in the folder, hidden ones included (a save's temporary copy would show here),
    // the filler of a full disk left out.
    QStringList fileNames(const QString& relativeFolder = QString()) const;

    // How the writes are refused, for the test's log.
    QString how() const;
    // The system's reason for a refused write, as the program names it: "Read-only file system"
    // on the read-only tmpfs, "Permission denied" in the folders without write permission that
    // stand for a read-only disk where none can be mounted.
    QString reason() const;

    enum class Way {
        Full,      // no file can grow
        ReadOnly,  // nothing can be written or created
    };
    static constexpr Way Ways[] = {Way::Full, Way::ReadOnly};
    // From now on writes are refused the given way. A full disk can always be had; false where
    // a read-only one cannot (root, and no file system can be mounted): the test's output then
    // says why, and the test passes over that way.
    bool refuse(Way way);
    void allowWrites();

private:
    void fill();
    bool makeReadOnly();

    enum class Refusal { None, Full, FileSizeLimit, ReadOnlyMount, NoPermission };

    QTemporaryDir dir_;
    bool mounted_ = false;
    Refusal refusal_ = Refusal::None;
    QString why_;
};

}  // namespace testsupport

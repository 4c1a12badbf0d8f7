#pragma once
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace learners {

// `UserBackupFile` (".ndf"): one record per stored file, back to back, in the folder
// listing's name order, with no header, count or end marker:
//   [name length: signed 32-bit little-endian][the name in Windows-1256]
//   [data length: signed 32-bit little-endian][the data]
// The Windows program reads and writes the same bytes, so backups travel both ways.
inline const QString BackupExtension = QStringLiteral(".ndf");

// A file of the learner's folder that a backup stores.
struct BackupEntry {
    QString name;  // without folder
    QString path;  // on this machine
    qint64 size = 0;
};

// The files a backup of the folder holds, in name order (without regard to case): the plain
// files directly inside it, not hidden, longer than 0 bytes; names ending in "WAV" (without
// regard to case) only with `includeAudio`. A missing folder holds none.
QList<BackupEntry> backupEntries(const QString& folder, bool includeAudio);
qint64 totalSize(const QList<BackupEntry>& entries);
// The size label: the bytes below 1024, else whole kilobytes " Kb" below 1,048,576, else whole
// megabytes " Mb" (fractions dropped).
QString backupSizeLabel(qint64 bytes);
// The chosen name with ".ndf" appended unless it already ends so (without regard to case).
QString backupFilePath(const QString& chosen);

// The result of one backup or restore: done when every file was stored or written.
struct BackupOutcome {
    bool done = false;
    QString failure;     // what stopped it (nothing was written or changed then)
    QStringList missed;  // files left out of a backup that otherwise succeeded
    int files = 0;       // files stored or written
};

using BackupProgress = std::function<void(int index, int count)>;

// Streams the files into the backup through an atomic save: a failed backup leaves no file
// (an older file of that name stays as it was). A file that cannot be opened is left out and
// named in `missed`; `progress` hears the index of each stored file.
BackupOutcome writeUserBackup(const QString& backupPath, const QList<BackupEntry>& entries,
                              const BackupProgress& progress = {});

// Why a backup was refused before anything was written.
enum class BackupProblem { None, Unreadable, Damaged, Unsafe };

// Reads a backup from outside the program, checks all of it before anything is written, and
// restores it into one learner's folder.
//
// A record is refused as damaged when a length is negative, zero or larger than what the file
// still holds, or the record is cut short; as unsafe when its name is longer than 255 bytes,
// ".", "..", or holds "/", "\", ":" or a control character, since a restore writes only plain
// file names directly into the learner's folder.
class UserBackupReader {
public:
    struct Record {
        QString name;
        qint64 dataOffset = 0;
        qint64 dataLength = 0;
    };

    explicit UserBackupReader(const QString& backupPath);

    // Reads every record's name and lengths (the data is passed over, not held).
    BackupProblem check();
    BackupProblem problem() const { return problem_; }
    QString problemText() const { return problemText_; }
    const QList<Record>& records() const { return records_; }

    // After a successful check: restores every record into the learner's folder (made when
    // missing; not a link), with the files named in `filesToRemove` leaving it, as one act
    // (core::FolderRestore): a failure before the records are all written leaves the folder as
    // it was, and a program stopped on the way leaves it whole as it was or whole restored
    // after the next start. A record whose name matches a file of the folder by the program's
    // name rule (letter case and the form of yeh and kaf aside, platform/text/namematching.h)
    // writes over that file. `progress` hears of each record written; `afterStep` runs after
    // each step that changes the disk.
    BackupOutcome restoreInto(const QString& learnerFolder, const QStringList& filesToRemove = {},
                              const BackupProgress& progress = {},
                              const std::function<void()>& afterStep = {});

    // The problem of a record name: empty when it is a plain file name.
    static QString nameProblem(const QByteArray& nameBytes);

private:
    BackupProblem refuse(BackupProblem problem, const QString& text);

    QFile file_;
    QList<Record> records_;
    BackupProblem problem_ = BackupProblem::None;
    QString problemText_;
    bool checked_ = false;
};

}  // namespace learners

/*
 * Writes a learner's files into one backup file and reads such a file back into a folder. For a
 * backup, the listed entries are streamed as length-prefixed records into a temporary file, which
 * replaces the target once it is whole. For a restore, `check()` walks the records and keeps each
 * name and data offset, and `restoreInto()` then copies from those offsets through the same open
 * file. It refuses to run until a check has succeeded. Names are settled and tested before the
 * first record is staged, and the folder's files are exchanged in the final commit.
 */
#include "learners/backup/userbackupfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <QtEndian>
#include <cstdio>

#include "core/learners/folderrestore.h"
#include "learners/logging.h"
#include "platform/runtime/datafolderlock.h"
#include "platform/text/codepages.h"
#include "platform/text/namematching.h"

namespace learners {

namespace {

// Records are streamed through a buffer of this size: memory does not grow with the files.
constexpr qint64 CopyBufferSize = 256 * 1024;
// Counted in encoded bytes, before the name is decoded.
constexpr int MaxNameBytes = 255;

// The byte order is fixed here whatever the machine uses: a length of 300 is written as 2C 01 00
// 00. The caller must keep the length within 32 signed bits, since the cast does not check it.
bool writeLength(QIODevice& out, qint64 length) {
    char bytes[4];
    qToLittleEndian<qint32>(static_cast<qint32>(length), bytes);
    return out.write(bytes, 4) == 4;
}

// Copies exactly `length` bytes; false when either side fails or the source ends early.
bool copyBytes(QIODevice& from, QIODevice& to, qint64 length) {
    // The buffer is no larger than the data: 600 KB goes through as chunks of up to 256, 256 and
    // 88 KB, while a 10-byte file takes a 10-byte buffer.
    QByteArray buffer(static_cast<qsizetype>(qMin(length, CopyBufferSize)), Qt::Uninitialized);
    while (length > 0) {
        const qint64 chunk = qMin(length, CopyBufferSize);
        const qint64 got = from.read(buffer.data(), chunk);
        if (got <= 0 || to.write(buffer.constData(), got) != got)
            return false;
        // A read may return less than was asked for, so the count goes down by what really arrived
        // and the loop asks again for the rest.
        length -= got;
    }
    return true;
}

// The name each record is restored under, by the name rule the program finds files with: a file
// already in the folder that matches the record's name (the same name first) is written over
// rather than joined by a second one beside it (a name from Windows may hold the Persian yeh
// where the folder's file holds the Arabic one), and records whose names match one another
// are one file, the later replacing the earlier.
QStringList restoredNames(const QString& folder, const QList<UserBackupReader::Record>& records) {
    // Hidden and system entries and folders are listed too, so that a record matching one of them
    // is noticed here and meets the target checks in `restoreInto()`.
    const QStringList present =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QHash<QString, QString> byKey;
    for (const QString& name : present) {
        const QString key = platform::nameMatchKey(name);
        // The first listed of several matching names keeps the key.
        if (!byKey.contains(key))
            byKey.insert(key, name);
    }
    QStringList names;
    for (const UserBackupReader::Record& record : records) {
        // An exact match wins over the key: with both "a.txt" and "A.txt" in the folder, each
        // record goes to its own namesake.
        if (present.contains(record.name)) {
            names.append(record.name);
            continue;
        }
        const QString key = platform::nameMatchKey(record.name);
        // A new name claims its key for the records after it. If "Notes.txt" and then "notes.txt"
        // are stored and the folder has neither, both get "Notes.txt". The result keeps one name
        // per record, in record order, because `restoreInto()` pairs them by index.
        if (!byKey.contains(key))
            byKey.insert(key, record.name);
        names.append(byKey.value(key));
    }
    return names;
}

// Moves the finished temporary file over `target` in one step (rename replaces an existing file).
bool replaceFile(QTemporaryFile& file, const QString& target) {
    // `std::rename` takes raw bytes, so both paths are put into the file system's encoding first.
    const QByteArray from = QFile::encodeName(file.fileName());
    const QByteArray to = QFile::encodeName(target);
    if (std::rename(from.constData(), to.constData()) != 0)
        return false;
    // The temporary name no longer exists after the rename, so the object must stop trying to
    // delete it. On failure the automatic removal stays on and clears the unfinished file.
    file.setAutoRemove(false);
    return true;
}

}  // namespace

QList<BackupEntry> backupEntries(const QString& folder, bool includeAudio) {
    QList<BackupEntry> entries;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return entries;
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        // The format has no place for empty files: `check()` refuses a data length below 1.
        if (info.size() < 1)
            continue;
        // Only the last three letters are compared, without a dot, so "a.wav" and "awav" are both
        // left out.
        if (!includeAudio && info.fileName().endsWith(QStringLiteral("WAV"), Qt::CaseInsensitive))
            continue;
        entries.append({info.fileName(), info.absoluteFilePath(), info.size()});
    }
    return entries;
}

// Counts file data only; the name and length fields of the records are not included.
qint64 totalSize(const QList<BackupEntry>& entries) {
    qint64 sum = 0;
    for (const BackupEntry& entry : entries)
        sum += entry.size;
    return sum;
}

// Integer division drops the fraction: 1023 gives "1023", 1536 gives "1 Kb", 1048575 gives "1023
// Kb" and 1572864 gives "1 Mb".
QString backupSizeLabel(qint64 bytes) {
    if (bytes < 1024)
        return QString::number(bytes);
    if (bytes < 1048576)
        return QString::number(bytes / 1024) + QStringLiteral(" Kb");
    return QString::number(bytes / 1048576) + QStringLiteral(" Mb");
}

// Another extension is kept and added to: "ali.bak" becomes "ali.bak.ndf", while "ali.NDF" stays
// as it is.
QString backupFilePath(const QString& chosen) {
    return chosen.endsWith(BackupExtension, Qt::CaseInsensitive) ? chosen : chosen + BackupExtension;
}

BackupOutcome writeUserBackup(const QString& backupPath, const QList<BackupEntry>& entries,
                              const BackupProgress& progress) {
    BackupOutcome outcome;
    // Written beside the target and renamed over it once whole: an older backup of the same name
    // stays until the new one is complete, and a failed backup leaves nothing behind. No forced
    // flush to the disk: that alone tripled the time of a backup against copying the files.
    QTemporaryFile out(backupPath + QStringLiteral(".XXXXXX"));
    if (!out.open()) {
        outcome.failure = QStringLiteral("The backup file could not be created: %1").arg(out.errorString());
        return outcome;
    }
    // A temporary file is the owner's alone; the finished backup is readable as any saved file.
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    for (int i = 0; i < entries.size(); ++i) {
        const BackupEntry& entry = entries[i];
        QFile in(entry.path);
        if (!in.open(QIODevice::ReadOnly)) {
            qCWarning(lcLearners) << "backup leaves out" << entry.path << in.errorString();
            outcome.missed.append(entry.name);
            continue;
        }
        // The size is taken once and becomes the record's length. A file that grows during the
        // copy is stored up to this size; one that shrinks makes `copyBytes` fail.
        const qint64 length = in.size();
        if (length < 1)
            continue;  // emptied since it was listed
        const std::optional<QByteArray> name =
            platform::encodeTextExactly(entry.name, platform::CodePage::Windows1256);
        // Both limits come from the format: the name must survive the Windows-1256 encoding
        // without loss, and the length must fit a signed 32-bit field, at most 2147483647 bytes.
        // Such a file is left out before any of its bytes are written.
        if (!name || length > std::numeric_limits<qint32>::max()) {
            qCWarning(lcLearners) << "backup cannot hold" << entry.path;
            outcome.missed.append(entry.name);
            continue;
        }
        // A failure inside a record ends the whole backup, unlike a file that cannot be opened.
        // Part of the record may already be written, and with no markers between records a reader
        // could not find the next one.
        if (!writeLength(out, name->size()) || out.write(*name) != name->size() ||
            !writeLength(out, length) || !copyBytes(in, out, length)) {
            outcome.failure =
                QStringLiteral("The file %1 could not be stored in the backup.").arg(entry.name);
            return outcome;
        }
        ++outcome.files;
        if (progress)
            progress(i, static_cast<int>(entries.size()));
    }
    // Flushing comes first, so that buffered bytes are in the file before it takes the target's
    // name.
    if (!out.flush() || !replaceFile(out, backupPath)) {
        outcome.failure = QStringLiteral("The backup file could not be written: %1").arg(out.errorString());
        return outcome;
    }
    // With files missed, the backup still exists under its final name, but `done` is false and
    // `failure` is empty; the caller has to look at `missed`.
    outcome.done = outcome.missed.isEmpty();
    return outcome;
}

UserBackupReader::UserBackupReader(const QString& backupPath) : file_(backupPath) {
}

// Works on the stored bytes rather than the decoded text, and returns a phrase that fits into the
// refusal message.
QString UserBackupReader::nameProblem(const QByteArray& nameBytes) {
    if (nameBytes.isEmpty())
        return QStringLiteral("a file without a name");
    if (nameBytes.size() > MaxNameBytes)
        return QStringLiteral("a file name longer than %1 bytes").arg(MaxNameBytes);
    if (nameBytes == "." || nameBytes == "..")
        return QStringLiteral("the name \"%1\"").arg(QString::fromLatin1(nameBytes));
    for (const char c : nameBytes) {
        // Where `char` is signed, bytes from 0x80 up, which Windows-1256 uses for Arabic letters,
        // would be negative and pass for control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return QStringLiteral("a control character in a file name");
        if (c == '/' || c == '\\' || c == ':')
            return QStringLiteral("a folder in the file name \"%1\"")
                .arg(platform::decodeText(nameBytes, platform::CodePage::Windows1256));
    }
    return {};
}

// The records gathered so far are dropped, so a refused backup never exposes a partial list.
BackupProblem UserBackupReader::refuse(BackupProblem problem, const QString& text) {
    problem_ = problem;
    problemText_ = text;
    records_.clear();
    qCWarning(lcLearners) << "backup refused:" << file_.fileName() << text;
    return problem;
}

// Walks the file by offset. For a record with the name "a.txt" and 10 data bytes, the name length
// lies at 0, the name at 4, the data length at 9 and the data at 13; the next record starts at 23.
// The file stays open afterwards for `restoreInto()`.
BackupProblem UserBackupReader::check() {
    checked_ = true;
    records_.clear();
    if (!file_.isOpen() && !file_.open(QIODevice::ReadOnly))
        return refuse(BackupProblem::Unreadable, file_.errorString());
    const qint64 size = file_.size();
    qint64 at = 0;
    const auto readLength = [this, &at](qint32& value) {
        char bytes[4];
        if (!file_.seek(at) || file_.read(bytes, 4) != 4)
            return false;
        value = qFromLittleEndian<qint32>(bytes);
        at += 4;
        return true;
    };
    while (at < size) {
        qint32 nameLength = 0;
        if (size - at < 4 || !readLength(nameLength))
            return refuse(BackupProblem::Damaged, QStringLiteral("a record is cut short"));
        // The length is compared with the bytes left before anything of that size is read, so a
        // false length cannot cause a huge allocation.
        if (nameLength < 1 || nameLength > size - at)
            return refuse(BackupProblem::Damaged, QStringLiteral("a name length of %1").arg(nameLength));
        // No seek is needed, as reading the length left the file just before the name.
        const QByteArray name = file_.read(nameLength);
        if (name.size() != nameLength)
            return refuse(BackupProblem::Damaged, QStringLiteral("a record is cut short"));
        at += nameLength;
        if (const QString problem = nameProblem(name); !problem.isEmpty())
            return refuse(BackupProblem::Unsafe, problem);
        qint32 dataLength = 0;
        if (size - at < 4 || !readLength(dataLength))
            return refuse(BackupProblem::Damaged, QStringLiteral("a record is cut short"));
        if (dataLength < 1 || dataLength > size - at)
            return refuse(BackupProblem::Damaged, QStringLiteral("a data length of %1").arg(dataLength));
        // Only the position of the data is kept; the next `readLength` seeks past it.
        records_.append({platform::decodeText(name, platform::CodePage::Windows1256), at, dataLength});
        at += dataLength;
    }
    problem_ = BackupProblem::None;
    return problem_;
}

BackupOutcome UserBackupReader::restoreInto(const QString& learnerFolder, const QStringList& filesToRemove,
                                            const BackupProgress& progress,
                                            const std::function<void()>& afterStep) {
    BackupOutcome outcome;
    if (!checked_ || problem_ != BackupProblem::None) {
        outcome.failure = QStringLiteral("The backup was not checked.");
        return outcome;
    }
    // Asked before the folder is created, so a refusal here leaves the disk untouched.
    if (QString why; !platform::DataFolderLock::keepHoldFor(learnerFolder, &why)) {
        outcome.failure = QStringLiteral("The backup cannot be restored: %1").arg(why);
        return outcome;
    }
    if (!QDir().mkpath(learnerFolder)) {
        outcome.failure = QStringLiteral("The learner's folder could not be created.");
        return outcome;
    }
    const QString folder = QDir::cleanPath(QFileInfo(learnerFolder).absoluteFilePath());
    // Resolved against the folder as it is now, before staging adds or commit removes anything.
    const QStringList names = restoredNames(folder, records_);
    for (const QString& name : names) {
        // The character checks keep the name a plain one; a link of that name must not lead out.
        const QFileInfo target(folder + u'/' + name);
        // All names are tested before `begin()`, so one bad target stops the restore before any
        // record is staged.
        if (target.absolutePath() != folder || (target.isSymLink() || target.isDir())) {
            outcome.failure =
                QStringLiteral("The backup would write outside the learner's folder (%1).").arg(name);
            return outcome;
        }
    }
    core::FolderRestore restore(folder);
    restore.afterStep = afterStep;
    QString error;
    if (!restore.begin(&error)) {
        outcome.failure = error;
        return outcome;
    }
    for (int i = 0; i < records_.size(); ++i) {
        const Record& record = records_[i];
        // Seeks for each record, because the check left the file at another position and the data
        // is not contiguous.
        const auto copyRecord = [this, &record](QFileDevice& staged) {
            return file_.seek(record.dataOffset) && copyBytes(file_, staged, record.dataLength);
        };
        if (!restore.stage(names[i], copyRecord, &error)) {
            outcome.failure = QStringLiteral("The file %1 could not be written: %2").arg(names[i], error);
            return outcome;
        }
        if (progress)
            progress(i, static_cast<int>(records_.size()));
    }
    // The files to remove are handed over only now, after every record has been staged; an earlier
    // failure returns without reaching this step.
    const core::FolderRestore::Result result = restore.commit(filesToRemove);
    outcome.files = result.moved;
    outcome.missed = result.missed;
    // A commit can go through and still miss files. That counts as not done, and the failure text
    // then lists their names.
    outcome.done = result.committed && result.missed.isEmpty();
    if (!result.committed)
        outcome.failure = result.failure;
    else if (!outcome.done)
        outcome.failure =
            QStringLiteral("These files could not be restored: %1").arg(outcome.missed.join(u", "));
    return outcome;
}

}  // namespace learners

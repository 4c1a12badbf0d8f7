// Learner backup files from outside: a ".ndf" file chosen in the restore window is checked
// whole and, when it passes, restored into a learner's folder that already holds files; the
// restored folder is backed up again.
//
// Input: a flags byte (bit 0: the folder's own files are removed before the move, as the
// restore window's "Yes" does), the names of the
// files the folder holds before (length-prefixed, "/"-separated, Windows-1256), then the
// backup file whole.
//
// Properties: a refused backup writes nothing and leaves the folder as it was; a record the
// check accepts has a plain file name; a restore leaves nothing beside the folder (no staging
// folder); one that fails before the move leaves the folder as it was; one that succeeds
// leaves the folder holding (besides, unless removed, the files that were there) one file for
// each name by the program's name rule, letter case and the two forms of yeh and kaf aside
// ("A.xml" and "a.xml" are one name): named as the folder's file of that name, else as the
// first record of it, with the data of the last record of it; a backup of the restored folder
// checks and reads again as the same files, less the hidden ones.
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include "fuzz/support/fuzzinput.h"
#include "learners/backup/userbackupfile.h"
#include "platform/text/codepages.h"
#include "platform/text/namematching.h"

namespace {

using learners::BackupProblem;
using learners::UserBackupReader;

constexpr qsizetype MaxNameBytes = 255;

// A folder's files with their bytes.
QMap<QString, QByteArray> filesOf(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(info.fileName(), fuzzing::readFile(info.absoluteFilePath()));
    return files;
}

// What a checked backup restores into a folder that holds the files `present`: for each name
// by the name rule, the data of its last record, under the name of the present file that
// matches it or else of its first record.
QMap<QString, QByteArray> recordsOf(const QString& backupPath, const QList<UserBackupReader::Record>& records,
                                    const QStringList& present = {}) {
    const QByteArray bytes = fuzzing::readFile(backupPath);
    QHash<QString, QString> nameOf;  // by the key of the name rule
    for (const QString& name : present)
        nameOf.insert(platform::nameMatchKey(name), name);
    QMap<QString, QByteArray> files;
    for (const UserBackupReader::Record& record : records) {
        const QString name = nameOf.value(platform::nameMatchKey(record.name), record.name);
        nameOf.insert(platform::nameMatchKey(record.name), name);
        files.insert(name, bytes.mid(record.dataOffset, record.dataLength));
    }
    return files;
}

// The folder's files before the restore: each a few bytes of its own. No two of them are one
// name by the name rule, as in a folder the program or Windows made.
void layOutFolder(const QString& folder, const QByteArray& names) {
    QDir().mkpath(folder);
    const QString text = platform::decodeText(names, platform::CodePage::Windows1256);
    QSet<QString> keys;
    int n = 0;
    for (const QString& name : text.split(u'/', Qt::SkipEmptyParts)) {
        if (++n > 8)
            break;
        if (!UserBackupReader::nameProblem(platform::encodeText(name, platform::CodePage::Windows1256))
                 .isEmpty())
            continue;
        if (QFile::encodeName(name).size() > MaxNameBytes)
            continue;  // longer than a file name on this system
        if (keys.contains(platform::nameMatchKey(name)))
            continue;
        keys.insert(platform::nameMatchKey(name));
        fuzzing::writeFile(QStringLiteral("Res/learner/") + name, "before " + name.toUtf8());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::InputParts parts(data, size);
    const quint8 flags = parts.byte();
    const QByteArray names = parts.next();
    const QByteArray backup = parts.rest();

    const QString res = fuzzing::freshFolder(QStringLiteral("Res"));
    const QString folder = res + QStringLiteral("/learner");
    layOutFolder(folder, names);
    const QMap<QString, QByteArray> before = filesOf(folder);
    const QString backupPath = fuzzing::writeFile(QStringLiteral("backup.ndf"), backup);

    UserBackupReader reader(backupPath);
    if (reader.check() != BackupProblem::None) {
        FUZZ_CHECK(reader.records().isEmpty());
        FUZZ_CHECK(filesOf(folder) == before);
        return 0;
    }
    for (const UserBackupReader::Record& record : reader.records())
        FUZZ_CHECK(
            UserBackupReader::nameProblem(platform::encodeText(record.name, platform::CodePage::Windows1256))
                .isEmpty());
    const QMap<QString, QByteArray> restored = recordsOf(backupPath, reader.records(), before.keys());

    const bool removeFirst = flags & 1;
    const QStringList toRemove = removeFirst ? QStringList(before.keys()) : QStringList();
    const learners::BackupOutcome outcome = reader.restoreInto(folder, toRemove);
    FUZZ_CHECK(QDir(res).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) ==
               QStringList{QStringLiteral("learner")});
    if (!outcome.done) {
        FUZZ_CHECK(!outcome.failure.isEmpty());
        // Only files that could not be moved in, after the point of no return, leave a change.
        if (outcome.missed.isEmpty())
            FUZZ_CHECK(filesOf(folder) == before);
        return 0;
    }
    QMap<QString, QByteArray> expected = removeFirst ? QMap<QString, QByteArray>() : before;
    expected.insert(restored);
    FUZZ_CHECK(filesOf(folder) == expected);

    // The restored folder backed up again restores to the same files.
    const QString again = fuzzing::privateFolder() + QStringLiteral("/again.ndf");
    QFile::remove(again);
    const learners::BackupOutcome written =
        learners::writeUserBackup(again, learners::backupEntries(folder, true), {});
    FUZZ_CHECK(written.done);
    UserBackupReader second(again);
    FUZZ_CHECK(second.check() == BackupProblem::None);
    // A backup leaves out hidden files, as it always did; here their names begin with a dot.
    for (auto file = expected.begin(); file != expected.end();)
        file = file.key().startsWith(u'.') ? expected.erase(file) : std::next(file);
    FUZZ_CHECK(recordsOf(again, second.records()) == expected);
    return 0;
}

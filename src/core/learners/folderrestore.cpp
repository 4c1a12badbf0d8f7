#include "core/learners/folderrestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "core/logging.h"
#include "platform/files/atomicsave.h"
#include "platform/files/disksync.h"
#include "platform/files/filestamp.h"
#include "platform/files/folderentries.h"
#include "platform/files/folderlistings.h"
#include "platform/runtime/datafolderlock.h"

namespace core {
namespace {

using platform::isNameInFolder;

const QString kJournalSuffix = QStringLiteral(".journal");

// A staging folder untouched this long belongs to no restore under way.
constexpr qint64 SettledSeconds = 60;

// ".<learner folder>.restore-XXXXXX": the learner folder's name is captured.
const QRegularExpression& stagingName() {
    static const QRegularExpression name(QStringLiteral("^\\.(.+)\\.restore-[A-Za-z0-9]{6}$"));
    return name;
}

// A journal, or the copy its save leaves beside it when stopped; the staging folder's name is
// captured.
const QRegularExpression& journalName() {
    static const QRegularExpression name(
        QStringLiteral("^(\\..+\\.restore-[A-Za-z0-9]{6})\\.journal(\\.[A-Za-z0-9]{6})?$"));
    return name;
}

bool entryExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool isOwnFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

struct Journal {
    QString folder;  // the learner's folder, by its name in the same "Res" folder
    QStringList remove;
    QStringList move;
};

QByteArray journalBytes(const Journal& journal) {
    QJsonObject object;
    object.insert(QStringLiteral("folder"), journal.folder);
    object.insert(QStringLiteral("remove"), QJsonArray::fromStringList(journal.remove));
    object.insert(QStringLiteral("move"), QJsonArray::fromStringList(journal.move));
    return QJsonDocument(object).toJson();
}

std::optional<QStringList> namesIn(const QJsonValue& value) {
    if (!value.isArray())
        return std::nullopt;
    QStringList names;
    for (const QJsonValue& entry : value.toArray()) {
        if (!entry.isString() || !isNameInFolder(entry.toString()))
            return std::nullopt;
        names.append(entry.toString());
    }
    return names;
}

// A journal names the files of one learner's folder, a few hundred bytes each at the most.
constexpr qint64 MaxJournalBytes = 16 * 1024 * 1024;

// What the place of a journal holds.
struct JournalRead {
    std::optional<Journal> journal;  // none when missing or not one this program saved whole
    QString refusal;  // why it is set aside unread: no plain file, or larger than a journal can be
};

JournalRead readJournal(const QString& path) {
    const platform::RecordRead read = platform::readRecordFile(path, MaxJournalBytes);
    switch (read.status) {
    case platform::RecordRead::Status::Read: break;
    case platform::RecordRead::Status::Missing: return {};
    case platform::RecordRead::Status::NotAFile: return {std::nullopt, QStringLiteral("the journal is not a file")};
    case platform::RecordRead::Status::TooLarge:
        return {std::nullopt, QStringLiteral("the journal is larger than a journal can be")};
    case platform::RecordRead::Status::Unreadable: return {std::nullopt, QStringLiteral("the journal cannot be read")};
    }
    const QJsonDocument document = QJsonDocument::fromJson(read.bytes);
    const QJsonObject object = document.object();
    const QString folder = object.value(QStringLiteral("folder")).toString();
    const std::optional<QStringList> remove = namesIn(object.value(QStringLiteral("remove")));
    const std::optional<QStringList> move = namesIn(object.value(QStringLiteral("move")));
    if (!document.isObject() || !isNameInFolder(folder) || !remove || !move)
        return {};
    return {Journal{folder, *remove, *move}, {}};
}

// Why carrying the journal out would move in something other than a regular file, or over
// something other than one, as the restore itself refuses to; empty when it would not.
QString entriesInTheWay(const QString& folder, const QString& staging, const Journal& journal) {
    for (const QString& name : journal.move) {
        if (platform::entryKindOf(staging + u'/' + name) == platform::EntryKind::Other)
            return QStringLiteral("the staged %1 is not a file").arg(name);
        if (platform::entryKindOf(folder + u'/' + name) == platform::EntryKind::Other)
            return QStringLiteral("%1 in the learner's folder is not a file").arg(name);
    }
    return {};
}

// Renames the staging folder and its journal aside, touching nothing in them.
void setRestoreAside(const QString& staging, const QString& why) {
    const QString aside = platform::setAside(staging);
    const QString journalAside = platform::setAside(staging + kJournalSuffix);
    qCWarning(lcCore) << "set aside a restore that cannot be finished:" << why << "; staging folder" << staging
                      << "now" << (aside.isEmpty() ? QStringLiteral("(left in place)") : aside) << ", journal now"
                      << (journalAside.isEmpty() ? QStringLiteral("(left in place)") : journalAside);
}

// When the entry itself (a link, not what it leads to) was last changed; 0 when it is gone.
qint64 modifiedNs(const QString& path) {
    const std::optional<platform::FileStamp> stamp = platform::stampOfEntry(path);
    return stamp ? stamp->modifiedNs : 0;
}

// The last time a restore worked on the staging folder: the folder, the entries in it, its
// journal.
qint64 lastTouchedNs(const QString& staging) {
    qint64 last = modifiedNs(staging);
    const QStringList names = QDir(staging).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        last = qMax(last, modifiedNs(staging + u'/' + name));
    return qMax(last, modifiedNs(staging + kJournalSuffix));
}

// What the journal says, done on the folder: removals, then moves. A step that the stopped run
// did already is passed over, so the same journal may be carried out again.
FolderRestore::Result carryOut(const QString& folder, const QString& staging, const Journal& journal,
                               const std::function<void()>& stepDone) {
    FolderRestore::Result result;
    result.committed = true;
    for (const QString& name : journal.remove) {
        const QString path = folder + u'/' + name;
        if (QFile::remove(path)) {
            platform::forgetFolderListings(path);
            stepDone();
        } else if (entryExists(path))
            qCWarning(lcCore) << "a restore could not remove" << path;
    }
    for (const QString& name : journal.move) {
        const QString from = staging + u'/' + name;
        const QString to = folder + u'/' + name;
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
            platform::forgetFolderListings(to);
            ++result.moved;
            stepDone();
        } else if (!entryExists(from) && entryExists(to)) {
            ++result.moved;  // moved in before the program was stopped
        } else {
            qCWarning(lcCore) << "a restore could not move in" << to;
            result.missed.append(name);
        }
    }
    // The journal goes only once what it says is on the disk.
    platform::syncFolderToDisk(folder);
    QFile::remove(staging + kJournalSuffix);
    stepDone();
    QDir(staging).removeRecursively();
    platform::forgetFolderListings(staging);
    stepDone();
    return result;
}

}  // namespace

FolderRestore::FolderRestore(const QString& learnerFolder) : folder_(learnerFolder) {
}

FolderRestore::~FolderRestore() {
    if (!committed_ && !staging_.isEmpty()) {
        QDir(staging_).removeRecursively();
        platform::forgetFolderListings(staging_);
    }
}

void FolderRestore::stepDone() const {
    if (afterStep)
        afterStep();
}

bool FolderRestore::begin(QString* error) {
    const QFileInfo folder(folder_);
    if (!isOwnFolder(folder_)) {
        *error = QStringLiteral("%1 is not a folder of its own (a link is not followed).").arg(folder_);
        return false;
    }
    folder_ = folder.absoluteFilePath();
    // Like every save, a restore writes nothing into learner data that another program keeps now.
    if (QString why; !platform::DataFolderLock::keepHoldFor(folder_, &why)) {
        *error = QStringLiteral("The backup cannot be restored: %1").arg(why);
        return false;
    }
    QTemporaryDir staging(folder.absolutePath() + QStringLiteral("/.") + folder.fileName() +
                          QStringLiteral(".restore-XXXXXX"));
    if (!staging.isValid()) {
        *error = QStringLiteral("No room to restore the backup: %1").arg(staging.errorString());
        return false;
    }
    staging.setAutoRemove(false);
    staging_ = staging.path();
    platform::forgetFolderListings(staging_);
    stepDone();
    return true;
}

bool FolderRestore::stage(const QString& name, const std::function<bool(QFileDevice&)>& write,
                          QString* error) {
    if (staging_.isEmpty() || !isNameInFolder(name)) {
        *error = QStringLiteral("%1 cannot be staged.").arg(name);
        return false;
    }
    if (QString why; !platform::DataFolderLock::keepHoldFor(staging_ + u'/' + name, &why)) {
        *error = why;
        return false;
    }
    QFile file(staging_ + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !platform::syncFileToDisk(file)) {
        *error = file.errorString();
        return false;
    }
    file.close();
    if (!staged_.contains(name))
        staged_.append(name);
    stepDone();
    return true;
}

FolderRestore::Result FolderRestore::commit(const QStringList& filesToRemove) {
    Result result;
    if (staging_.isEmpty() || committed_) {
        result.failure = QStringLiteral("The restore was not begun.");
        return result;
    }
    Journal journal{QFileInfo(folder_).fileName(), {}, staged_};
    for (const QString& name : filesToRemove) {
        if (isNameInFolder(name) && !staged_.contains(name) && !journal.remove.contains(name))
            journal.remove.append(name);
    }
    // The journal must not reach the disk before the staged files it names.
    QString error;
    const QString parent = QFileInfo(folder_).absolutePath();
    if (!platform::syncFolderToDisk(staging_) ||
        !platform::saveFileAtomically(staging_ + kJournalSuffix, journalBytes(journal),
                                      platform::FileAccess::OwnerOnly, &error) ||
        !platform::syncFolderToDisk(parent)) {
        QFile::remove(staging_ + kJournalSuffix);
        result.failure = QStringLiteral("The restore could not be recorded: %1").arg(error);
        return result;
    }
    committed_ = true;
    stepDone();
    return carryOut(folder_, staging_, journal, [this] { stepDone(); });
}

int finishInterruptedRestores(const QString& resFolder) {
    const QDir res(resFolder);
    if (resFolder.isEmpty() || !res.exists())
        return 0;
    const qint64 settled = platform::nowNs() - SettledSeconds * 1'000'000'000;
    const QFileInfoList entries =
        res.entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int finished = 0;
    for (const QFileInfo& entry : entries) {
        const QRegularExpressionMatch match = stagingName().match(entry.fileName());
        if (!match.hasMatch() || !isOwnFolder(entry.absoluteFilePath()) || lastTouchedNs(entry.absoluteFilePath()) > settled)
            continue;
        const QString staging = entry.absoluteFilePath();
        const JournalRead read = readJournal(staging + kJournalSuffix);
        const std::optional<Journal>& journal = read.journal;
        const QString folder = journal ? res.absoluteFilePath(journal->folder) : QString();
        const bool usable = journal && journal->folder == match.captured(1) && isOwnFolder(folder);
        const QString inTheWay = usable ? entriesInTheWay(folder, staging, *journal) : read.refusal;
        if (!inTheWay.isEmpty()) {
            setRestoreAside(staging, inTheWay);
        } else if (usable) {
            const FolderRestore::Result result = carryOut(folder, staging, *journal, [] {});
            qCInfo(lcCore) << "finished the restore into" << folder << "that a stopped program left;"
                           << result.missed.size() << "files could not be moved in";
        } else {
            if (journal)
                qCWarning(lcCore) << "a restore is not finished: its folder is missing or a link:" << folder;
            QFile::remove(staging + kJournalSuffix);
            QDir(staging).removeRecursively();
            platform::forgetFolderListings(staging);
        }
        ++finished;
    }
    for (const QFileInfo& entry : entries) {
        const QRegularExpressionMatch match = journalName().match(entry.fileName());
        if (match.hasMatch() && !entry.isDir() && !entryExists(res.absoluteFilePath(match.captured(1))) &&
            modifiedNs(entry.absoluteFilePath()) <= settled)
            QFile::remove(entry.absoluteFilePath());
    }
    return finished;
}

}  // namespace core

/*
 * Loads and saves a progress document together with its backup copy. A load resolves the name to a
 * path, reads and parses the bytes, and copies them to the backup; when the file is missing or
 * does not parse, the backup is written over it and the file is read again. A save turns the
 * document into bytes, parses them as a trial, and writes them only if the disk still holds the
 * snapshot the caller passes in. That snapshot comes from the load, so a document must be loaded
 * before it can be saved over an existing file.
 */
#include "coursedata/progress/progressfile.h"

#include <QFile>
#include <QFileInfo>

#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/logging.h"
#include "coursedata/progress/progressdocument.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"

namespace coursedata {

namespace {

// Missing and Damaged lead to a restore from the backup copy; Unreadable does not.
enum class ReadResult { Parsed, Missing, Damaged, Unreadable };

// `bytes` is set only once the file has been opened, so after Damaged it holds the text that did
// not parse, which the restore needs to recognise the file again. The document is empty after any
// result but Parsed.
ReadResult readDocument(const QString& path, QDomDocument& document, QByteArray& bytes) {
    document = QDomDocument();
    QFile file(path);
    if (!file.exists())
        return ReadResult::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCoursedata) << "progress file cannot be read:" << path << file.errorString();
        return ReadResult::Unreadable;
    }
    bytes = file.readAll();
    QString error;
    if (!parseProgressXml(bytes, document, &error)) {
        qCWarning(lcCoursedata) << "progress file does not parse:" << path << error;
        return ReadResult::Damaged;
    }
    return ReadResult::Parsed;
}

// Writes the file whole; when it cannot, `notSaved` tells what (`what`, naming the path with %1)
// and why.
bool copyBytesTo(const QByteArray& bytes, const QString& path, const QString& what, QString* notSaved) {
    QString error;
    if (platform::saveFileAtomically(path, bytes, platform::FileAccess::Shared, &error))
        return true;
    qCWarning(lcCoursedata) << "cannot write" << path << error;
    if (notSaved)
        *notSaved = what.arg(path) + QStringLiteral(": ") + error;
    return false;
}

}  // namespace

// Both arguments are kept as references and must outlive this object.
ProgressFile::ProgressFile(const core::PathManager& paths, const core::ModeSwitches& modes)
    : paths_(paths), modes_(modes) {
}

// "Book1.xml" has nine characters, so the first five are kept and the result is "Book1_Back.xml".
// The cut goes by count, not by the dot. The lower bound of 0 matters because QString::left
// returns the whole text for a negative length: "abc" gives "_Back.xml", not "abc_Back.xml".
QString ProgressFile::backupFileName(const QString& fileName) {
    return fileName.left(std::max<qsizetype>(0, fileName.size() - 4)) + QStringLiteral("_Back.xml");
}

// Trimming serves only the test for a blank name; the name itself is passed on with its spaces.
QString ProgressFile::nativePath(const QString& fileName) const {
    if (fileName.trimmed().isEmpty())
        return {};
    return platform::resolvePath(paths_.filePath(fileName));
}

// A folder of that name does not count as a progress file.
bool ProgressFile::exists(const QString& fileName) const {
    const QString path = nativePath(fileName);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

Outcome ProgressFile::loadXMLFile(QDomDocument& document, const QString& fileName,
                                  platform::FileSnapshot* loaded) const {
    // Both results are cleared first, so that an early return cannot leave a caller with the
    // document or snapshot of a previous load.
    document = QDomDocument();
    if (loaded)
        *loaded = {};
    const QString path = nativePath(fileName);
    if (path.isEmpty()) {
        qCWarning(lcCoursedata) << "no progress file is named";
        return {false, {}};
    }
    const QString backupPath = nativePath(backupFileName(fileName));
    QByteArray bytes;
    const ReadResult result = readDocument(path, document, bytes);
    if (result == ReadResult::Parsed) {
        if (loaded)
            *loaded = {true, bytes};
        Outcome outcome;
        // When the backup cannot be written, `ok` is false although `document` and `loaded` are
        // already filled. A caller that goes by `ok` alone therefore makes no change while there
        // is no fresh backup.
        outcome.ok = copyBytesTo(bytes, backupPath, QStringLiteral("The backup copy %1 of the progress file could not be written"),
                                 &outcome.failure);
        return outcome;
    }
    // A file that exists but cannot be read is left alone: it may hold more than its backup.
    if (result == ReadResult::Unreadable)
        return {false, {}};

    Outcome outcome{false, {}};
    // The message stays in the outcome even when the restore below succeeds.
    if (modes_.designMode)
        outcome.messages.append(QStringLiteral("error loading XML File,Please check Log file!"));
    QFile backup(backupPath);
    if (!backup.exists())
        return outcome;
    if (!backup.open(QIODevice::ReadOnly)) {
        qCWarning(lcCoursedata) << "backup of the progress file cannot be read:" << backupPath;
        return outcome;
    }
    qCInfo(lcCoursedata) << "restoring the progress file from its backup:" << backupPath;
    // Only the missing or damaged file that was read is replaced: a good file another program
    // saved meanwhile is loaded as it is.
    QString error;
    // The expected state is "no file" after Missing, and "a file with exactly these bytes" after
    // Damaged. Only Failed ends the load here: if the file changed in the meantime, nothing is
    // written and the read below takes the newer file.
    if (platform::saveIfUnchanged(path, backup.readAll(), {result == ReadResult::Damaged, bytes},
                                  platform::FileAccess::Shared, &error) == platform::GuardedSave::Failed) {
        qCWarning(lcCoursedata) << "cannot write" << path << error;
        outcome.failure =
            QStringLiteral("The progress file %1 could not be restored from its backup copy: %2").arg(path, error);
        return outcome;
    }
    // Reading the file again, rather than parsing the backup's bytes, makes `loaded` match what is
    // on disk now, whichever program wrote it. A later save compares against exactly that.
    outcome.ok = readDocument(path, document, bytes) == ReadResult::Parsed;
    if (outcome.ok && loaded)
        *loaded = {true, bytes};
    return outcome;
}

ProgressFile::Save ProgressFile::saveXMLFile(const QDomDocument& document, const QString& fileName,
                                             platform::FileSnapshot& basis, QString* notSaved) const {
    if (document.documentElement().isNull()) {
        qCWarning(lcCoursedata) << "an empty progress document is not saved";
        // `notSaved` is left untouched on this path, as it is for a blank name or a failed trial
        // parse, so a caller sees NotSaved without a reason to show.
        return Save::NotSaved;
    }
    const QString path = nativePath(fileName);
    if (path.isEmpty())
        return Save::NotSaved;
    // What is saved must load again: a file that would not would lose every score in it.
    const QByteArray bytes = serializeProgressXml(document);
    QDomDocument check;
    QString error;
    if (!parseProgressXml(bytes, check, &error)) {
        qCWarning(lcCoursedata) << "the progress file is not saved: it would not load again:" << path << error;
        return Save::NotSaved;
    }
    switch (platform::saveIfUnchanged(path, bytes, basis, platform::FileAccess::Shared, &error)) {
    case platform::GuardedSave::Saved:
        // Moving the basis on to the bytes just written lets a caller save the same document
        // several times after one load, as the recorder does with a list of scores. With the old
        // basis the second save would take the first one for another program's change.
        basis = {true, bytes};
        return Save::Saved;
    case platform::GuardedSave::ChangedOnDisk:
        if (notSaved)
            *notSaved = QStringLiteral("The progress file %1 was changed by another program after it was read; "
                                       "it was not written over.")
                            .arg(path);
        // `basis` keeps its old value, so the caller has to load again before another save can
        // succeed.
        return Save::ChangedOnDisk;
    case platform::GuardedSave::Failed: break;
    }
    qCWarning(lcCoursedata) << "cannot write" << path << error;
    if (notSaved)
        *notSaved = QStringLiteral("The progress file %1 could not be written: %2").arg(path, error);
    return Save::NotSaved;
}

// The lock is asked for on the folder, not the file, so progress files in the same folder share
// it. The caller must keep the returned object for as long as the change lasts.
platform::FolderWriteLock ProgressFile::lockForChange(const QString& fileName) const {
    const QString path = nativePath(fileName);
    return platform::FolderWriteLock(path.isEmpty() ? QString() : QFileInfo(path).absolutePath(),
                                     platform::FolderWriteLock::WithoutIt::GoesOn);
}

}  // namespace coursedata

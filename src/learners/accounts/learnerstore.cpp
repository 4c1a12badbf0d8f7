/*
 * Reads and rewrites the learner list, and makes, checks, fills and empties the learners' folders
 * beside it. Names read from the file and names given to the folder methods pass the same name
 * check. Folder work then goes through checkedLearnerFolder and acts on the real path it returns,
 * and changes inside the learners' data first ask for the data folder hold. The object keeps only
 * the path manager, so each call works out its paths and looks at the disk anew.
 */
#include "learners/accounts/learnerstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/learners/learnerfolderlinks.h"
#include "core/learners/learnername.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "learners/logging.h"
#include "platform/files/atomicsave.h"
#include "platform/files/guardedsave.h"
#include "platform/files/winpath.h"
#include "platform/runtime/datafolderlock.h"
#include "platform/text/codepages.h"

namespace learners {

namespace {

// Reading, writing and the name check share this one code page; if they differed, a name accepted
// by the check could come back from the file as another one.
constexpr platform::CodePage kListCodePage = platform::CodePage::Windows1256;
const QString kListFileName = QStringLiteral("Users.inf");

// With the separator left on, QFileInfo takes the last part as empty: for "Res/bob/" fileName() is
// "" and the path is "Res/bob", which would upset the parent check for a folder not yet made. A
// lone "/" is kept, since it is the root.
QString withoutTrailingSeparator(QString path) {
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

}  // namespace

bool sameLearner(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

int indexOfLearner(const QStringList& entries, const QString& name) {
    for (int i = 0; i < entries.size(); ++i) {
        if (sameLearner(entries.at(i), name))
            return i;
    }
    return -1;
}

LearnerStore::LearnerStore(core::PathManager& paths) : paths_(paths) {
}

QString LearnerStore::listFilePath() const {
    return platform::resolvePath(paths_.filePath(kListFileName));
}

QString LearnerStore::resFolderPath() const {
    return withoutTrailingSeparator(platform::resolvePath(paths_.learnerResFolder()));
}

QString LearnerStore::learnerFolderPath(const QString& name) const {
    const QString folder = paths_.learnerFolder(name);
    // An empty folder is passed on before it is resolved, so that callers can still tell "no
    // folder" by isEmpty().
    return folder.isEmpty() ? QString() : withoutTrailingSeparator(platform::resolvePath(folder));
}

QString LearnerStore::nameProblem(const QString& name) {
    const QString problem = core::learnerNameProblem(name);
    if (!problem.isEmpty())
        return problem;
    const QString lost = platform::charactersNotHeld(name.trimmed(), kListCodePage);
    if (!lost.isEmpty())
        return QStringLiteral("A user name cannot hold the characters %1").arg(lost);
    return {};
}

QString LearnerStore::storedName(const QString& name) {
    // The round trip through the list's code page gives the very spelling parseList will later
    // read from the file.
    return platform::decodeText(platform::encodeText(name.trimmed(), kListCodePage), kListCodePage);
}

// A missing file and one that cannot be opened both give an empty list, so an empty result does
// not prove that nobody is stored. changeList does its own read and reports an unreadable file as
// a failure.
QStringList LearnerStore::readList() const {
    QFile file(listFilePath());
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcLearners) << "The learner list cannot be read:" << file.errorString();
        return {};
    }
    return parseList(file.readAll());
}

QStringList LearnerStore::parseList(const QByteArray& bytes) {
    QStringList names;
    const QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray line : lines) {
        // Splitting "Bob\r\nAnn\r\n" at the line feeds gives "Bob\r", "Ann\r" and an empty last
        // piece, which the empty-name test skips. Lines ended by a line feed alone are read as
        // well.
        if (line.endsWith('\r'))
            line.chop(1);
        const QString name = platform::decodeText(line, kListCodePage).trimmed();
        if (name.isEmpty() || sameLearner(name, DefaultLearner))
            continue;
        // A name left out here is also gone from the file after the next changeList that writes,
        // because that builds the new file from the parsed names.
        if (const QString problem = nameProblem(name); !problem.isEmpty()) {
            qCWarning(lcLearners) << "A name in the learner list is left out:" << name << problem;
            continue;
        }
        // The earlier line wins with its own spelling: "Bob" followed by "bob" leaves "Bob".
        if (indexOfLearner(names, name) >= 0) {
            qCWarning(lcLearners) << "A learner is listed twice; the second is left out:" << name;
            continue;
        }
        names.append(name);
    }
    return names;
}

// Every name gets its line end, the last one too, so "default" and "Bob " become "Bob\r\n". A list
// without stored learners gives no bytes at all.
QByteArray LearnerStore::listBytes(const QStringList& names) {
    QByteArray bytes;
    for (const QString& name : names) {
        if (sameLearner(name, DefaultLearner))
            continue;
        bytes += platform::encodeText(name.trimmed(), kListCodePage);
        bytes += "\r\n";
    }
    return bytes;
}

// Writes the names as the whole list without looking at the file first, so names stored there by
// others would be replaced; changeList is the one that merges.
bool LearnerStore::writeList(const QStringList& names, QString* error) const {
    return platform::saveFileAtomically(listFilePath(), listBytes(names), platform::FileAccess::Shared, error);
}

std::optional<QStringList> LearnerStore::changeList(const QStringList& added, const QStringList& removed,
                                                    QString* error) const {
    // Filled inside the callback but kept out here, so the merged names can be returned even when
    // the callback decides that nothing needs writing.
    QStringList names;
    const platform::FileChange change = platform::changeFile(
        listFilePath(),
        [&](const platform::FileSnapshot& current) -> std::optional<QByteArray> {
            names = parseList(current.bytes);
            const QStringList before = names;
            // Removals come before additions, so a learner deleted and added again stays, at the
            // end and in the new spelling. With "Bob" and "Ann" in the file, removing "bob" and
            // adding "ANN" and "Cid" gives "Ann", "Cid". Removing a name the file lacks is no
            // error.
            for (const QString& name : removed) {
                if (const int at = indexOfLearner(names, name); at >= 0)
                    names.removeAt(at);
            }
            for (const QString& name : added) {
                if (!sameLearner(name, DefaultLearner) && indexOfLearner(names, name) < 0)
                    names.append(name.trimmed());
            }
            // An unchanged list is written all the same when the file is missing: it is made at
            // the first Ok, as it always was.
            if (names == before && current.exists)
                return std::nullopt;
            return listBytes(names);
        },
        platform::FileAccess::Shared, error);
    if (change == platform::FileChange::Unreadable || change == platform::FileChange::Failed) {
        // Only the unreadable case gets its text here; for a failed write, `error` stays as
        // changeFile left it.
        if (error && change == platform::FileChange::Unreadable)
            *error = QStringLiteral("%1 cannot be read").arg(listFilePath());
        return std::nullopt;
    }
    return names;
}

std::optional<QString> LearnerStore::checkedLearnerFolder(const QString& name, QString* problem) const {
    const auto refuse = [problem](const QString& why) -> std::optional<QString> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    // The class name is needed: the new variable hides the method of the same name already within
    // its own initializer.
    if (const QString nameProblem = LearnerStore::nameProblem(name); !nameProblem.isEmpty())
        return refuse(nameProblem);
    const QString folder = learnerFolderPath(name);
    if (folder.isEmpty())
        return refuse(QStringLiteral("The learner %1 has no folder.").arg(name.trimmed()));
    if (const QString link = core::linkOnLearnerPath(resFolderPath(), folder); !link.isEmpty()) {
        qCWarning(lcLearners) << "A learner folder reached through a link is refused:" << link;
        return refuse(core::learnerFolderLinkText(name, link));
    }
    // With no link on the way, a folder that exists lies in "Res" by its real path too; one
    // that does not yet exist will be made in the folder its path names.
    const QString res = QFileInfo(resFolderPath()).canonicalFilePath();
    // canonicalFilePath() is empty for something that does not exist, so for a new folder the real
    // path is the parent's real path plus the folder's name.
    const QFileInfo info(folder);
    const QString real = info.exists()
                             ? info.canonicalFilePath()
                             : QFileInfo(info.absolutePath()).canonicalFilePath() + u'/' + info.fileName();
    // Only a direct child passes: with "/d/Res" as the real folder, "/d/Res/bob" has it as parent,
    // while "/d/Res/a/bob" has "/d/Res/a" and is refused. A missing "Res" gives an empty path and
    // refuses every name.
    if (res.isEmpty() || QFileInfo(real).absolutePath() != res || (info.exists() && !info.isDir())) {
        qCWarning(lcLearners) << "A learner folder outside the learner list's folder is refused:" << folder;
        return refuse(QStringLiteral("The folder of the learner %1 is not used: it is not a folder of %2, where "
                                     "the learners' folders are kept.")
                          .arg(name.trimmed(), resFolderPath()));
    }
    return real;
}

// False also means that the name or folder was refused, not only that the folder is missing.
bool LearnerStore::learnerFolderExists(const QString& name) const {
    const std::optional<QString> folder = checkedLearnerFolder(name);
    return folder && QFileInfo(*folder).isDir();
}

bool LearnerStore::createLearnerFolder(const QString& name, QString* error) const {
    // "Res" has to exist before the check below, which refuses all folders while it is missing.
    if (!QDir().mkpath(resFolderPath())) {
        if (error)
            *error = QStringLiteral("The folder %1 cannot be made.").arg(resFolderPath());
        return false;
    }
    const std::optional<QString> folder = checkedLearnerFolder(name, error);
    if (!folder)
        return false;
    if (QFileInfo(*folder).isDir())
        return true;
    // Asked before the folder is made, so a refusal leaves nothing behind.
    if (QString why; !platform::DataFolderLock::keepHoldFor(*folder, &why)) {
        if (error)
            *error = QStringLiteral("The folder %1 cannot be made: %2").arg(*folder, why);
        return false;
    }
    if (!QDir().mkdir(*folder)) {
        if (error)
            *error = QStringLiteral("The folder %1 cannot be made.").arg(*folder);
        return false;
    }
    return true;
}

LearnerStore::Removal LearnerStore::removeLearnerFiles(const QString& name) const {
    Removal removal;
    const std::optional<QString> folder = checkedLearnerFolder(name);
    if (!folder || sameLearner(name, DefaultLearner)) {
        removal.refused = true;
        return removal;
    }
    QDir dir(*folder);
    // A learner without a folder is no failure: the result has all its defaults, with neither
    // `refused` nor `folderRemoved` set.
    if (!dir.exists())
        return removal;
    if (QString why; !platform::DataFolderLock::keepHoldFor(*folder, &why)) {
        qCWarning(lcLearners).noquote() << "The files of a learner are not removed from" << *folder << "-" << why;
        removal.notKept = why;
        return removal;
    }
    // Hidden and system entries are left out of a listing unless asked for; they would then stay
    // behind and keep the folder from being removed.
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : files) {
        // A link is removed as the entry it is; what it points at is left alone.
        if (!QFile::remove(file.absoluteFilePath()))
            removal.notRemoved.append(file.fileName());
    }
    // This test counts sub-folders too, so one of them, or a file that could not be removed, keeps
    // the folder.
    removal.folderRemoved =
        dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) &&
        QDir().rmdir(*folder);
    return removal;
}

QStringList LearnerStore::copyProgressTemplates(
    const QString& name, const QList<std::pair<QString, QString>>& templateNames) const {
    QStringList failed;
    const std::optional<QString> folder = checkedLearnerFolder(name);
    // Nothing is put between the two parts, so the program folder must already end with a
    // separator.
    const QString templates = core::appState().paths.programFolder + QStringLiteral("Res\\Xml\\");
    for (const auto& [templateName, copyName] : templateNames) {
        // A refused folder fails every template here, before `folder` is dereferenced, and the
        // caller gets the full list of names back.
        if (!folder || !platform::isPlainFileName(templateName) || !platform::isPlainFileName(copyName)) {
            failed.append(templateName);
            continue;
        }
        const QString target = *folder + u'/' + copyName;
        // QFile::copy does not overwrite and would return false for an existing target, which
        // would then be reported as a failed template.
        if (QFileInfo::exists(target))
            continue;
        // Like every save, nothing is copied into learner data that another program keeps now.
        if (QString why; !platform::DataFolderLock::keepHoldFor(target, &why)) {
            qCWarning(lcLearners).noquote() << "A progress template is not copied to" << target << "-" << why;
            failed.append(templateName);
            continue;
        }
        if (!QFile::copy(platform::resolvePath(templates + templateName), target)) {
            qCWarning(lcLearners) << "A progress template cannot be copied:" << templateName << "to"
                                  << target;
            failed.append(templateName);
        }
    }
    return failed;
}

}  // namespace learners

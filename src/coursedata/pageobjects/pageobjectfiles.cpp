#include "coursedata/pageobjects/pageobjectfiles.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

#include "core/messages/setasidesaves.h"
#include "core/paths/pathmanager.h"
#include "coursedata/archives/archiveformat.h"
#include "coursedata/archives/archiveindex.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/logging.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "platform/files/atomicsave.h"
#include "platform/files/filesetsave.h"
#include "platform/files/winpath.h"
#include "platform/text/texttrim.h"

namespace coursedata {
namespace {

bool isLearnerKind(quint8 kind) {
    return kind == 2 || kind == 4;
}

bool isAuthoredKind(quint8 kind) {
    return kind == 1 || kind == 3;
}

bool fileExists(const QString& pathText) {
    const QString native = platform::resolvePath(pathText);
    return !native.isEmpty() && QFileInfo(native).isFile();
}

// The Windows read-only attribute: the owner may not write the file.
bool isReadOnly(const QString& pathText) {
    const QFileInfo info(platform::resolvePath(pathText));
    return info.isFile() && !(info.permissions() & QFileDevice::WriteOwner);
}

void removeFile(const QString& pathText) {
    const QString native = platform::resolvePath(pathText);
    if (!native.isEmpty() && QFileInfo::exists(native) && !QFile::remove(native))
        qCWarning(lcCoursedata) << "cannot delete" << native;
}

// A learner's answer file that no longer fits its page is set aside as its backup copy
// (name less its extension, "_Back.Cav"), replacing an older backup, so that the rebuilt file
// does not silently take the learner's answers with it.
void moveToBackup(const QString& cavPathText) {
    const QString native = platform::resolvePath(cavPathText);
    if (native.isEmpty() || !QFileInfo(native).isFile())
        return;
    const QString backup = native.left(native.size() - 4) + QStringLiteral("_Back.Cav");
    if (QFileInfo::exists(backup) && !QFile::remove(backup))
        qCWarning(lcCoursedata) << "cannot replace the answer backup" << backup;
    // Without a backup the old answers stay where they are; the check pairs them up to the
    // shorter list.
    if (!QFile::rename(native, backup))
        qCWarning(lcCoursedata) << "cannot set aside the answer file" << native;
}

// Objects that only design mode loads, so learners never get them: Select objects, and in the
// product-line packs the film icons "MovieI2".
bool isAuthorOnly(const PageObject& object, bool productLine) {
    if (object.isType(PageObjectType::Select))
        return true;
    return object.isType(PageObjectType::Movie) && productLine &&
           platform::trimSpaces(object.picID) == u"MovieI2";
}

// A page code names files in the learner's and the course's folders: one that is no bare file
// name (a damaged link or bookmark holding "..\") is refused, so nothing outside them is read,
// written or deleted.
bool isUsablePageCode(const QString& pageCode) {
    if (platform::isPlainFileName(pageCode))
        return true;
    qCWarning(lcCoursedata) << "refused a page code that would lead out of its folder:" << pageCode;
    return false;
}

// A page code holding a NUL character names no file: the system cuts a file name at the NUL, so
// the page's files would be written under another name. The save refuses such a code before it
// writes anything; in design mode the author is told why (the NUL shown as "\0").
std::optional<Outcome> refusalOfNulPageCode(const QString& pageCode, bool designMode) {
    if (!pageCode.contains(QChar(0)))
        return std::nullopt;
    QString shown = pageCode;
    shown.replace(QChar(0), QStringLiteral("\\0"));
    qCWarning(lcCoursedata) << "refused to save a page whose code holds NUL:" << shown;
    Outcome refused{false, {}};
    if (designMode)
        refused.messages.append(
            QStringLiteral("The page was not saved: its page code \"%1\" holds a NUL character, which no "
                           "file name can hold.")
                .arg(shown));
    return refused;
}

// A file's records; nothing when it is missing (or no file). An unreadable file gives no
// records either, but counts as there.
struct FileRecords {
    bool exists = false;
    qint64 size = 0;
    std::optional<PageObjectList> records;
};

FileRecords readIfFile(const QString& pathText) {
    const QString native = platform::resolvePath(pathText);
    const QFileInfo info(native);
    if (native.isEmpty() || !info.isFile())
        return {};
    return {true, info.size(), readPageObjectFile(native)};
}

// The folder of a path text: the text before its last separator ("\" or "/"); "" for a bare
// name.
QString folderTextOf(const QString& pathText) {
    const qsizetype cut = std::max(pathText.lastIndexOf(u'\\'), pathText.lastIndexOf(u'/'));
    return cut < 0 ? QString() : pathText.left(std::max<qsizetype>(cut, 1));
}

}  // namespace

// One read of a page's files: each file named once, the content archive's files placed at the
// first entry taken out of it, the learner's answer file read once (and again after it was
// set aside).
class PageObjectFiles::PageRead {
public:
    PageRead(const core::PathManager& paths, const QString& pageCode, bool invertedArchive)
        : paths_(paths), pageCode_(pageCode), invertedArchive_(invertedArchive) {}

    // The path text of the page's file of a kind (1 to 4).
    const QString& pathOf(quint8 kind) {
        std::optional<QString>& path = pathTexts_.at(kind - 1);
        if (!path)
            path = paths_.filePath(objectFileName(pageCode_, kind), {.courseData = true});
        return *path;
    }

    // The records of an entry of the content archive; nothing when the archive lacks it or it
    // cannot be taken out.
    std::optional<PageObjectList> contentRecords(const QString& name) {
        if (!content_)
            content_ = contentArchiveSource(paths_, QLatin1String(ContentIndexName), QLatin1String(ContentDataName),
                                            invertedArchive_);
        const std::optional<QByteArray> bytes = extractEntryBytes(*content_, name);
        if (!bytes)
            return std::nullopt;
        return decodePageObjects(*bytes);
    }

    // The learner's answer file ("Cav").
    const FileRecords& answerFile() {
        if (!answerFile_)
            answerFile_ = readIfFile(pathOf(4));
        return *answerFile_;
    }
    void answerFileChanged() { answerFile_.reset(); }

private:
    const core::PathManager& paths_;
    const QString& pageCode_;
    const bool invertedArchive_;
    std::array<std::optional<QString>, 4> pathTexts_;
    std::optional<ArchiveSource> content_;
    std::optional<FileRecords> answerFile_;
};

namespace {

// The files of one save of a page, written as one: a single file by the atomic save, several
// through the page's markers in their folders. False with the reason.
bool saveTogether(const QString& pageCode, const std::vector<platform::FileToSave>& files, QString* error) {
    if (files.size() == 1)
        return platform::saveFileAtomically(files.front().nativePath, files.front().bytes,
                                            platform::FileAccess::Shared, error);
    return platform::saveFilesTogether(pageCode, files, error);
}

QString notSavedText(const QString& pageCode, const QStringList& files, const QString& reason) {
    return QStringLiteral("The page %1 could not be saved in:\n%2\n%3").arg(pageCode, files.join(u'\n'), reason);
}

}  // namespace

std::optional<PageObjectList> readPageObjectFile(const QString& nativePath) {
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcCoursedata) << "page object file not readable:" << nativePath << file.errorString();
        return std::nullopt;
    }
    return decodePageObjects(file.readAll());
}

QByteArray pageObjectFileBytes(const PageObjectList& objects, quint8 kind) {
    QByteArray bytes;
    for (const PageObject& object : objects) {
        if (object.fileType == kind && !object.lock)
            bytes.append(encodePageObject(object));
    }
    return bytes;
}

bool writePageObjectFile(const QString& nativePath, const PageObjectList& objects, quint8 kind) {
    QString error;
    if (platform::saveFileAtomically(nativePath, pageObjectFileBytes(objects, kind), platform::FileAccess::Shared,
                                     &error))
        return true;
    qCWarning(lcCoursedata) << "cannot save the page object file" << nativePath << error;
    return false;
}

void deleteAnObject(PageObjectList& objects) {
    objects.erase(std::remove_if(objects.begin(), objects.end(), [](const PageObject& o) { return o.lock; }),
                  objects.end());
}

PageObjectFiles::PageObjectFiles(const core::PathManager& paths, AnswerFileRules* answers)
    : paths_(paths), answers_(answers) {
}

QString PageObjectFiles::objectFileName(const QString& pageCode, quint8 kind) {
    return pageCode + u'.' + getObjectFileExtension(kind);
}

std::optional<PageObjectList> PageObjectFiles::readCorrectAnswers(const QString& pageCode,
                                                                  const PageFileModes& modes) const {
    if (!isUsablePageCode(pageCode))
        return std::nullopt;
    PageRead read(paths_, pageCode, modes.invertedArchive);
    return correctAnswers(pageCode, modes.designMode, read);
}

std::optional<PageObjectList> PageObjectFiles::correctAnswers(const QString& pageCode, bool designMode,
                                                              PageRead& read) const {
    if (designMode) {
        const FileRecords file = readIfFile(read.pathOf(3));
        if (!file.exists)
            return std::nullopt;
        return file.records.value_or(PageObjectList());
    }
    return read.contentRecords(objectFileName(pageCode, 3));
}

QString PageObjectFiles::learnerAnswerFile(const QString& pageCode) const {
    if (!isUsablePageCode(pageCode))
        return {};
    return paths_.filePath(objectFileName(pageCode, 4), {.courseData = true});
}

// The objects of one kind: the learner's own files and, in design mode, the author's are read
// from disk; outside design mode the author's come out of the content archive. Nothing when
// the page has no such file or it cannot be read.
std::optional<PageObjectList> PageObjectFiles::objectsOf(const QString& pageCode, quint8 kind,
                                                         bool designMode, ReadState& state,
                                                         PageRead& read) const {
    if (kind == 4)
        return read.answerFile().records;
    if (isLearnerKind(kind))
        return readIfFile(read.pathOf(kind)).records;
    if (!isAuthoredKind(kind))
        return std::nullopt;
    if (designMode) {
        const QString& path = read.pathOf(kind);
        if (!fileExists(path))
            return std::nullopt;
        state.checkReadonly = isReadOnly(path);
        return readPageObjectFile(platform::resolvePath(path));
    }
    return read.contentRecords(objectFileName(pageCode, kind));
}

// A learner's answer file that no longer matches the page's correct answers is set aside. A
// page visited for the first time has none yet: nothing to compare, nothing to report.
void PageObjectFiles::checkAnswerFile(const std::optional<PageObjectList>& correct, PageRead& read) {
    if (!correct || !answers_)
        return;
    const FileRecords& answers = read.answerFile();
    if (!answers.exists)
        return;
    if (!answers_->compareCavAndCanFile(*correct, answers.records.value_or(PageObjectList()))) {
        moveToBackup(read.pathOf(4));
        read.answerFileChanged();
    }
}

void PageObjectFiles::createAnswerFile(const std::optional<PageObjectList>& correct, PageRead& read,
                                       PageObjectList& objects) {
    const QString& cav = read.pathOf(4);
    if (!correct) {
        removeFile(cav);
        return;
    }
    const FileRecords& answers = read.answerFile();
    if (answers_ && (!answers.exists || answers.size == 0))
        answers_->createCavFile(*correct, cav, objects);
}

PageObjectFiles::ReadState PageObjectFiles::setObjectProperties(const QString& pageCode,
                                                                const PageFileKinds& kinds,
                                                                const PageFileModes& modes,
                                                                PageObjectList& objects) {
    ReadState state;
    if (!isUsablePageCode(pageCode))
        return state;
    PageRead read(paths_, pageCode, modes.invertedArchive);
    state.unfinishedSave = finishInterruptedSaves(pageCode, read);
    const bool designMode = modes.designMode;
    const bool checkAnswers = modes.checkAnswers;
    // The correct answers are read once per page, for the check before reading and the rebuild
    // after it.
    const std::optional<PageObjectList> correct =
        checkAnswers ? correctAnswers(pageCode, designMode, read) : std::nullopt;
    if (checkAnswers)
        checkAnswerFile(correct, read);

    for (const quint8 kind : kinds) {
        if (const auto records = objectsOf(pageCode, kind, designMode, state, read)) {
            for (const PageObject& object : *records) {
                if (designMode || !isAuthorOnly(object, modes.productLine))
                    objects.push_back(object);
            }
        }
    }

    if (checkAnswers && kinds[1] == static_cast<quint8>(PageObjectFileKind::LearnerObjects))
        createAnswerFile(correct, read, objects);
    return state;
}

Outcome PageObjectFiles::savePage(const QString& pageCode, const PageFileKinds& kinds,
                                  const PageObjectList& objects, const PageFileModes& modes,
                                  bool lessonPartShown, bool checkReadonly) {
    const bool designMode = modes.designMode;
    if (const std::optional<Outcome> refused = refusalOfNulPageCode(pageCode, designMode))
        return *refused;
    Outcome saved;
    if (!isUsablePageCode(pageCode))
        return {false, {}};
    std::vector<platform::FileToSave> files;
    QStringList where;
    QStringList unplaced;
    for (auto it = kinds.rbegin(); it != kinds.rend(); ++it) {
        const quint8 kind = *it;
        const bool mayWrite = isLearnerKind(kind) || (designMode && isAuthoredKind(kind));
        if (!mayWrite || !lessonPartShown)
            continue;
        const QString path = paths_.filePath(objectFileName(pageCode, kind), {.courseData = true});
        if (isReadOnly(path)) {
            if (designMode && !checkReadonly)
                saved.messages.append(QStringLiteral("File Is Readonly and can't be save!"));
            saved.ok = false;
            continue;
        }
        const QString native = platform::resolvePath(path);
        if (native.isEmpty())
            unplaced.append(objectFileName(pageCode, kind));
        else
            files.push_back({native, pageObjectFileBytes(objects, kind)});
        where.append(native.isEmpty() ? objectFileName(pageCode, kind) : native);
    }
    if (files.empty() && unplaced.isEmpty())
        return saved;
    // The page's files are one save: a file without a place keeps the others from being written.
    QString error = QStringLiteral("No folder for %1.").arg(unplaced.join(QStringLiteral(", ")));
    if (unplaced.isEmpty() && saveTogether(pageCode, files, &error))
        return saved;
    qCWarning(lcCoursedata) << "cannot save the page object files of" << pageCode << error;
    saved.ok = false;
    saved.failure = notSavedText(pageCode, where, error);
    return saved;
}

QString PageObjectFiles::finishInterruptedSaves(const QString& pageCode, PageRead& read) const {
    // The page's files lie in two folders (the author's and the learner's): each is placed once.
    QStringList folderTexts;
    for (quint8 kind = 1; kind <= 4; ++kind) {
        const QString folder = folderTextOf(read.pathOf(kind));
        if (!folder.isEmpty() && !folderTexts.contains(folder))
            folderTexts.append(folder);
    }
    QStringList folders;
    for (const QString& text : folderTexts) {
        const QString folder = platform::resolvePath(text);
        if (!folder.isEmpty() && !folders.contains(folder))
            folders.append(folder);
    }
    return core::setAsideSavesText(platform::finishInterruptedSave(folders, pageCode).setAside);
}

}  // namespace coursedata

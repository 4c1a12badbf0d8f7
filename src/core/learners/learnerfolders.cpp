/*
 * Settles at start-up which "Res" folder holds the learners' data, keeps other programs out of it
 * and clears away what stopped saves and restores left there. setUserFolderOption comes first,
 * because the "Limited" setting it writes decides which folder learnerResFolder names.
 * claimLearnerData then takes that folder's lock into dataLock_, a member, so it lasts as long as
 * this object. The two clean-up calls come after that and share forEachResFolderOfOurs, which
 * passes over linked folders and those held elsewhere and hands the remaining native paths to a
 * callback.
 */
#include "core/learners/learnerfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "core/editions/editionlookups.h"
#include "core/files/files.h"
#include "core/learners/folderrestore.h"
#include "core/learners/learnerfolderlinks.h"
#include "core/logging.h"
#include "core/messages/messageboxes.h"
#include "core/messages/setasidesaves.h"
#include "core/paths/pathmanager.h"
#include "core/settings/settingsstores.h"
#include "core/startup/programcaption.h"
#include "core/startup/programexit.h"
#include "core/startup/startupreports.h"
#include "core/state/appstate.h"
#include "platform/files/atomicsave.h"
#include "platform/files/filechanges.h"
#include "platform/files/filesetsave.h"
#include "platform/files/winpath.h"

namespace core {
namespace {

// The program's own box with OK (try again) and Cancel.
constexpr int kTryAgainOrEndStyle = -3355;

// The files a learner's folder holds, each written by an atomic save: progress files and their
// backups, answers, own objects, default objects, recordings and bookmark files.
const QStringList& learnerStoreNames() {
    static const QStringList names{QStringLiteral("*.xml"), QStringLiteral("*.cav"), QStringLiteral("*.var"),
                                   QStringLiteral("*.def"), QStringLiteral("*.wav"), QStringLiteral("*.mp3"),
                                   QStringLiteral("*.tag"),
                                   // the marker of a save of several files is itself saved whole
                                   QStringLiteral("*.save-marker")};
    return names;
}

// A "Res" folder holds the learner list ("Users.inf") and, in its sub-folders, the learners.
// A save of a page's files that a crash cut off is completed or rolled back by its markers in
// the learner's folder (and in `authoredPages`, where a save in design mode also writes) before
// the copies left beside single files go. Saves that cannot be finished are set aside, into
// `setAside`. `res` is a native path of a folder.
int removeLeftoversUnder(const QString& res, const QString& authoredPages,
                         std::vector<platform::SetAsideSave>& setAside) {
    int removed = platform::removeAtomicSaveLeftovers(res, {QStringLiteral("*.inf")});
    const QStringList partners = authoredPages.isEmpty() ? QStringList() : QStringList{authoredPages};
    // Linked learner folders are not listed, so nothing is cleaned through them. Without
    // QDir::Hidden, dot-named folders such as the staging folders of a restore are passed over too
    // on Unix-like systems.
    for (const QFileInfo& learner : QDir(res).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        platform::SaveRecovery recovery = platform::finishInterruptedSaves(learner.absoluteFilePath(), partners);
        removed += recovery.finished;
        // The caller's list gathers the saves of all folders, so that the user can be told of them
        // in one message.
        for (platform::SetAsideSave& save : recovery.setAside)
            setAside.push_back(std::move(save));
        removed += platform::removeAtomicSaveLeftovers(learner.absoluteFilePath(), learnerStoreNames());
    }
    return removed;
}

// Gives a folder one spelling for the lock, the link test and the messages. A lone "/" is kept,
// since cutting it would leave an empty path.
QString withoutClosingSlash(QString path) {
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString learnerDataLinkText(const QString& link) {
    const QString target = QFileInfo(link).symLinkTarget();
    return QStringLiteral("The learners' data folder\n%1\nis a link%2. Learners' data is kept only in a folder of "
                          "its own, never through a link: put the folder itself in the link's place, then "
                          "start the program again.")
        .arg(link, target.isEmpty() ? QString() : QStringLiteral(" to %1").arg(target));
}

}  // namespace

// Builds the holder's description from what is known of it. With no program name, process 4711 and
// user "anna" it reads "another course player program, process 4711, user anna"; a process id of 0
// or an empty user is left out.
QString LearnerFolders::learnerDataInUseText(const QString& folder, const platform::DataFolderLock::Holder& holder) {
    QString program = holder.program.isEmpty() ? QStringLiteral("another course player program") : holder.program;
    if (holder.processId > 0)
        program += QStringLiteral(", process %1").arg(holder.processId);
    if (!holder.user.isEmpty())
        program += QStringLiteral(", user %1").arg(holder.user);
    return QStringLiteral("The learners' data in\n%1\nis in use by %2. Two programs keeping the same learners' "
                          "data would write over each other's work.\nClose that program, then press OK to try "
                          "again, or Cancel to end this one.")
        .arg(folder, program);
}

QString LearnerFolders::lockInTheWayText(const QString& folder, const QString& entry) {
    return QStringLiteral("The learners' data in\n%1\ncannot be kept from a second program: %2. Remove it, "
                          "then press OK to try again, or Cancel to end this program.")
        .arg(folder, entry);
}

// Edition 12 with pack "B" and no caption gives "Course Player (edition 12, pack B)". The numbers
// are filled into the literal before the caption is joined on, so a percent sign in the caption
// stays as it is.
QString LearnerFolders::programDescription() {
    const qint32 id = appState().edition.editionId;
    const QString pack = getPackSuffix(id);
    return getProgramCaption().value_or(QStringLiteral("Course Player")) + QStringLiteral(" (edition %1%2)").arg(id).arg(
               pack.isEmpty() ? QString() : QStringLiteral(", pack ") + pack);
}

// The setting is read on each call, so the answer can change while setUserFolderOption runs. "Res"
// is appended directly: programFolder has to end with a separator.
QString LearnerFolders::learnerResFolder() const {
    if (settings_.getEditionFlag(appState().edition.editionId, QStringLiteral("Limited")))
        return perUserResFolder();
    return appState().paths.programFolder + QStringLiteral("Res");
}

bool LearnerFolders::claimLearnerData() {
    const QString res = withoutClosingSlash(platform::resolvePath(learnerResFolder()));
    if (res.isEmpty())
        return true;
    // Tested before the lock is taken, so that no lock is taken through the link.
    if (const QString link = linkOnLearnerPath(res); !link.isEmpty()) {
        qCWarning(lcCore) << "the learners' data folder is a link:" << link;
        messages_.showMessageForm({learnerDataLinkText(link), 1, false, 0, QString()});
        exit_.exitProgram();
        return false;
    }
    // Goes round again only after a refusal answered with OK. A held lock and NoLock both leave
    // the loop, the latter with a warning in the log.
    for (;;) {
        const platform::DataFolderLock::Result result = dataLock_.take(res, programDescription());
        if (result == platform::DataFolderLock::Result::NoLock)
            qCWarning(lcCore) << "the learners' data in" << res << "is used without a lock:" << dataLock_.problem();
        QString refusal;
        if (result == platform::DataFolderLock::Result::InUse) {
            qCInfo(lcCore) << "the learners' data in" << res << "is in use by process" << dataLock_.holder().processId;
            refusal = learnerDataInUseText(res, dataLock_.holder());
        } else if (result == platform::DataFolderLock::Result::EntryInTheWay) {
            qCWarning(lcCore) << "the learners' data in" << res << "cannot be locked:" << dataLock_.problem();
            refusal = lockInTheWayText(res, dataLock_.problem());
        } else {
            break;
        }
        const int answer = messages_.showMessageForm({refusal, kTryAgainOrEndStyle, false, 0, QString()});
        // Any answer but OK ends the program, so closing the box (which can give 7) counts as
        // Cancel.
        if (answer != msgbox::Ok) {
            exit_.exitProgram();
            return false;
        }
    }
    // "Res" was tested above, so its argument is left empty and just the "default" folder is
    // looked at. A link there is reported but does not stop the start.
    const QString defaultLink =
        linkOnLearnerPath(QString(), platform::resolvePath(learnerResFolder() + QStringLiteral("\\default")));
    if (!defaultLink.isEmpty())
        messages_.showMessageForm({learnerFolderLinkText(QStringLiteral("default"), defaultLink), 1, false, 0, QString()});
    return true;
}

// Returns the sum of what `clean` returned for the folders it ran on; skipped folders add nothing.
int LearnerFolders::forEachResFolderOfOurs(const std::function<int(const QString&)>& clean) const {
    int done = 0;
    for (const QString& text : resFolders()) {
        const QString res = withoutClosingSlash(platform::resolvePath(text));
        // isDir follows links, so a link to an existing folder passes here and is caught by the
        // next test, while one that leads nowhere is dropped without a log entry.
        if (res.isEmpty() || !QFileInfo(res).isDir())
            continue;
        if (!linkOnLearnerPath(res).isEmpty()) {
            qCWarning(lcCore) << "nothing is cleaned up through the link" << res;
            continue;
        }
        // The folder this program holds is shared; another is held for the while (a folder that
        // has no lock file yet is held by no program, and gets none).
        platform::DataFolderLock lock;
        // This lock is local to one turn of the loop and separate from dataLock_, so cleaning the
        // other "Res" folder does not change what the program holds for its own learners.
        const platform::DataFolderLock::Result result = lock.take(res, programDescription(), false);
        if (result == platform::DataFolderLock::Result::InUse) {
            qCInfo(lcCore) << "left alone while another program keeps it:" << res;
            continue;
        }
        // Whether another program keeps it cannot be known while something else holds the
        // lock file's place.
        if (result == platform::DataFolderLock::Result::EntryInTheWay) {
            qCWarning(lcCore) << "left alone:" << lock.problem();
            continue;
        }
        // Reached with the lock and also with NoLock, just as claimLearnerData goes on without
        // one.
        done += clean(res);
    }
    return done;
}

LearnerFolders::LearnerFolders(SettingsStores& settings, MessageBoxes& messages, ProgramExit& exit)
    : settings_(settings), messages_(messages), exit_(exit) {}

// With an appDataFolder of "D:\Data\", id 12 and suffix "B" this is "D:\Data\12B"; the learners
// then lie in "D:\Data\12B\Res". The closing separator has to come with appDataFolder.
QString LearnerFolders::perUserEditionFolder() const {
    const qint32 id = appState().edition.editionId;
    return appState().paths.appDataFolder + QString::number(id) + getPackSuffix(id);
}

QString LearnerFolders::perUserResFolder() const {
    return perUserEditionFolder() + QStringLiteral("\\Res");
}

QString LearnerFolders::perUserDefaultFolder() const {
    return perUserResFolder() + QStringLiteral("\\default");
}

QStringList LearnerFolders::resFolders() const {
    QStringList folders{appState().paths.programFolder + QStringLiteral("Res")};
    // Without this test an empty application-data folder would turn the per-user path into a
    // relative one such as "12B\Res".
    if (!appState().paths.appDataFolder.isEmpty())
        folders.append(perUserResFolder());
    return folders;
}

QString LearnerFolders::authoredPageFolder() const {
    if (appState().paths.dataRoot.isEmpty())
        return {};
    // Any page's name will do: the folder is chosen by the extension of its authored file.
    const QString file = PathManager(settings_).filePath(QStringLiteral("page.Con"), {.courseData = true});
    const QString native = platform::resolvePath(file);
    // An empty result makes removeLeftoversUnder recover the learner folders without a partner
    // folder.
    return native.isEmpty() ? QString() : QFileInfo(native).absolutePath();
}

void LearnerFolders::removeSaveLeftovers() const {
    const AppState& s = appState();
    std::vector<platform::SetAsideSave> setAside;
    const QString authoredPages = authoredPageFolder();
    int removed = forEachResFolderOfOurs(
        [&](const QString& res) { return removeLeftoversUnder(res, authoredPages, setAside); });
    // Shown after both "Res" folders are done, so one box covers the saves set aside in either.
    if (!setAside.empty())
        messages_.msgBox(setAsideSavesText(setAside));
    if (s.modes.iniMode && !s.modes.iniFileName.isEmpty()) {
        const QFileInfo ini(platform::resolvePath(s.modes.iniFileName));
        // The INI file's own name is the pattern, because its folder may hold files that have
        // nothing to do with this program.
        removed += platform::removeAtomicSaveLeftovers(ini.absolutePath(), {ini.fileName()});
    }
    if (removed > 0)
        qCInfo(lcCore) << "removed" << removed << "copies left by saves that did not finish";
}

void LearnerFolders::finishInterruptedRestores() const {
    // The qualified name is needed: inside the class the plain name finds this method, which takes
    // no argument, and hides the free function. The count it returns is not used here.
    forEachResFolderOfOurs([](const QString& res) { return core::finishInterruptedRestores(res); });
}

bool LearnerFolders::canWriteIn(const QString& folderPathText) {
    const QString folder = platform::resolvePath(folderPathText);
    if (folder.isEmpty() || !platform::makeFolders(folder))
        return false;
    // A fresh UUID in the name together with NewOnly means the probe cannot open or empty a file
    // that is already there.
    const QString probe =
        folder + QStringLiteral("/.write-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // Closed before the removal, since Windows does not normally delete a file that is still open.
    file.close();
    return platform::removeFile(probe);
}

// Keeps a complete per-user setup as it is; otherwise tries the program's "Res" folder first and
// turns to the per-user folders when that cannot be written.
void LearnerFolders::setUserFolderOption() {
    traceMessage(messages_, QStringLiteral("module1 -> SetUserFolderOption , :50001"));
    const AppState& s = appState();
    const qint32 id = s.edition.editionId;
    const QString progressFile = s.edition.xmlFileName;
    const QString defaultProgress = perUserDefaultFolder() + u'\\' + progressFile;
    const bool progressSeeded = !progressFile.isEmpty() &&
                                QFileInfo(platform::resolvePath(defaultProgress)).isFile();

    // An edition already "Limited" with its folders in place stays there even if the program
    // folder has become writable, so its learners keep their data. For isRelvanoEdition the
    // progress file must exist as well.
    if (settings_.getEditionFlag(id, QStringLiteral("Limited")) &&
        folderExists(perUserEditionFolder()) && folderExists(perUserResFolder()) &&
        folderExists(perUserDefaultFolder()) && (progressSeeded || !isRelvanoEdition()))
        return;

    // Cleared before the probe, so an old "True" does not outlast a program folder that can be
    // written now. It is set again below once the application-data folder has passed the same
    // probe.
    settings_.setEditionSetting(id, QStringLiteral("Limited"), QStringLiteral("False"));
    if (canWriteIn(s.paths.programFolder + QStringLiteral("Res")))
        return;

    const QString appData = s.paths.appDataFolder;
    if (!canWriteIn(appData)) {
        messages_.msgBox(QStringLiteral("there is no write access to foler ") + appData);
        exit_.exitProgram();
        return;
    }

    settings_.setEditionSetting(id, QStringLiteral("Limited"), QStringLiteral("True"));
    // Listed from the outermost folder inwards. A folder that cannot be made is logged and the
    // start goes on.
    for (const QString& folder : {perUserEditionFolder(), perUserResFolder(), perUserDefaultFolder()}) {
        if (!platform::makeFolders(platform::resolvePath(folder)))
            qCWarning(lcCore) << "cannot create the learner folder" << folder;
    }
    // A progress file found at the start of this method is kept. QFile::copy does not overwrite an
    // existing file either, so a learner's progress is not replaced by the template.
    if (isRelvanoEdition() && !progressFile.isEmpty() && !progressSeeded) {
        const QString from = platform::resolvePath(s.paths.programFolder + QStringLiteral("res\\xml\\") + progressFile);
        if (!QFile::copy(from, platform::resolvePath(defaultProgress)))
            qCWarning(lcCore) << "cannot copy the progress template" << from;
    }
}

}  // namespace core

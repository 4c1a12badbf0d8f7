#include "core/disc/coursedisc.h"

#include "core/disc/disclabels.h"
#include "core/editions/editionlookups.h"
#include "core/logging.h"
#include "core/messages/messageboxes.h"
#include "core/messages/stringresources.h"
#include "core/settings/settingsstores.h"
#include "core/startup/programexit.h"
#include "core/state/appstate.h"
#include "core/system/pathtext.h"
#include "platform/drives/volumes.h"
#include "platform/files/winpath.h"

namespace core {
namespace {

constexpr int kDiscPromptText = 149;  // "Please Insert CD Labeled:", never overridden by "msg.bin"

}  // namespace

CourseDisc::CourseDisc(const platform::VolumeSource& volumes, MessageBoxes& messages,
                       SettingsStores& settings, ProgramExit& exit)
    : volumes_(volumes), messages_(messages), settings_(settings), exit_(exit) {
}

bool CourseDisc::findDiscByLabel(const QString& label, QString& driveRoot) const {
    // The Windows search let an empty label match the first CD drive, so a book without a
    // known disc took whatever disc was in; here it names no disc.
    if (label.isEmpty())
        return false;
    for (const platform::Volume& volume : volumes_.volumes()) {
        if (volume.optical && volume.label.startsWith(label, Qt::CaseInsensitive)) {
            driveRoot = platform::folderText(volume.mountPoint);
            return true;
        }
    }
    return false;
}

bool CourseDisc::findDiscByExactLabel(const QString& label, QString& driveRoot) const {
    if (label.isEmpty())
        return false;
    for (const platform::Volume& volume : volumes_.volumes()) {
        if (volume.optical && volume.label.compare(label, Qt::CaseInsensitive) == 0) {
            driveRoot = platform::folderText(volume.mountPoint);
            return true;
        }
    }
    return false;
}

int CourseDisc::ensureCourseDisc(int style) {
    return ensure(style, Search::ByPrefix);
}

int CourseDisc::findBookDisc(int style) {
    return ensure(style, Search::Exact);
}

int CourseDisc::ensure(int style, Search search) {
    const ModeSwitches& modes = appState().modes;
    if (modes.designMode)
        return FoundAtOnce;
    if (!modes.runFromCd) {
        if (settings_.getEditionFlag(appState().edition.editionId, QStringLiteral("RunFromHard")))
            useHardDiskCopy();
        return FoundAtOnce;
    }

    int result = FoundAtOnce;
    for (;;) {
        qint16 discNumber = 0;
        const QString label = getDiscLabel(appState().edition.bookCode, discNumber);
        if (searchBookDisc(search, label) || (search == Search::ByPrefix && searchPackDiscs()))
            return result;

        QString title = getDiscLabel(appState().edition.bookCode, discNumber, true).trimmed();
        if (title.isEmpty())
            title = label;
        const int answer = messages_.showMessageForm(
            {loadResString(kDiscPromptText) + u' ' + title, style, false, 0, QString()});
        if (answer == msgbox::Ok) {
            result = FoundAfterPrompt;
        } else if (answer == msgbox::Cancel && style == CancelReturns) {
            return Cancelled;
        } else if (answer == msgbox::Cancel && style == CancelEndsProgram) {
            exit_.exitProgram();
            return Cancelled;  // reached only where ending the program returns (tests)
        }
    }
}

bool CourseDisc::searchBookDisc(Search search, const QString& label) {
    QString& dataRoot = appState().paths.dataRoot;
    return search == Search::Exact ? findDiscByExactLabel(label, dataRoot) : findDiscByLabel(label, dataRoot);
}

bool CourseDisc::searchPackDiscs() {
    const EditionSetup& e = appState().edition;
    const bool packEdition = isRelvanoEdition() ||
                             (e.editionId == 11 && (e.packNumber == 6 || e.packNumber == 7)) ||
                             (e.editionId == 20 && (e.packNumber == 8 || e.packNumber == 9));
    if (!packEdition)
        return false;
    QString& dataRoot = appState().paths.dataRoot;
    qint16 discNumber = 0;
    return findDiscByExactLabel(getPackDiscLabel(e.bookCode, discNumber), dataRoot) ||
           findDiscByExactLabel(kAllPackDiscLabel, dataRoot);
}

void CourseDisc::useHardDiskCopy() {
    qint16 discNumber = 0;
    getDiscLabel(appState().edition.bookCode, discNumber);
    QString key;
    if (discNumber == 1)
        key = QStringLiteral("HardPath1");
    else if (discNumber == 2)
        key = QStringLiteral("HardPath2");
    else
        return;
    QString folder = settings_.getEditionSetting(appState().edition.editionId, key);
    // A folder typed without its closing separator still names the copy's root.
    if (!folder.trimmed().isEmpty())
        addTrailingSeparator(folder);
    appState().paths.dataRoot = folder;
}

}  // namespace core

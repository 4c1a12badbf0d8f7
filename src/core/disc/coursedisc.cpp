#include "core/disc/coursedisc.h"

#include "core/disc/disclabels.h"
#include "core/editions/editionlookups.h"
#include "core/logging.h"
#include "core/messages/messageboxes.h"
#include "core/messages/stringresources.h"
#include "core/settings/settingsstores.h"
#include "core/startup/programexit.h"
#include "core/state/appstate.h"
#include "core/text/pathtext.h"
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
    return findDisc(volumes_.volumes(), label, Match::Prefix, driveRoot);
}

bool CourseDisc::findDisc(const QList<platform::Volume>& volumes, const QString& label, Match match,
                          QString& driveRoot) {
    // The Windows search let an empty label match the first CD drive, so a book without a
    // known disc took whatever disc was in; here it names no disc.
    if (label.isEmpty())
        return false;
    for (const platform::Volume& volume : volumes) {
        const bool matches = match == Match::Prefix ? volume.label.startsWith(label, Qt::CaseInsensitive)
                                                    : volume.label.compare(label, Qt::CaseInsensitive) == 0;
        if (volume.optical && matches) {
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
        // One read of the mount table (and of the discs' labels) for every label tried.
        const QList<platform::Volume> volumes = volumes_.volumes();
        if (searchBookDisc(volumes, search, label) ||
            (search == Search::ByPrefix && searchPackDiscs(volumes)))
            return result;

        QString title = getDiscLabel(appState().edition.bookCode, discNumber, true).trimmed();
        if (title.isEmpty())
            title = label;
        const int answer = messages_.showMessageForm({discPromptText(title), style, false, 0, QString()});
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

bool CourseDisc::searchBookDisc(const QList<platform::Volume>& volumes, Search search, const QString& label) {
    return findDisc(volumes, label, search == Search::Exact ? Match::Whole : Match::Prefix,
                    appState().paths.dataRoot);
}

bool CourseDisc::searchPackDiscs(const QList<platform::Volume>& volumes) {
    const EditionSetup& e = appState().edition;
    // The editions and packs sold as pack discs, a fact of the disc sets rather than a behaviour.
    const bool packEdition = isRelvanoEdition() ||
                             (e.editionId == 11 && (e.packNumber == 6 || e.packNumber == 7)) ||
                             (e.editionId == 20 && (e.packNumber == 8 || e.packNumber == 9));
    if (!packEdition)
        return false;
    QString& dataRoot = appState().paths.dataRoot;
    qint16 discNumber = 0;
    return findDisc(volumes, getPackDiscLabel(e.bookCode, discNumber), Match::Whole, dataRoot) ||
           findDisc(volumes, kAllPackDiscLabel, Match::Whole, dataRoot);
}

void CourseDisc::useHardDiskCopy() {
    qint16 discNumber = 0;
    getDiscLabel(appState().edition.bookCode, discNumber);
    if (discNumber == 1)
        appState().paths.dataRoot = hardDiskCopyRoot(settings_, QStringLiteral("HardPath1"));
    else if (discNumber == 2)
        appState().paths.dataRoot = hardDiskCopyRoot(settings_, QStringLiteral("HardPath2"));
}

QString discPromptText(const QString& title) {
    return loadResString(kDiscPromptText) + u' ' + title;
}

QString hardDiskCopyRoot(SettingsStores& settings, const QString& key) {
    QString folder = settings.getEditionSetting(appState().edition.editionId, key);
    // A folder typed without its closing separator still names the copy's root.
    if (!folder.trimmed().isEmpty())
        addTrailingSeparator(folder);
    return folder;
}

}  // namespace core

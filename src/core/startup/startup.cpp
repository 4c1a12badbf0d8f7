#include "core/startup/startup.h"

#include <QFileInfo>

#include "core/disc/coursedisc.h"
#include "core/editions/editionstart.h"
#include "core/learners/learnerfolders.h"
#include "core/logging.h"
#include "core/messages/messageboxes.h"
#include "core/messages/stringresources.h"
#include "core/paths/pathmanager.h"
#include "core/settings/settingsstores.h"
#include "core/startup/launcherservice.h"
#include "core/startup/programexit.h"
#include "core/startup/startupreports.h"
#include "core/state/appstate.h"
#include "core/system/files.h"
#include "core/system/pathtext.h"
#include "platform/files/winpath.h"
#include "platform/winlib/resourcelibrary.h"

namespace core {
namespace {

const QString kDpiWarning = QStringLiteral(
    "The program will not work properly in this mode.\r\n"
    "It's better to change your sett your windows DPI Setting to Normal size\r\n"
    "you can set it from this address:\r\n"
    "Control Panel-> Display-> Settings -> Advanced -> DPI setting -> Normal size(96 DPI)");

constexpr int kDiscPromptStyle = -3355;

}  // namespace

Startup::Startup(StartupServices services) : s_(std::move(services)) {}

void Startup::main(const StartupEnvironment& environment) {
    AppState& state = appState();
    state.paths.tempFolder = platform::folderText(environment.tempFolder);
    state.paths.appDataFolder = platform::folderText(environment.appDataFolder);
    state.paths.archiveIndexName = QStringLiteral("Index.idx");
    state.paths.archiveDataName = QStringLiteral("joined.dlx");
    state.modes.reuseLastSound = true;
    state.screen.screenWidthPixels = static_cast<qint16>(environment.screenSize.width());
    state.screen.screenHeightPixels = static_cast<qint16>(environment.screenSize.height());
    state.currentUser = QStringLiteral("default");
    state.edition.editionId = environment.editionId;
    // The picture index is loaded and owned by the page window.
    state.modes.chooseEngineByName = true;

    if (!environment.displayAt96Dpi)
        s_.messages.msgBox(kDpiWarning);

    if (!startEdition(environment.programFolder))
        return;

    state.modes.useSoundControl1 = !s_.settings.getProgramFlag(QStringLiteral("WMP"));
    s_.learnerFolders.setUserFolderOption();
    if (s_.exit.hasEnded())
        return;
    if (s_.loadPersianCharTable)
        s_.loadPersianCharTable();
}

bool Startup::startEdition(const QString& programFolder) {
    const EditionStartRow* row = findEditionStartRow(appState().edition.editionId);
    if (!row) {
        qCWarning(lcCore) << "edition" << appState().edition.editionId << "has no start routine";
        return false;
    }
    return runStartRoutine(*row, programFolder);
}

bool Startup::runStartRoutine(const EditionStartRow& row, const QString& programFolder) {
    AppState& state = appState();
    EditionSetup& edition = state.edition;
    ModeSwitches& modes = state.modes;

    state.paths.programFolder = platform::folderText(programFolder);

    if (s_.isOtherInstanceRunning && s_.isOtherInstanceRunning(edition.editionId)) {
        s_.exit.exitProgram();
        return false;
    }

    edition.dicSoundEnabled = row.dicSoundEnabled;
    edition.bookCode = row.bookCode;
    edition.checkAnswerPos = row.checkAnswerPos;
    edition.unitNavigatorPos = row.unitNavigatorPos;
    if (row.translateButtonPos)
        edition.translateButtonPos = *row.translateButtonPos;
    edition.productId = row.productId;
    edition.courseVersion = row.courseVersion;
    edition.resourceDllName = row.resourceDllName;

    modes.designMode = row.designMode;
    modes.debugMode = false;
    modes.runFromCd = row.runFromCd;
    if (modes.developerMode) {
        modes.runFromCd = s_.settings.getEditionFlag(modes.selectedProgram, QStringLiteral("Compile"));
        modes.designMode = s_.settings.getEditionFlag(modes.selectedProgram, QStringLiteral("Design"));
    }

    if (s_.settings.getEditionFlag(edition.editionId, QStringLiteral("RunFromHard"))) {
        modes.runFromCd = false;
        QString key;
        if (row.hardDiskFolder == HardDiskFolder::ByPackNumber)
            key = edition.packNumber == 1 ? QStringLiteral("HardPath1") : QStringLiteral("HardPath2");
        else if (row.hardDiskFolder == HardDiskFolder::HardPath1)
            key = QStringLiteral("HardPath1");
        if (!key.isEmpty()) {
            // A folder typed without its closing separator still names the copy's root.
            QString folder = s_.settings.getEditionSetting(edition.editionId, key);
            if (!folder.trimmed().isEmpty())
                addTrailingSeparator(folder);
            state.paths.dataRoot = folder;
        }
    }

    const QString library = s_.paths.pathmanager(edition.resourceDllName, false, 0);
    if (!fileExists(library)) {
        reportStartupError(s_.messages, startuperror::LibraryMissing, edition.resourceDllName);
        s_.exit.exitProgram();
        return false;
    }
    edition.resourceDllHandle = platform::ResourceLibrary::open(platform::resolvePath(library));
    if (!edition.resourceDllHandle)
        qCWarning(lcCore) << "the resource library" << library << "cannot be read; windows show no skin pictures";

    if (modes.designMode)
        state.paths.dataRoot = state.paths.programFolder;

    // Design mode reads the program folder: no disc is needed even where "Compile" asks
    // for the disc, as the course-disc routines also hold.
    if (modes.runFromCd && !modes.designMode && row.disc && !waitForDisc(*row.disc))
        return false;

    addProgramFonts(row);
    // Random numbers come from QRandomGenerator::global(), which seeds itself.
    showFormSelectBook();
    return true;
}

// Looks for the course disc until it is found; Cancel on the prompt ends the program.
bool Startup::waitForDisc(const DiscStep& disc) {
    for (;;) {
        if (s_.disc.findDiscByLabel(disc.label, appState().paths.dataRoot))
            return true;
        const int answer = s_.messages.showMessageForm(
            {loadResString(149) + u' ' + disc.title, kDiscPromptStyle, false, 0, QString()});
        if (answer == msgbox::Cancel) {
            s_.exit.exitProgram();
            return false;
        }
    }
}

void Startup::showFormSelectBook() {
    const EditionSetup& edition = appState().edition;
    if (!(edition.editionId == 10 && edition.packNumber == 11)) {
        traceMessage(s_.messages, QStringLiteral("module1 ShowFormSelectBook :30001"));
        traceMessage(s_.messages, QStringLiteral("module1 ShowFormSelectBook :30002"));
    }
    s_.launcher.showFormSelectBook();
    traceMessage(s_.messages, QStringLiteral("module1 ShowFormSelectBook :30003"));
}

void Startup::addProgramFonts(const EditionStartRow& row) {
    bool anyFailed = false;
    for (const QString& font : row.fonts) {
        if (loadProgramFont(s_.fonts, s_.paths.pathmanager(font, true, 0)) <= 0)
            anyFailed = true;
    }
    if (anyFailed)
        reportStartupError(s_.messages, startuperror::FontsNotLoaded, QString());
}

}  // namespace core

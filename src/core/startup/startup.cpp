/*
 * Carries the start-up from environment values to an opened edition and its learner data. main
 * first copies the environment into the shared appState(), then has startEdition pick a row by
 * that state and hand it to a StartRoutine, and it touches the learner folders only when that
 * routine reports success. The steps pass values to each other through appState(), so prepareRun
 * must come before startEdition.
 */
#include "core/startup/startup.h"

#include "core/editions/editionstart.h"
#include "core/learners/learnerfolders.h"
#include "core/logging.h"
#include "core/messages/messageboxes.h"
#include "core/settings/settingsstores.h"
#include "core/startup/programexit.h"
#include "core/startup/startroutine.h"
#include "core/state/appstate.h"
#include "platform/files/winpath.h"

namespace core {
namespace {

const QString kDpiWarning = QStringLiteral(
    "The program will not work properly in this mode.\r\n"
    "It's better to change your sett your windows DPI Setting to Normal size\r\n"
    "you can set it from this address:\r\n"
    "Control Panel-> Display-> Settings -> Advanced -> DPI setting -> Normal size(96 DPI)");

}  // namespace

Startup::Startup(StartupServices services) : s_(std::move(services)) {
}

void Startup::main(const StartupEnvironment& environment) {
    AppState& state = appState();
    prepareRun(environment);

    if (!environment.displayAt96Dpi)
        s_.messages.msgBox(kDpiWarning);

    if (!startEdition(environment))
        return;

    state.modes.useSoundControl1 = !s_.settings.getProgramFlag(QStringLiteral("WMP"));
    s_.learnerFolders.setUserFolderOption();
    // setUserFolderOption may have ended the program, so hasEnded is asked first and the short
    // circuit then skips claimLearnerData. The restores and leftovers below are handled only once
    // the claim has succeeded.
    if (s_.exit.hasEnded() || !s_.learnerFolders.claimLearnerData())
        return;
    s_.learnerFolders.finishInterruptedRestores();
    s_.learnerFolders.removeSaveLeftovers();
    if (s_.loadPersianCharTable)
        s_.loadPersianCharTable();
}

void Startup::prepareRun(const StartupEnvironment& environment) {
    AppState& state = appState();
    state.paths.tempFolder = platform::folderText(environment.tempFolder);
    // The start routine sets it again; the developer program list, which comes before any
    // start routine, finds the program's own files by it.
    state.paths.programFolder = platform::folderText(environment.programFolder);
    state.paths.appDataFolder = platform::folderText(environment.appDataFolder);
    state.paths.archiveIndexName = QStringLiteral("Index.idx");
    state.paths.archiveDataName = QStringLiteral("joined.dlx");
    state.modes.reuseLastSound = true;
    state.screen.screenWidthPixels = static_cast<qint16>(environment.screenSize.width());
    state.screen.screenHeightPixels = static_cast<qint16>(environment.screenSize.height());
    state.currentUser = QStringLiteral("default");
    // startEdition reads the edition from the state, not from environment, so a later change to
    // editionId decides which routine runs.
    state.edition.editionId = environment.editionId;
    // The picture index is loaded and owned by the page window.
    state.modes.chooseEngineByName = true;
    state.modes.voiceCommandAvailable = environment.voiceCommandAvailable;
}

bool Startup::startEdition(const StartupEnvironment& environment) {
    AppState& state = appState();
    // environment.pack wins when it has a value; otherwise the packNumber already in the state is
    // used, which prepareRun leaves as it was. With pack 8 and packNumber 6 the lookup gets 8,
    // without a pack it gets 6.
    const EditionStartRow* row = findEditionStartRow(state.edition.editionId, state.modes.developerMode,
                                                     environment.pack.value_or(state.edition.packNumber));
    if (!row) {
        qCWarning(lcCore) << "edition" << state.edition.editionId << "has no start routine"
                          << (state.modes.developerMode ? "for the developer program list" : "");
        return false;
    }
    // An edition without a pack code of its own reads the pack from PackNumber.
    if (environment.pack && row->packCode == PackCode::None)
        state.edition.packNumber = *environment.pack;
    // The StartRoutine lives only for this call and keeps references to s_ and environment, which
    // both outlast it.
    return StartRoutine(s_, environment).run(*row);
}

}  // namespace core

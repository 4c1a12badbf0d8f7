// The steps of the multi-pack edition 10 that no other edition has: the build's pack, the
// values of the pack that runs, portable mode, the product-line splash and the voice-command
// switches.
#include "core/editions/editionlookups.h"
#include "core/editions/editionstart.h"
#include "core/files/files.h"
#include "core/logging.h"
#include "core/paths/pathmanager.h"
#include "core/settings/settingsstores.h"
#include "core/startup/launcherservice.h"
#include "core/startup/startroutine.h"
#include "core/startup/startup.h"
#include "core/state/appstate.h"

namespace core {

// The build's pack decides these; a pack read later in developer mode does not repeat them.
bool StartRoutine::applyBuildPack() {
    EditionSetup& e = appState().edition;
    ModeSwitches& modes = appState().modes;
    if (isRelvanoEdition()) {
        modes.designMode = false;
        modes.debugMode = false;
        modes.runFromCd = true;
        modes.traceMode = false;
        modes.sr2ShowStopOption = false;
        e.filterContent = true;
        // Off in the packs' builds, unless this run asked for voice commands.
        modes.voiceCommandAvailable = environment_.voiceCommandAvailable;
        if (!applyScreenWidthRule())
            return false;
        // The product-line windows have one size: the warning above is all a small screen gets.
        e.largeScreen = 1;
    }
    // The build's pack, before developer mode reads another: a step of the start, not a pack row.
    if (e.packNumber == 4) {
        e.useBigDictionary = false;
        e.largeScreen = 0;
    }
    if (e.packNumber == 1 || e.packNumber == 2)
        e.largeScreen = 0;
    return true;
}

HardDiskFolder StartRoutine::packHardDiskFolder() const {
    const PackStartRow* pack = findPackStartRow(appState().edition.packNumber);
    return pack ? pack->hardDiskFolder : HardDiskFolder::Unchanged;
}

bool StartRoutine::applyPackValues() {
    EditionSetup& e = appState().edition;
    const PackStartRow* pack = findPackStartRow(e.packNumber);
    if (!pack) {
        qCWarning(lcCore) << "the multi-pack edition has no pack" << e.packNumber
                          << "; its first values stay";
        return true;
    }
    if (!pack->resourceDllName.isEmpty())
        e.resourceDllName = pack->resourceDllName;
    e.productId = pack->productId;
    if (!pack->bookCode.isEmpty())
        e.bookCode = pack->bookCode;
    if (pack->checkAnswerPos)
        e.checkAnswerPos = *pack->checkAnswerPos;
    if (pack->unitNavigatorPos)
        e.unitNavigatorPos = *pack->unitNavigatorPos;
    if (pack->translateButtonPos)
        e.translateButtonPos = *pack->translateButtonPos;
    setSwitches(e, pack->switches, 0);
    if (!pack->xmlFileName.isEmpty()) {
        e.xmlRootTag = pack->xmlRootTag;
        e.xmlFileName = pack->xmlFileName;
    }
    if (!pack->tagFileName.isEmpty()) {
        e.tagFileName = pack->tagFileName;
        e.tagDatesFileName = pack->tagDatesFileName;
    }
    if (pack->startWithSplash)
        e.startWithSplash = true;
    if (pack->startPageCheck && !checkStartPageFile(*pack->startPageCheck))
        return false;
    if (pack->portableModeCheck)
        enterPortableModeWhenMarked();
    return true;
}

// The all-in-one pack copied to a stick or a folder with the marker file beside the program
// reads its course data from the program folder and keeps every setting in one INI file
// there, from this moment on.
void StartRoutine::enterPortableModeWhenMarked() {
    AppState& state = appState();
    if (!fileExists(state.paths.programFolder + kPortableMarkerFile))
        return;
    state.paths.dataRoot = state.paths.programFolder;
    state.modes.runFromCd = false;
    state.modes.iniMode = true;
    state.modes.iniFileName = s_.paths.filePath(kPortableIniFile);
}

// The product-line packs show their splash first and wait until it closes.
void StartRoutine::showProductLineSplash() {
    if (isRelvanoEdition())
        s_.launcher.showFormSplashModal();
}

// Voice commands are wanted when the role-play option is 2 or 3 and the learner turned them
// on; the voice-command window is loaded (hidden) when they are available too, which no
// edition makes them (only a run asked for them).
void StartRoutine::readVoiceCommandSwitches() {
    ModeSwitches& modes = appState().modes;
    const QString rolePlay = s_.settings.getProgramSetting(QStringLiteral("OptionRolePLay"));
    modes.voiceCommandOn =
        (rolePlay == u"2" || rolePlay == u"3") && s_.settings.getProgramFlag(QStringLiteral("VoiceCommand"));
    if (modes.voiceCommandAvailable && modes.voiceCommandOn && s_.loadVoiceCommandHub)
        s_.loadVoiceCommandHub();
}

DiscStep StartRoutine::packDiscStep() const {
    const PackStartRow* pack = findPackStartRow(appState().edition.packNumber);
    DiscStep step;
    step.loop = pack ? pack->disc : DiscLoop{.label = kMultiPackFallbackLabel};
    return step;
}

}  // namespace core

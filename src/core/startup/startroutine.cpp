#include "core/startup/startroutine.h"

#include <QFile>
#include <QLibrary>

#include "core/checks/componentchecks.h"
#include "core/disc/coursedisc.h"
#include "core/editions/editionlookups.h"
#include "core/editions/editionstart.h"
#include "core/files/files.h"
#include "core/logging.h"
#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/settings/settingsstores.h"
#include "core/startup/launcherservice.h"
#include "core/startup/programexit.h"
#include "core/startup/startup.h"
#include "core/startup/startupreports.h"
#include "core/state/appstate.h"
#include "platform/files/winpath.h"
#include "platform/winlib/resourcelibrary.h"

namespace core {
namespace {

constexpr int kDiscLoopStyle = -3355;

const QString kDehF1Missing = QStringLiteral(
    "Font \"DEH_F1.fon\" not found! this file is neccessary to view translations correctly.\n\r"
    "You can download it from our website: \n\r");

}  // namespace

QString startPageMismatchText(const QString& file) {
    return QStringLiteral("The start page file \"") + file +
           QStringLiteral(
               "\" is not the one this program was installed with.\r\n"
               "Please install the program again.");
}

StartRoutine::StartRoutine(StartupServices& services, const StartupEnvironment& environment)
    : s_(services), environment_(environment) {
}

bool StartRoutine::ended() const {
    return s_.exit.hasEnded();
}

bool StartRoutine::run(const EditionStartRow& row) {
    AppState& state = appState();
    ModeSwitches& modes = state.modes;

    state.paths.programFolder = platform::folderText(environment_.programFolder);
    if (s_.isOtherInstanceRunning && s_.isOtherInstanceRunning(state.edition.editionId)) {
        s_.exit.exitProgram();
        return false;
    }

    setEditionValues(row);
    if (!row.packCodeAfterDeveloperFlags)
        setPackCode(row);
    modes.designMode = row.designMode;
    modes.debugMode = false;
    modes.runFromCd = row.runFromCd;
    if (row.multiPack) {
        modes.traceMode = false;
        if (!applyBuildPack())
            return false;
    }
    if (modes.developerMode)
        readDeveloperFlags(row);
    // Started as the page editor from the command line, as the developer list's "Design" box
    // starts it.
    if (environment_.designMode)
        modes.designMode = true;
    if (row.packCodeAfterDeveloperFlags)
        setPackCode(row);
    useHardDiskCopy(row);
    if (row.multiPack && !applyPackValues())
        return false;
    if (row.startPageCheck && !checkStartPageFile(*row.startPageCheck))
        return false;
    if (row.screenWidthRule && !applyScreenWidthRule())
        return false;
    if (!loadResourceLibrary())
        return false;
    if (row.disc.loopBeforeDesignRoot && row.disc.loop && !runDiscLoop(*row.disc.loop))
        return false;
    if (row.multiPack) {
        showProductLineSplash();
        readVoiceCommandSwitches();
    }
    if (modes.designMode)
        state.paths.dataRoot = state.paths.programFolder;
    if (!runDiscStep(row.multiPack ? packDiscStep() : row.disc))
        return false;
    if (!findHardDiskCopy())
        return false;

    trace(row, 20001);
    if (!row.fontsOnlyWhenRunFromCd || modes.runFromCd)
        addProgramFonts(row);
    trace(row, 20002);
    if (row.dehF1Step)
        findDehF1Font();
    if (row.kitCheck && !checkSetupKit())
        return false;
    // Random numbers come from QRandomGenerator::global(), which seeds itself.
    trace(row, 20003);
    showStartPage(row);
    trace(row, 20004);
    return !ended();
}

void StartRoutine::setEditionValues(const EditionStartRow& row) {
    EditionSetup& e = appState().edition;
    e.resourceDllName = row.resourceDllName;
    e.bookCode = row.bookCode;
    if (row.productId)
        e.productId = *row.productId;
    e.courseVersion = row.courseVersion;
    e.checkAnswerPos = row.checkAnswerPos;
    e.unitNavigatorPos = row.unitNavigatorPos;
    if (row.translateButtonPos)
        e.translateButtonPos = *row.translateButtonPos;
    setSwitches(e, row.switches, row.clearedSwitches);
    if (!row.xmlFileName.isEmpty()) {
        e.xmlRootTag = row.xmlRootTag;
        e.xmlFileName = row.xmlFileName;
    }
}

// The pack code keys the edition's settings (its pack suffix), so it is set before they are
// read, except where the routine sets it later. A run of another pack takes that pack.
void StartRoutine::setPackCode(const EditionStartRow& row) {
    if (qint16* field = packCodeField(appState().edition, row.packCode))
        *field = environment_.pack.value_or(row.multiPack ? environment_.packNumber : row.packCodeValue);
}

void StartRoutine::readDeveloperFlags(const EditionStartRow& row) {
    ModeSwitches& modes = appState().modes;
    if (row.developerPackSetting) {
        if (qint16* field = packCodeField(appState().edition, row.packCode)) {
            bool ok = false;
            const qint16 pack =
                s_.settings.getEditionSetting(*row.developerPackSetting, QStringLiteral("Pack"))
                    .trimmed()
                    .toShort(&ok);
            *field = ok ? pack : 0;
        }
    }
    modes.runFromCd = s_.settings.getEditionFlag(modes.selectedProgram, QStringLiteral("Compile"));
    modes.designMode = s_.settings.getEditionFlag(modes.selectedProgram, QStringLiteral("Design"));
}

void StartRoutine::useHardDiskCopy(const EditionStartRow& row) {
    AppState& state = appState();
    if (!s_.settings.getEditionFlag(state.edition.editionId, QStringLiteral("RunFromHard")))
        return;
    state.modes.runFromCd = false;
    HardDiskFolder folder = row.hardDiskFolder;
    if (folder == HardDiskFolder::OfPack)
        folder = packHardDiskFolder();
    // The row's ByPackNumber value resolved: the choice itself is the row's data.
    if (folder == HardDiskFolder::ByPackNumber)
        folder = state.edition.packNumber == 1 ? HardDiskFolder::HardPath1 : HardDiskFolder::HardPath2;
    if (folder == HardDiskFolder::HardPath1)
        state.paths.dataRoot = hardDiskCopyRoot(s_.settings, QStringLiteral("HardPath1"));
    else if (folder == HardDiskFolder::HardPath2)
        state.paths.dataRoot = hardDiskCopyRoot(s_.settings, QStringLiteral("HardPath2"));
}

// Below 1024 pixels across, the small layout and the resolution warning (whose Cancel ends
// the program); otherwise the large layout.
bool StartRoutine::applyScreenWidthRule() {
    EditionSetup& e = appState().edition;
    if (appState().screen.screenWidthPixels < 1024) {
        e.largeScreen = 0;
        s_.checks.warnScreenResolution();
        return !ended();
    }
    e.largeScreen = 1;
    return true;
}

// A start-page file that differs from the shipped one ends the program; the learner is told
// why first. A file that cannot be read is passed over, as the check always was.
bool StartRoutine::checkStartPageFile(const StartPageFileCheck& check) {
    const QString path = appState().paths.programFolder + check.file;
    const std::optional<qint32> sum = SettingsStores::fileByteSum(path);
    if (!sum) {
        qCWarning(lcCore) << "the start page file" << path << "is missing or empty; it is not checked";
        return true;
    }
    if (*sum == check.expectedSum)
        return true;
    qCWarning(lcCore) << "the start page file" << path << "has the byte sum" << *sum << "instead of"
                      << check.expectedSum;
    s_.messages.showMessageForm({startPageMismatchText(check.file), 1, false, 0, QString()});
    s_.exit.exitProgram();
    return false;
}

bool StartRoutine::loadResourceLibrary() {
    EditionSetup& edition = appState().edition;
    const QString library = s_.paths.filePath(edition.resourceDllName);
    if (!fileExists(library)) {
        reportMissingResourceLibrary(s_.messages, edition.resourceDllName, platform::resolvePath(library));
        s_.exit.exitProgram();
        return false;
    }
    edition.resourceDllHandle = platform::ResourceLibrary::open(platform::resolvePath(library));
    if (!edition.resourceDllHandle)
        qCWarning(lcCore) << "the resource library" << library
                          << "cannot be read; windows show no skin pictures";
    return true;
}

bool StartRoutine::runDiscStep(const DiscStep& step) {
    const ModeSwitches& modes = appState().modes;
    const bool fromDisc = modes.runFromCd && !modes.designMode;
    if (!step.searchOnce.isEmpty() && (step.searchOnceWhateverRunFromCd || fromDisc))
        s_.disc.findDiscByLabel(step.searchOnce, appState().paths.dataRoot);
    if (step.loop && !step.loopBeforeDesignRoot && !runDiscLoop(*step.loop))
        return false;
    if (step.ensure == EnsureDisc::Always || (step.ensure == EnsureDisc::WhenRunFromCd && modes.runFromCd)) {
        s_.disc.ensureCourseDisc(CourseDisc::CancelEndsProgram);
        return !ended();
    }
    return true;
}

// Looks for the course disc until it is found; Cancel on the prompt ends the program. Design
// mode reads the program folder, so it needs no disc even where "Compile" asks for one,
// unless the loop is one that runs whatever the modes say.
bool StartRoutine::runDiscLoop(const DiscLoop& loop) {
    const ModeSwitches& modes = appState().modes;
    if (!loop.whateverRunFromCd && !(modes.runFromCd && !modes.designMode))
        return true;
    const QString text = discPromptText(discLoopTitle(loop, appState().edition));
    for (;;) {
        if (s_.disc.findDiscByLabel(loop.label, appState().paths.dataRoot))
            return true;
        if (s_.messages.showMessageForm({text, kDiscLoopStyle, false, loop.fontSize, QString()}) ==
            msgbox::Cancel) {
            s_.exit.exitProgram();
            return false;
        }
    }
}

// A hard-disk copy is looked for where its setting points before anything is read from it:
// while its course data folder is not there, the learner is told where it was looked for and
// may look again (a drive connected meanwhile) or end the program, as at the disc prompt. A
// data root the start leaves empty is the book buttons' to set, from the book's disc.
bool StartRoutine::findHardDiskCopy() {
    const AppState& state = appState();
    if (state.modes.designMode || state.modes.runFromCd || state.paths.dataRoot.trimmed().isEmpty() ||
        !s_.settings.getEditionFlag(state.edition.editionId, QStringLiteral("RunFromHard")))
        return true;
    const QString root = state.paths.dataRoot;
    const QString courseData = root + QStringLiteral("123.tzh");
    // The setting whose folder the data root is (the first book's disc's, when neither).
    const QString setting = root != hardDiskCopyRoot(s_.settings, QStringLiteral("HardPath1")) &&
                                    root == hardDiskCopyRoot(s_.settings, QStringLiteral("HardPath2"))
                                ? QStringLiteral("HardPath2")
                                : QStringLiteral("HardPath1");
    while (!folderExists(courseData)) {
        QString lookedFor = platform::resolvePath(courseData);
        if (lookedFor.isEmpty())  // a drive letter names no place here
            lookedFor = courseData;
        qCWarning(lcCore) << "the course was not found at" << lookedFor << "which" << setting << "names";
        if (s_.messages.showMessageForm({courseNotFoundText(lookedFor, setting), kDiscLoopStyle, false, 0,
                                         QString()}) == msgbox::Cancel) {
            s_.exit.exitProgram();
            return false;
        }
    }
    return true;
}

// One message however many fonts failed.
void StartRoutine::addProgramFonts(const EditionStartRow& row) {
    bool anyFailed = false;
    for (const QString& font : row.fonts) {
        if (loadProgramFont(s_.fonts, s_.paths.filePath(font, {.courseData = true})) <= 0)
            anyFailed = true;
    }
    if (anyFailed)
        reportStartupError(s_.messages, startuperror::FontsNotLoaded, QString());
}

// Edition 2 shows its Persian subtitles in "DEH_F1.fon": it looks in the course data, then in
// the system's fonts, and tells the learner where to get it only when the course has
// subtitles at all.
void StartRoutine::findDehF1Font() {
    const QString font = QStringLiteral("DEH_F1.fon");
    if (loadProgramFont(s_.fonts, s_.paths.filePath(font, {.courseData = true})) > 0)
        return;
    if (loadProgramFont(s_.fonts, getWindowsFolder() + QStringLiteral("fonts\\") + font) > 0)
        return;
    const QString temp = appState().paths.tempFolder + QStringLiteral("Temp134~2.Txt");
    const QString extracted =
        s_.extractContentFile ? s_.extractContentFile(QStringLiteral("EPISOD1.tit"), temp) : QString();
    if (extracted.isEmpty())
        return;
    QFile::remove(platform::resolvePath(extracted));
    s_.messages.msgBox(kDehF1Missing + kMakerWebAddress + u' ');
}

bool StartRoutine::checkSetupKit() {
    const bool present =
        s_.systemLibraryExists ? s_.systemLibraryExists(kSetupKitLibrary) : QLibrary(kSetupKitLibrary).load();
    if (present)
        return true;
    s_.messages.msgBox(kSetupKitLibrary + QStringLiteral(" not found!"));
    s_.exit.exitProgram();
    return false;
}

// The multi-pack edition opens the splash instead of the start page when StartWithSplash is
// on (the splash opens the start page as it closes); edition 22 shows the splash and opens
// the start page as well.
void StartRoutine::showStartPage(const EditionStartRow& row) {
    const bool splash = appState().edition.startWithSplash;
    if (row.multiPack && splash) {
        s_.launcher.showFormSplash();
        return;
    }
    if (row.splashChoice && splash)
        s_.launcher.showFormSplash();
    showFormSelectBook();
}

void StartRoutine::showFormSelectBook() {
    const EditionSetup& edition = appState().edition;
    if (!isAllInOnePack(edition)) {
        traceMessage(s_.messages, QStringLiteral("module1 ShowFormSelectBook :30001"));
        traceMessage(s_.messages, QStringLiteral("module1 ShowFormSelectBook :30002"));
    }
    s_.launcher.showFormSelectBook();
    traceMessage(s_.messages, QStringLiteral("module1 ShowFormSelectBook :30003"));
}

// The multi-pack routine passes trace texts as it goes.
void StartRoutine::trace(const EditionStartRow& row, int number) {
    if (row.multiPack)
        traceMessage(s_.messages, QStringLiteral("module1 %1 :%2").arg(row.routineName).arg(number));
}

}  // namespace core

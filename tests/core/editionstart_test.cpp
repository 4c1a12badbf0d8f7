// The start routines of every edition and of every pack of the multi-pack edition, run
// through Main against fakes: the values they fill, their disc step and their settings key.
#include "core/editions/editionstart.h"

#include <QFile>

#include "core/editions/editionlookups.h"
#include "core/settings/settingsstores.h"
#include "core/startup/programcaption.h"
#include "core/startup/startroutine.h"
#include "platform/ini/inifile.h"
#include "startupfixture.h"

using core::appState;
using core::LayoutPoint;

namespace {

const QString kPromptStart = QStringLiteral("Please Insert CD Labeled: ");
constexpr int kLoop = -3355;    // the disc-label loop's prompt
constexpr int kEnsure = -3356;  // EnsureCourseDisc's prompt, Cancel ending the program

// The switches of the edition set-up as letters: D dictionary sounds, I inverted archive,
// B big dictionary, F filter, C answer checking, S speech recognition, A blue answers,
// T tabs in two rows of 8, R French, K product-line skin, L large screen, H Flash buttons,
// O lesson part O.
QString switchLetters() {
    const core::EditionSetup& e = appState().edition;
    QString letters;
    const auto add = [&](bool on, char letter) {
        if (on)
            letters += QLatin1Char(letter);
    };
    add(e.dicSoundEnabled, 'D');
    add(e.invertedArchive, 'I');
    add(e.useBigDictionary, 'B');
    add(e.filterContent, 'F');
    add(e.checkAnswerEnabled, 'C');
    add(e.speechRecoEnabled, 'S');
    add(e.answerColor == 0xFF0000, 'A');
    add(e.tabsInTwoRows && e.tabsPerRow == 8, 'T');
    add(e.frenchCourse, 'R');
    add(e.skinStyle == 1, 'K');
    add(e.largeScreen == 1, 'L');
    add(e.flashButtons, 'H');
    add(e.openPartO, 'O');
    return letters;
}

QString text(const char* latin1) {
    return latin1 ? QString::fromLatin1(latin1) : QString();
}

// A run of a start routine of Main: the edition, and PackNumber as the routine starts (a
// partner version's pack, or the multi-pack edition's build pack).
struct StartCase {
    qint32 edition;
    qint16 pack;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << "edition " << c.edition << " pack " << c.pack;
}

// Every routine Main starts: each edition's, each partner version's (a variant for a
// PackNumber) and each pack of the multi-pack edition.
std::vector<StartCase> everyMainStart() {
    std::vector<StartCase> cases;
    for (qint32 edition = 1; edition <= 30; ++edition) {
        const core::EditionStartRow* first = core::findEditionStartRow(edition, false, 0);
        if (first == nullptr)
            continue;
        if (first->multiPack) {
            for (const qint16 pack : core::editionPacks(edition))
                cases.push_back({edition, pack});
            continue;
        }
        cases.push_back({edition, 0});
        for (const qint16 pack : core::editionPacks(edition)) {
            const core::EditionStartRow* variant = core::findEditionStartRow(edition, false, pack);
            if (variant != first && variant->packCode == core::PackCode::None)
                cases.push_back({edition, pack});
        }
    }
    return cases;
}

// The switch letters of switchLetters() for a set of switches.
QString lettersOf(core::EditionSwitches switches) {
    using namespace core::editionswitch;
    const std::pair<core::EditionSwitches, char> letters[] = {
        {DicSound, 'D'},    {Inverted, 'I'},     {BigDictionary, 'B'}, {Filter, 'F'}, {CheckAnswers, 'C'},
        {SpeechReco, 'S'},  {BlueAnswers, 'A'},  {TabsInTwoRows, 'T'}, {French, 'R'}, {ProductLineSkin, 'K'},
        {LargeScreen, 'L'}, {FlashButtons, 'H'}, {OpenPartO, 'O'},
    };
    QString result;
    for (const auto& [bit, letter] : letters) {
        if (switches & bit)
            result += QLatin1Char(letter);
    }
    return result;
}

class EditionStartTest : public StartupFixture, public ::testing::WithParamInterface<StartCase> {};

// Each routine, with its defaults, no course disc in any drive and Cancel on a disc prompt,
// fills the values of its row (for the multi-pack edition, of its pack's row where that has
// them): the library, book, product, layout points, switches, modes and progress file; its
// settings key carries its pack code; the product-line packs show their splash before the
// disc; and it asks for its disc exactly when it runs from the disc outside design mode.
TEST_P(EditionStartTest, FillsTheValuesOfItsRowAndRunsItsDiscStep) {
    const StartCase& c = GetParam();
    const core::EditionStartRow* found = core::findEditionStartRow(c.edition, false, c.pack);
    ASSERT_NE(found, nullptr);
    const core::EditionStartRow& row = *found;
    const core::PackStartRow* pack = row.multiPack ? core::findPackStartRow(c.pack) : nullptr;
    ASSERT_EQ(row.multiPack, pack != nullptr);
    environment.editionId = c.edition;
    if (row.multiPack)
        environment.packNumber = c.pack;
    else
        appState().edition.packNumber = c.pack;
    const QString dll =
        pack && !pack->resourceDllName.isEmpty() ? pack->resourceDllName : row.resourceDllName;
    writeLibrary(dll);
    messages.answers = {2};
    runMain();

    const core::EditionSetup& e = appState().edition;
    EXPECT_EQ(e.resourceDllName, dll);
    EXPECT_TRUE(dll.endsWith(QStringLiteral(".dll")));
    EXPECT_EQ(e.bookCode, pack && !pack->bookCode.isEmpty() ? pack->bookCode : row.bookCode);
    EXPECT_FALSE(e.bookCode.isEmpty());
    if (pack) {
        EXPECT_EQ(e.productId, pack->productId);
    } else if (row.productId) {
        EXPECT_EQ(e.productId, *row.productId);
    }
    EXPECT_EQ(e.courseVersion, row.courseVersion);
    EXPECT_EQ(e.checkAnswerPos, pack && pack->checkAnswerPos ? *pack->checkAnswerPos : row.checkAnswerPos);
    EXPECT_EQ(e.unitNavigatorPos,
              pack && pack->unitNavigatorPos ? *pack->unitNavigatorPos : row.unitNavigatorPos);
    EXPECT_EQ(e.translateButtonPos, pack && pack->translateButtonPos
                                        ? *pack->translateButtonPos
                                        : row.translateButtonPos.value_or(LayoutPoint{}));

    // Every switch the rows set is on (but the partner publisher's pack 4, whose start turns
    // the big dictionary off), every switch the row clears is off.
    core::EditionSwitches set = row.switches | (pack ? pack->switches : 0);
    if (row.multiPack && c.pack == 4)
        set &= ~core::editionswitch::BigDictionary;
    const QString on = switchLetters();
    for (const QChar letter : lettersOf(set))
        EXPECT_TRUE(on.contains(letter)) << "switch " << letter.toLatin1() << " is off";
    for (const QChar letter : lettersOf(row.clearedSwitches & ~set))
        EXPECT_FALSE(on.contains(letter)) << "switch " << letter.toLatin1() << " is on";

    EXPECT_EQ(appState().modes.designMode, row.designMode);
    EXPECT_EQ(appState().modes.runFromCd, row.runFromCd);
    EXPECT_FALSE(appState().modes.debugMode);
    EXPECT_FALSE(appState().modes.iniMode);
    const QString rootTag = pack && !pack->xmlFileName.isEmpty() ? pack->xmlRootTag : row.xmlRootTag;
    const QString fileName = pack && !pack->xmlFileName.isEmpty() ? pack->xmlFileName : row.xmlFileName;
    EXPECT_EQ(rootTag.isEmpty(), fileName.isEmpty()) << "a progress file has both its names";
    EXPECT_EQ(e.xmlRootTag, rootTag);
    EXPECT_EQ(e.xmlFileName, fileName);
    // The settings key's suffix, where there is one, is the pack code the routine set.
    const QString suffix = core::getPackSuffix(c.edition);
    if (!suffix.isEmpty()) {
        ASSERT_NE(row.packCode, core::PackCode::None);
        EXPECT_EQ(suffix, QString::number(core::packCodeOf(e, row.packCode)));
    }
    EXPECT_EQ(launcher.modalSplashShown, pack && pack->productLine ? 1 : 0);

    const std::optional<core::DiscLoop> loop = pack ? std::optional(pack->disc) : row.disc.loop;
    const bool asksForTheDisc =
        row.runFromCd && !row.designMode && (loop || row.disc.ensure != core::EnsureDisc::Never);
    if (asksForTheDisc) {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_FALSE(messages.shown[0].plain);
        if (loop) {
            EXPECT_EQ(messages.shown[0].text, kPromptStart + core::discLoopTitle(*loop, e));
            EXPECT_EQ(messages.shown[0].buttonsOrStyle, kLoop);
            EXPECT_EQ(messages.shown[0].fontSize, loop->fontSize);
        } else {
            // The title of EnsureCourseDisc's prompt comes from the disc table of the book.
            EXPECT_TRUE(messages.shown[0].text.startsWith(kPromptStart));
            EXPECT_GT(messages.shown[0].text.size(), kPromptStart.size());
            EXPECT_EQ(messages.shown[0].buttonsOrStyle, kEnsure);
        }
        EXPECT_TRUE(exit->hasEnded());
        EXPECT_EQ(launcher.shown, 0);
    } else {
        // Design mode reads the program folder and needs no disc.
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_FALSE(exit->hasEnded());
        EXPECT_EQ(launcher.shown, 1);
        EXPECT_NE(e.resourceDllHandle, nullptr);
        EXPECT_EQ(appState().paths.dataRoot, programFolder + u'/');
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditionAndPack, EditionStartTest, ::testing::ValuesIn(everyMainStart()));

struct DeveloperCase {
    qint32 edition;
    qint16 pack;              // PackNumber as the routine starts
    const char* packSetting;  // the developer "Pack" setting of the edition's pseudo id; nullptr: none
    const char* flagsKey;     // id and pack suffix of the key "Compile" and "Design" are read from
    bool design;
    const char* switches;  // nullptr: not checked
    const char* prompt;
    int promptStyle;
    int promptFontSize;
};

void PrintTo(const DeveloperCase& c, std::ostream* os) {
    *os << "edition " << c.edition << " pack " << c.pack << " key " << c.flagsKey;
}

// The disc steps of the editions whose defaults need no disc, started from the developer
// program list with "Compile" on: no disc in any drive, Cancel on the prompt.
// clang-format off
const DeveloperCase kDeveloperStarts[] = {
    {2, 0, nullptr, "2", false, nullptr, "Sorbenne", kEnsure, 0},
    {4, 0, nullptr, "4", false, nullptr, "NewGlenmor1 or NewGlenmor2", kLoop, 0},
    {6, 0, nullptr, "6", false, nullptr, "AmericanGlenmor or AmericanGlenmor2", kLoop, 0},
    {9, 0, nullptr, "9", false, nullptr, "VelmoraWendrel", kEnsure, 0},
    {11, 0, nullptr, "11", false, "DC", "VelmoraGorsewyn", kEnsure, 0},
    {14, 0, nullptr, "14", false, nullptr, "VelmoraPictavon", kLoop, 0},
    {15, 0, "2", "152", false, nullptr, "VelmoraNimbrel3 Or VelmoraNimbrel4", kLoop, 0},
    // A pack code with no title in the list: the prompt names the label.
    {15, 0, "7", "157", false, nullptr, "VelmoraNimbrel", kLoop, 0},
    {16, 0, nullptr, "160", false, nullptr, "VelmoraYorvick1", kLoop, 0},
    {17, 0, nullptr, "17", false, nullptr, "VelmoraHalvoren", kLoop, 0},
    {19, 0, nullptr, "19", false, nullptr, "WrenPrimer", kEnsure, 0},
    {19, 5, nullptr, "19", false, nullptr,
     "WrenfoldPrimer_Basic or WrenfoldPrimer_Elementary or WrenfoldPrimer_PreIntermediate or "
     "WrenfoldPrimer_Intermediate or WrenfoldPrimer_UpperInterermediate", kLoop, 8},
    // Edition 5's partner version asks for its disc even in design mode.
    {5, 5, nullptr, "5", true, nullptr, "Ombrith9_Morvane_Book1 or Ombrith9_Morvane_Book2", kLoop, 8},
    {20, 0, nullptr, "20", false, nullptr, "VelmoraAlvastra", kEnsure, 0},
    {21, 0, nullptr, "21300", false, nullptr, "Sablewick5 Or Sablewick6", kLoop, 0},
    {23, 0, nullptr, "23", false, nullptr, "VelmoraWendrel3", kEnsure, 0},
    {24, 0, nullptr, "244000", false, nullptr, "Zephiran4", kLoop, 0},
    {10, 0, "2", "102", false, nullptr, "Corvel3d_Book2 or Corvel3d_Book3", kLoop, 0},
    // No "Pack": pack 0 has no row, so the first values stay and the prompt names "Corvel3d";
    // the build's pack 6 is a product-line pack, so the layout is the large one.
    {10, 0, nullptr, "100", false, "DIBFL", "Corvel3d", kLoop, 0},
};
// clang-format on

class DeveloperStartTest : public StartupFixture, public ::testing::WithParamInterface<DeveloperCase> {};

TEST_P(DeveloperStartTest, RunsTheDiscStepOfCompile) {
    const DeveloperCase& c = GetParam();
    environment.editionId = c.edition;
    appState().edition.packNumber = c.pack;
    appState().modes.developerMode = true;
    appState().modes.selectedProgram = static_cast<qint16>(c.edition);
    if (c.packSetting)
        writeEditionValue(QString::number(c.edition == 10 ? 1010 : 1515), QStringLiteral("Pack"),
                          text(c.packSetting));
    writeEditionValue(text(c.flagsKey), QStringLiteral("Compile"), QStringLiteral("True"));
    writeEditionValue(text(c.flagsKey), QStringLiteral("Design"),
                      c.design ? QStringLiteral("True") : QString());
    const core::EditionStartRow* row = core::findEditionStartRow(c.edition, true, c.pack);
    ASSERT_NE(row, nullptr);
    const QString dll = row->multiPack ? QStringLiteral("Corvelle3.dll") : row->resourceDllName;
    writeLibrary(dll);
    if (c.edition == 10 && c.packSetting)
        writeLibrary(core::findPackStartRow(text(c.packSetting).toShort())->resourceDllName);
    messages.answers = {2};
    runMain();

    EXPECT_TRUE(appState().modes.runFromCd);
    EXPECT_EQ(appState().modes.designMode, c.design);
    if (c.switches) {
        EXPECT_EQ(switchLetters(), text(c.switches));
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kPromptStart + text(c.prompt));
    EXPECT_EQ(messages.shown[0].buttonsOrStyle, c.promptStyle);
    EXPECT_EQ(messages.shown[0].fontSize, c.promptFontSize);
    EXPECT_TRUE(exit->hasEnded());
    EXPECT_EQ(launcher.shown, 0);
}

INSTANTIATE_TEST_SUITE_P(FromTheDeveloperList, DeveloperStartTest, ::testing::ValuesIn(kDeveloperStarts));

using MultiPackTest = StartupFixture;

// The all-in-one pack copied with its marker file: course data and settings beside the program.
TEST_F(MultiPackTest, AllInOnePackWithTheMarkerStartsPortable) {
    environment.editionId = 10;
    environment.packNumber = 11;
    writeLibrary(QStringLiteral("RelvanoAll.dll"));
    workspace.writeFile(QStringLiteral("program/") + core::kPortableMarkerFile, "");
    const QString iniPath = workspace.filePath(QStringLiteral("program/Res/INI/Relvano.ini"));
    workspace.writeFile(QStringLiteral("program/Res/INI/Relvano.ini"),
                        "[HKEY_CURRENT_USERSoftWare\\RelvanoAll]\r\nWMP=True\r\n");
    runMain();

    const core::AppState& s = appState();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(volumes.reads, 0);
    EXPECT_TRUE(s.modes.iniMode);
    EXPECT_EQ(s.modes.iniFileName, programFolder + QStringLiteral("/Res\\INI\\Relvano.ini"));
    EXPECT_EQ(s.paths.dataRoot, programFolder + u'/');
    EXPECT_FALSE(s.modes.runFromCd);
    EXPECT_EQ(launcher.order, (QStringList{QStringLiteral("modal splash"), QStringLiteral("start page")}));
    EXPECT_FALSE(s.modes.useSoundControl1);  // "WMP" came from the INI file
    EXPECT_EQ(s.edition.tagFileName, QStringLiteral("RelvanoAll.tag"));
    EXPECT_EQ(s.edition.tagDatesFileName, QStringLiteral("RelvanoAllDates.tag"));
    EXPECT_EQ(paths->filePath(QStringLiteral("msg.bin"), {.courseData = true}),
              programFolder + QStringLiteral("/123.tzh\\bin\\msg.bin"));

    // Start-up and every later write land in the INI file; the per-user store stays untouched.
    settings->setProgramFlag(QStringLiteral("Transition"), true);
    platform::IniFile ini(iniPath);
    EXPECT_EQ(
        ini.readString(QStringLiteral("HKEY_CURRENT_USERSoftWare\\RelvanoAll"), QStringLiteral("Transition")),
        QStringLiteral("True"));
    EXPECT_EQ(ini.readString(QStringLiteral("HKEY_CURRENT_USERSoftWare\\VelmoraLanguageProps\\1011\\"),
                             QStringLiteral("Limited")),
              QStringLiteral("False"));
    EXPECT_FALSE(QFile::exists(workspace.filePath(QStringLiteral("user.reg"))));
}

TEST_F(MultiPackTest, MarkerBesideAnotherPackChangesNothing) {
    environment.editionId = 10;
    environment.packNumber = 6;
    writeLibrary(QStringLiteral("Relvano1.dll"));
    workspace.writeFile(QStringLiteral("program/") + core::kPortableMarkerFile, "");
    messages.answers = {2};
    runMain();
    EXPECT_FALSE(appState().modes.iniMode);
    EXPECT_EQ(messages.count(
                  kPromptStart +
                  QStringLiteral("RelvanoPack1CD1 or RelvanoPack1CD2 or RelvanoPack1CD3 or RelvanoPack1CD4")),
              1);
}

TEST_F(MultiPackTest, PackThreeOpensTheSplashInsteadOfTheStartPage) {
    environment.editionId = 10;
    environment.packNumber = 3;
    writeLibrary(QStringLiteral("Glintor.dll"));
    volumes.list = {{copyFolder, QStringLiteral("GLINTOR"), true}};
    runMain();
    EXPECT_TRUE(appState().edition.startWithSplash);
    EXPECT_EQ(appState().paths.dataRoot, copyFolder);
    EXPECT_EQ(launcher.order, QStringList{QStringLiteral("splash")});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MultiPackTest, SplashChoiceOfEdition22FollowsAnEarlierMultiPackStart) {
    environment.editionId = 22;
    writeLibrary(QStringLiteral("Farsi.dll"));
    runMain();
    EXPECT_EQ(launcher.order, QStringList{QStringLiteral("start page")});

    // The developer program list may start edition 22 after pack 3 left StartWithSplash on;
    // its own start is by Main only, so it is run here as the build's edition.
    launcher.order.clear();
    appState().edition.startWithSplash = true;
    runMain();
    EXPECT_EQ(launcher.order, (QStringList{QStringLiteral("splash"), QStringLiteral("start page")}));
}

TEST_F(MultiPackTest, DeveloperPackChoosesTheHardDiskFolder) {
    struct Case {
        const char* pack;
        const char* dll;
        QString dataRoot;
    };
    const QString one = workspace.folderText() + QStringLiteral("one/");
    const QString two = workspace.folderText() + QStringLiteral("two/");
    // Each folder holds a course copy's data folder, without its fonts.
    workspace.makeFolder(QStringLiteral("one/123.tzh"));
    workspace.makeFolder(QStringLiteral("two/123.tzh"));
    const Case cases[] = {
        {"2", "Corvelle32.dll", two}, {"7", "Relvano2.dll", one}, {"4", "Corvelle3kelv.dll", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        resetRun();
        environment.editionId = 10;
        appState().modes.developerMode = true;
        appState().modes.selectedProgram = 10;
        writeEditionValue(QStringLiteral("1010"), QStringLiteral("Pack"), text(c.pack));
        const QString key = QStringLiteral("10") + text(c.pack);
        writeEditionValue(key, QStringLiteral("RunFromHard"), QStringLiteral("True"));
        writeEditionValue(key, QStringLiteral("HardPath1"), one);
        writeEditionValue(key, QStringLiteral("HardPath2"), two);
        writeLibrary(text(c.dll));
        runMain();
        EXPECT_FALSE(appState().modes.runFromCd);
        EXPECT_EQ(appState().paths.dataRoot, c.dataRoot);
        EXPECT_EQ(appState().edition.resourceDllName, text(c.dll));
        EXPECT_EQ(launcher.shown, 1);
    }
}

TEST_F(MultiPackTest, VoiceCommandsAreWantedOnlyWithRolePlayOptionTwoOrThree) {
    struct Case {
        const char* rolePlay;
        const char* voiceCommand;
        bool on;
    };
    const Case cases[] = {
        {"2", "True", true}, {"3", "true", true}, {"1", "True", false}, {"2", "False", false}};
    writeLibrary(QStringLiteral("Relvano1.dll"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rolePlay);
        resetRun();
        appState().edition.resourceDllName = QStringLiteral("Relvano1.dll");
        settings->setProgramSetting(QStringLiteral("OptionRolePLay"), text(c.rolePlay));
        settings->setProgramSetting(QStringLiteral("VoiceCommand"), text(c.voiceCommand));
        environment.editionId = 10;
        messages.answers = {2};
        runMain();
        EXPECT_EQ(appState().modes.voiceCommandOn, c.on);
        EXPECT_FALSE(appState().modes.voiceCommandAvailable);
        EXPECT_FALSE(appState().modes.sr2ShowStopOption);
    }
}

// The start routine loads the voice-command hub only when voice commands are available and
// wanted. Available is what the run asked for, whatever was set before; the product-line
// packs, whose builds had them off, keep them off unless the run asked for them.
TEST_F(MultiPackTest, VoiceCommandHubIsLoadedOnlyWithBothSwitchesOn) {
    struct Case {
        const char* name;
        bool runAsked;
        const char* rolePlay;
        qint16 pack;
        const char* dll;
        int loads;
    };
    const Case cases[] = {
        {"both on", true, "2", 1, "Corvelle3.dll", 1},
        {"not wanted", true, "1", 1, "Corvelle3.dll", 0},
        {"not available", false, "3", 1, "Corvelle3.dll", 0},
        {"product-line pack", false, "2", 6, "Relvano1.dll", 0},
        {"product-line pack, the run asking", true, "2", 6, "Relvano1.dll", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        voiceCommandHubLoads = 0;
        writeLibrary(text(c.dll));
        // The program settings live under the pack's library name.
        appState().edition.resourceDllName = text(c.dll);
        appState().modes.voiceCommandAvailable = true;
        settings->setProgramSetting(QStringLiteral("OptionRolePLay"), text(c.rolePlay));
        settings->setProgramSetting(QStringLiteral("VoiceCommand"), QStringLiteral("True"));
        environment.editionId = 10;
        environment.packNumber = c.pack;
        environment.voiceCommandAvailable = c.runAsked;
        messages.answers = {2};
        runMain();
        EXPECT_EQ(voiceCommandHubLoads, c.loads);
        EXPECT_EQ(appState().modes.voiceCommandAvailable, c.runAsked);
        EXPECT_EQ(appState().modes.voiceCommandAvailable && appState().modes.voiceCommandOn, c.loads == 1);
    }
}

// Below 1024 pixels across: the warning; the editions with the rule take the small layout,
// the product-line packs keep the large one.
TEST_F(MultiPackTest, NarrowScreenWarnsAndChoosesTheLayout) {
    struct Case {
        qint32 edition;
        const char* dll;
        qint16 largeScreen;
    };
    const Case cases[] = {{24, "Zephiran.dll", 0}, {10, "Relvano1.dll", 1}};
    environment.screenSize = QSize(800, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        resetRun();
        environment.editionId = c.edition;
        writeLibrary(text(c.dll));
        messages.answers = {1, 1, 2};  // the two warning boxes, then Cancel on a disc prompt
        runMain();
        EXPECT_EQ(appState().edition.largeScreen, c.largeScreen);
        ASSERT_GE(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[1].title, QStringLiteral("Screen resolution warning!"));
    }
}

TEST_F(MultiPackTest, CancelOnTheResolutionWarningEnds) {
    environment.screenSize = QSize(800, 600);
    environment.editionId = 21;
    writeLibrary(QStringLiteral("Sablewi3.dll"));
    messages.answers = {1, 2};
    runMain();
    EXPECT_TRUE(exit->hasEnded());
    EXPECT_EQ(appState().edition.resourceDllHandle, nullptr);  // the rule runs before the library
    EXPECT_EQ(launcher.shown, 0);
}

// The byte sums fixed for the start-page files of the partner versions.
class StartPageFileTest : public StartupFixture {
protected:
    // A file whose bytes add up to `sum`.
    void writeFileWithSum(const QString& relative, qint32 sum) {
        QByteArray bytes(sum / 255, '\xFF');
        if (sum % 255)
            bytes.append(static_cast<char>(sum % 255));
        workspace.writeFile(QStringLiteral("program/") + relative, bytes);
        ASSERT_EQ(core::SettingsStores::fileByteSum(programFolder + u'/' + relative), sum);
    }
    void startPartner(qint32 edition) {
        environment.editionId = edition;
        if (edition == 10)
            environment.packNumber = 5;
        else
            appState().edition.packNumber = 5;
        volumes.list = {{copyFolder, QStringLiteral("Ombrith9"), true}};
        runMain();
    }
};

TEST_F(StartPageFileTest, AMismatchSaysWhyAndEnds) {
    struct Case {
        qint32 edition;
        const char* dll;
        const char* file;
    };
    const Case cases[] = {{5, "MorvaneQZ.dll", "flashbuttons/StartPageMorvane.swf"},
                          {19, "WrenfoldQZ.dll", "flashbuttons/StartPageWrenfold.swf"},
                          {10, "Corvelle3QZ.dll", "flashbuttons/StartPage.swf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        resetRun();
        writeLibrary(text(c.dll));
        workspace.writeFile(QStringLiteral("program/") + text(c.file), "not the shipped file");
        startPartner(c.edition);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_FALSE(messages.shown[0].plain);
        EXPECT_EQ(messages.shown[0].text, core::startPageMismatchText(text(c.file).replace(u'/', u'\\')));
        EXPECT_TRUE(exit->hasEnded());
        EXPECT_EQ(appState().edition.resourceDllHandle, nullptr);  // the check comes before the library
        EXPECT_EQ(launcher.shown, 0);
    }
}

TEST_F(StartPageFileTest, TheShippedFileOrNoneGoesOn) {
    writeLibrary(QStringLiteral("Corvelle3QZ.dll"));
    const core::PackStartRow* pack = core::findPackStartRow(5);
    ASSERT_TRUE(pack && pack->startPageCheck);
    writeFileWithSum(QStringLiteral("flashbuttons/StartPage.swf"), pack->startPageCheck->expectedSum);
    startPartner(10);
    EXPECT_FALSE(exit->hasEnded());
    EXPECT_EQ(launcher.shown, 1);

    // A missing file cannot be summed: the check is passed over, as it always was.
    resetRun();
    writeLibrary(QStringLiteral("MorvaneQZ.dll"));
    startPartner(5);
    EXPECT_FALSE(exit->hasEnded());
    EXPECT_EQ(launcher.shown, 1);
}

using EditionStepTest = StartupFixture;

TEST_F(EditionStepTest, KitCheckEndsAfterTheFontsWhenTheLibraryIsMissing) {
    environment.editionId = 23;
    writeLibrary(QStringLiteral("Wendrel3.dll"));
    kitInstalled = false;
    runMain();
    EXPECT_EQ(askedLibraries, QStringList{core::kSetupKitLibrary});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].plain);
    EXPECT_EQ(messages.shown[0].text, core::kSetupKitLibrary + QStringLiteral(" not found!"));
    EXPECT_TRUE(exit->hasEnded());
    EXPECT_EQ(launcher.shown, 0);
}

TEST_F(EditionStepTest, EditionTwoLooksHarderForItsSubtitleFont) {
    struct Case {
        bool fontThere;
        bool subtitles;
        bool message;
    };
    const Case cases[] = {{true, true, false}, {false, false, false}, {false, true, true}};
    writeLibrary(QStringLiteral("Sorbenne.dll"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontThere + 2 * c.subtitles);
        resetRun();
        extractedEntries.clear();
        if (!c.fontThere)
            QFile::remove(workspace.filePath(QStringLiteral("program/123.tzh/Fon/DEH_F1.fon")));
        contentArchiveHasSubtitles = c.subtitles;
        environment.editionId = 2;
        runMain();
        EXPECT_EQ(extractedEntries.size(), c.fontThere ? 0 : 1);
        const QString message =
            QStringLiteral(
                "Font \"DEH_F1.fon\" not found! this file is neccessary to view translations correctly.\n\r"
                "You can download it from our website: \n\r") +
            core::kMakerWebAddress + u' ';
        EXPECT_EQ(messages.count(message), c.message ? 1 : 0);
        EXPECT_EQ(messages.count(QStringLiteral("Can't Load Font Files")), 0);  // its three fonts are there
        EXPECT_EQ(launcher.shown, 1);
    }
}

TEST_F(EditionStepTest, EditionThirteenFromTheHardDiskAddsNoFonts) {
    environment.editionId = 13;
    writeLibrary(QStringLiteral("NewDvx.dll"));
    writeEditionValue(QStringLiteral("13"), QStringLiteral("RunFromHard"), QStringLiteral("True"));
    writeEditionValue(QStringLiteral("13"), QStringLiteral("HardPath1"),
                      workspace.folderText() + QStringLiteral("none/"));
    workspace.makeFolder(QStringLiteral("none/123.tzh"));  // a course copy without fonts
    runMain();
    EXPECT_FALSE(appState().modes.runFromCd);
    EXPECT_EQ(appState().paths.dataRoot, workspace.folderText() + QStringLiteral("none/"));
    EXPECT_TRUE(messages.shown.empty());  // no fonts there, and no font message either
    EXPECT_EQ(launcher.shown, 1);
}

TEST_F(EditionStepTest, EditionSixTakesItsDiscEvenInDesignMode) {
    environment.editionId = 6;
    writeLibrary(QStringLiteral("American.dll"));
    volumes.list = {{copyFolder, QStringLiteral("AmericanGlenmor"), true}};
    runMain();
    EXPECT_TRUE(appState().modes.designMode);
    EXPECT_EQ(appState().paths.dataRoot, copyFolder);
    EXPECT_EQ(launcher.shown, 1);
}

TEST_F(EditionStepTest, DiscLabelOnlyHasToBeginWithTheLoopsLabel) {
    environment.editionId = 27;
    writeLibrary(QStringLiteral("Trenmo1.dll"));
    volumes.list = {{copyFolder, QStringLiteral("TRENMOOR1_DISC"), true}};
    runMain();
    EXPECT_EQ(appState().paths.dataRoot, copyFolder);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(launcher.shown, 1);
}

// Edition 18 loops for its disc before the design-mode root, then makes sure of the book's.
TEST_F(EditionStepTest, EditionEighteenLoopsThenEnsuresTheBooksDisc) {
    environment.editionId = 18;
    writeLibrary(QStringLiteral("Hobarthe.dll"));
    volumes.list = {{copyFolder, QStringLiteral("VelmoraHobarth"), true}};
    volumes.hiddenReads = 1;
    runMain();
    EXPECT_EQ(messages.count(kPromptStart + QStringLiteral("VelmoraHobarth")), 1);
    EXPECT_EQ(volumes.reads, 3);  // the loop twice, EnsureCourseDisc once
    EXPECT_EQ(appState().paths.dataRoot, copyFolder);
    EXPECT_EQ(launcher.shown, 1);
}

TEST_F(EditionStepTest, DeveloperFlagsOfEditionSixteenComeFromPackCodeZero) {
    environment.editionId = 16;
    writeLibrary(QStringLiteral("Yorvick1.dll"));
    appState().modes.developerMode = true;
    appState().modes.selectedProgram = 16;
    writeEditionValue(QStringLiteral("160"), QStringLiteral("Design"), QStringLiteral("False"));
    writeEditionValue(QStringLiteral("1610"), QStringLiteral("Design"), QStringLiteral("True"));
    writeEditionValue(QStringLiteral("1610"), QStringLiteral("RunFromHard"), QStringLiteral("True"));
    writeEditionValue(QStringLiteral("1610"), QStringLiteral("HardPath1"), copyFolder);
    runMain();
    EXPECT_FALSE(appState().modes.designMode);
    EXPECT_FALSE(appState().modes.runFromCd);
    EXPECT_EQ(appState().paths.dataRoot, copyFolder);
    EXPECT_EQ(appState().edition.packYorvick, 10);
    EXPECT_EQ(launcher.shown, 1);
}

TEST_F(EditionStepTest, EditionsTheDeveloperListDoesNotStart) {
    for (const qint32 edition : {22, 25, 26, 27, 28, 29, 30})
        EXPECT_EQ(core::findEditionStartRow(edition, true, 0), nullptr) << edition;
    EXPECT_EQ(core::findEditionStartRow(11, true, 0)->routineName, QStringLiteral("MainGorsewynStandalone"));
    EXPECT_EQ(core::findEditionStartRow(11, false, 0)->routineName, QStringLiteral("MainGorsewyn"));
    EXPECT_EQ(core::findEditionStartRow(31, false, 0), nullptr);
}

// A run of a chosen pack: the edition's packs as the start tables know them.
TEST_F(EditionStepTest, EveryEditionNamesItsPacks) {
    struct Case {
        qint32 edition;
        std::vector<qint16> packs;
    };
    const Case cases[] = {
        {1, {}},
        {2, {100, 200, 300}},
        {5, {5}},
        {7, {20}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {15, {1, 2, 3}},
        {19, {5}},
        {21, {100, 200, 300}},
        {22, {}},
        {26, {1000, 2000, 3000, 4000, 5000, 6000}},
        {28, {}},
        {30, {1000, 2000, 3000, 4000}},
        {31, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::editionPacks(c.edition), c.packs) << c.edition;
}

// Every pack of every edition starts as that pack: its pack code (PackNumber for an edition
// without one) is the chosen pack, so the settings key carries it, and the routine of the
// pack's variant runs.
TEST_F(EditionStepTest, AChosenPackStartsAsThatPackWithItsSettingsKey) {
    for (qint32 edition = 1; edition <= 30; ++edition) {
        for (const qint16 pack : core::editionPacks(edition)) {
            SCOPED_TRACE(QStringLiteral("edition %1 pack %2").arg(edition).arg(pack).toStdString());
            resetRun();
            environment.editionId = edition;
            environment.pack = pack;
            const core::EditionStartRow* row = core::findEditionStartRow(edition, false, pack);
            ASSERT_NE(row, nullptr);
            const core::PackStartRow* packRow = row->multiPack ? core::findPackStartRow(pack) : nullptr;
            writeLibrary(packRow && !packRow->resourceDllName.isEmpty() ? packRow->resourceDllName
                                                                        : row->resourceDllName);
            messages.answers = {2, 2, 2};
            runMain();
            const core::PackCode code =
                row->packCode == core::PackCode::None ? core::PackCode::PackNumber : row->packCode;
            EXPECT_EQ(core::packCodeOf(appState().edition, code), pack);
            EXPECT_EQ(appState().edition.resourceDllName, packRow && !packRow->resourceDllName.isEmpty()
                                                              ? packRow->resourceDllName
                                                              : row->resourceDllName);
        }
    }
}

TEST_F(EditionStepTest, AChosenPackReadsTheSettingsOfItsKey) {
    struct Case {
        qint32 edition;
        qint16 pack;
        const char* key;  // the edition id with the pack suffix
        const char* dll;  // the pack's resource library
    };
    const Case cases[] = {
        {10, 11, "1011", "RelvanoAll.dll"}, {10, 1, "101", "Corvelle3.dll"},
        {2, 200, "2200", "Sorbenne2.dll"},  {2, 100, "2", "Sorbenne.dll"},
        {5, 5, "5", "MorvaneQZ.dll"},       {19, 5, "19", "WrenfoldQZ.dll"},
        {7, 20, "720", "Dreskva2.dll"},     {15, 1, "151", "Nimbrl2.dll"},
        {21, 100, "21100", "Sablewi3.dll"}, {24, 2000, "242000", "Zephiran.dll"},
        {29, 3000, "29", "Feldspira.dll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        resetRun();
        environment.editionId = c.edition;
        environment.pack = c.pack;
        writeLibrary(text(c.dll));
        writeEditionValue(text(c.key), QStringLiteral("RunFromHard"), QStringLiteral("True"));
        messages.answers = {2, 2, 2};
        runMain();
        EXPECT_EQ(QString::number(c.edition) + core::getPackSuffix(c.edition), text(c.key));
        EXPECT_EQ(appState().edition.resourceDllName, text(c.dll));
        // The hard-disk copy of the key replaces the course disc.
        EXPECT_FALSE(appState().modes.runFromCd);
    }
}

TEST_F(EditionStepTest, TheBuildsPackStartsWhenNoneIsChosen) {
    environment.editionId = 10;
    writeLibrary(QStringLiteral("Relvano1.dll"));
    messages.answers = {2};
    runMain();
    EXPECT_EQ(appState().edition.packNumber, 6);
    resetRun();
    environment.editionId = 21;
    writeLibrary(QStringLiteral("Sablewi3.dll"));
    runMain();
    EXPECT_EQ(appState().edition.packSablewick, 300);
    EXPECT_EQ(appState().edition.packNumber, 0);
}

}  // namespace

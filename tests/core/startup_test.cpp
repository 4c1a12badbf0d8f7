/*
 * Runs the start routine against fakes and checks what it leaves behind: the shared appState(),
 * the boxes shown, the volume reads, the launcher calls and whether the program ended. A test
 * arranges settings, files and queued answers first, calls runMain(), and then inspects the
 * result. Where the start should stop early, the proof is that later steps left no trace, such as
 * launcher.shown staying 0 or the font message not appearing.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "startupfixture.h"
#include "support/untouchedfiles.h"

using core::appState;

namespace {

const QString kDiscPrompt = QStringLiteral("Please Insert CD Labeled: VelmoraBrevanta1 or VelmoraBrevanta2");
const QString kFontsMessage = QStringLiteral("Can't Load Font Files");

using StartupTest = StartupFixture;

TEST_F(StartupTest, HardDiskCopyStartsWithoutTheDisc) {
    // The settings have to be written before runMain(), which reads them to find the data root.
    useHardDiskCopy();
    settings->setProgramFlag(QStringLiteral("WMP"), true);
    runMain();

    const core::AppState& s = appState();
    EXPECT_FALSE(exit->hasEnded());
    // The environment hands over the program and temp folders without a closing separator; the
    // state keeps them with one, so a file name can be appended directly.
    EXPECT_EQ(s.paths.programFolder, programFolder + u'/');
    EXPECT_EQ(s.paths.dataRoot, copyFolder);  // HardPath2: no pack number yet
    EXPECT_FALSE(s.modes.runFromCd);
    EXPECT_FALSE(s.modes.designMode);
    // With a hard-disk copy in place the volumes are not even listed, so no disc drive is touched.
    EXPECT_EQ(volumes.reads, 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(launcher.shown, 1);

    EXPECT_EQ(s.edition.editionId, 1);
    EXPECT_EQ(s.edition.bookCode, QStringLiteral("I0"));
    EXPECT_EQ(s.edition.productId, 36);
    EXPECT_EQ(s.edition.courseVersion, 2);
    EXPECT_EQ(s.edition.checkAnswerPos, (core::LayoutPoint{700, 63}));
    EXPECT_EQ(s.edition.unitNavigatorPos, (core::LayoutPoint{531, 65}));
    EXPECT_EQ(s.edition.translateButtonPos, (core::LayoutPoint{642, 72}));
    EXPECT_NE(s.edition.resourceDllHandle, nullptr);
    EXPECT_EQ(s.paths.archiveIndexName, QStringLiteral("Index.idx"));
    EXPECT_EQ(s.paths.archiveDataName, QStringLiteral("joined.dlx"));
    EXPECT_EQ(s.currentUser, QStringLiteral("default"));
    EXPECT_EQ(s.paths.tempFolder, environment.tempFolder + u'/');
    // Both numbers come from the environment's QSize(1024, 768) and not from the real screen.
    EXPECT_EQ(s.screen.screenWidthPixels, 1024);
    EXPECT_EQ(s.screen.screenHeightPixels, 768);
    EXPECT_TRUE(s.modes.reuseLastSound);
    EXPECT_TRUE(s.modes.chooseEngineByName);

    // The start page opened before Main's last steps: the sound control was not chosen yet.
    EXPECT_TRUE(launcher.soundControlAtShow == false);
    EXPECT_FALSE(s.modes.useSoundControl1);  // "WMP" True
    EXPECT_EQ(persianTableLoads, 1);
    EXPECT_FALSE(settings->getEditionFlag(1, QStringLiteral("Limited")));
}

TEST_F(StartupTest, SecondInstanceEndsSilently) {
    otherInstance = true;
    runMain();
    EXPECT_TRUE(exit->hasEnded());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(launcher.shown, 0);
    // Neither the Persian tables nor the resource library were loaded, so the instance check comes
    // before both.
    EXPECT_EQ(persianTableLoads, 0);
    EXPECT_EQ(appState().edition.resourceDllHandle, nullptr);
}

TEST_F(StartupTest, DpiWarningComesEvenBeforeASecondInstanceEnds) {
    otherInstance = true;
    environment.displayAt96Dpi = false;
    runMain();
    // Stops the test here unless there is exactly one box, because the lines below index into the
    // list.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].plain);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("The program will not work properly in this mode.\r\n")));
    EXPECT_TRUE(messages.shown[0].text.endsWith(QStringLiteral("Normal size(96 DPI)")));
    EXPECT_TRUE(exit->hasEnded());
}

TEST_F(StartupTest, MissingResourceLibraryEndsTheProgram) {
    // Without the copy the start would ask for the disc, and that box could be mistaken for the
    // one counted below.
    useHardDiskCopy();
    QFile::remove(workspace.filePath(QStringLiteral("program/Res/dll/CorvelleV2.dll")));
    runMain();
    // The box names the file and where it was looked for, under the program's title.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].plain);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("File Not Found:CorvelleV2.dll\n\nIt was looked for at:\n") +
                  workspace.filePath(QStringLiteral("program/Res/dll/CorvelleV2.dll")));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Learning Corvelle"));
    EXPECT_TRUE(exit->hasEnded());
    EXPECT_EQ(launcher.shown, 0);
}

TEST_F(StartupTest, ResourceLibraryIsFoundWhateverTheCaseOfItsFolders) {
    useHardDiskCopy();
    // The fixture's own library has to go first, or it would be found under its usual spelling and
    // the test would prove nothing.
    QDir(workspace.filePath(QStringLiteral("program/Res"))).removeRecursively();
    platform::PeResourceWriter writer;
    // Folder and file differ in case from Res/dll/CorvelleV2.dll, so a plain open on a
    // case-sensitive file system would miss them.
    workspace.writeFile(QStringLiteral("program/res/DLL/corvellev2.DLL"), writer.build());
    runMain();
    EXPECT_FALSE(exit->hasEnded());
    EXPECT_NE(appState().edition.resourceDllHandle, nullptr);
}

TEST_F(StartupTest, DiscPromptRepeatsOnOkAndCloseAndCancelEndsBeforeFonts) {
    // Answers 1 and 7 each bring the prompt back, and 2 ends the program.
    messages.answers = {1, 7, 2};
    runMain();
    EXPECT_EQ(messages.count(kDiscPrompt), 3);
    for (const auto& shown : messages.shown)
        EXPECT_EQ(shown.buttonsOrStyle, -3355);
    // The volumes are read once before each prompt: three prompts, three reads, and no further
    // look after the cancel.
    EXPECT_EQ(volumes.reads, 3);
    EXPECT_TRUE(exit->hasEnded());
    EXPECT_EQ(launcher.shown, 0);
    EXPECT_EQ(messages.count(kFontsMessage), 0);
}

TEST_F(StartupTest, DiscFoundAfterPromptsBecomesTheDataRoot) {
    // A disc of another kind with the right label does not count; the course disc's label
    // only begins with the edition's label.
    volumes.list = {{workspace.folderText() + QStringLiteral("stick"), QStringLiteral("VelmoraBrevanta1"), false},
                    {workspace.folderText() + QStringLiteral("copy"), QStringLiteral("VELMORABREVANTA2"), true}};
    // The first two reads show no disc, so two prompts appear and the third read finds it.
    volumes.hiddenReads = 2;
    runMain();
    EXPECT_EQ(messages.count(kDiscPrompt), 2);
    // The root is the second volume, with a closing separator added. Its label is in capitals,
    // unlike the spelling in the prompt, so case does not decide.
    EXPECT_EQ(appState().paths.dataRoot, copyFolder);
    EXPECT_TRUE(appState().modes.runFromCd);
    EXPECT_EQ(launcher.shown, 1);
    EXPECT_EQ(messages.count(kFontsMessage), 0);
}

TEST_F(StartupTest, DesignModeReadsTheProgramFolderAndNeverAsksForTheDisc) {
    appState().modes.developerMode = true;
    appState().modes.selectedProgram = 1;
    // RunFromHard stays unset, so without design mode this start would go looking for the disc.
    settings->setEditionSetting(1, QStringLiteral("Design"), QStringLiteral("True"));
    settings->setEditionSetting(1, QStringLiteral("Compile"), QStringLiteral("True"));
    messages.answers = {2};  // a prompt, were one shown, would end the start
    runMain();
    EXPECT_TRUE(appState().modes.designMode);
    EXPECT_EQ(appState().paths.dataRoot, programFolder + u'/');
    EXPECT_EQ(volumes.reads, 0);
    EXPECT_EQ(launcher.shown, 1);
    // The result is a path text of the program: the data root as it stands, then the course data
    // folder and the file joined with backslashes.
    EXPECT_EQ(paths->filePath(QStringLiteral("msg.bin"), {.courseData = true}),
              programFolder + QStringLiteral("/123.tzh\\bin\\msg.bin"));
}

TEST_F(StartupTest, OneMissingFontGivesOneMessageAndTheStartPageOpens) {
    useHardDiskCopy();
    // The font is taken from the copy and not from the program folder, because the copy is the
    // data root in this run.
    QFile::remove(workspace.filePath(QStringLiteral("copy/123.tzh/Fon/LIQUIDCR.TTF")));
    runMain();
    // The font message is a warning: it appears once, and the start goes on to the start page.
    EXPECT_EQ(messages.count(kFontsMessage), 1);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(launcher.shown, 1);
    EXPECT_FALSE(exit->hasEnded());
}

TEST_F(StartupTest, HardPathWithoutClosingSeparatorStillNamesTheRoot) {
    useHardDiskCopy();
    settings->setEditionSetting(1, QStringLiteral("HardPath2"), workspace.folderText() + QStringLiteral("copy"));
    runMain();
    // The missing separator is added as a backslash even though the rest of the path uses slashes.
    // The absent font message shows that files are still found through such a mixed path.
    EXPECT_EQ(appState().paths.dataRoot, workspace.folderText() + QStringLiteral("copy\\"));
    EXPECT_EQ(messages.count(kFontsMessage), 0);
}

// A hard-disk copy that is not where its setting points is named with the place it was
// looked for before anything is read from it: OK looks again, Cancel ends the program before
// the fonts and the start page; a copy found on looking again starts as usual.
TEST_F(StartupTest, AHardDiskCopyThatIsNotThereIsSaidToBeMissingWithWhereItWasLookedFor) {
    const QString missing = workspace.folderText() + QStringLiteral("unplugged/");
    const QString empty = workspace.folderText() + QStringLiteral("empty/");
    workspace.makeFolder(QStringLiteral("empty"));
    // The first fields set up a run: where HardPath2 points, the queued answers, and whether the
    // course turns up while the first prompt is open. The last two, prompts and started, are the
    // expected outcome.
    struct Case {
        const char* what;
        QString hardPath2;
        std::deque<int> answers;
        bool putBackOnFirstPrompt;
        int prompts;
        bool started;
    };
    const Case cases[] = {
        {"a folder that does not exist, cancelled", missing, {2}, false, 1, false},
        {"a folder without the course data, OK twice then cancelled", empty, {1, 7, 2}, false, 3, false},
        {"the course put back while the prompt is up, then OK", missing, {1}, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have ended the program and filled the state and the box list, so
        // each one starts from fresh objects.
        resetRun();
        useHardDiskCopy();
        // useHardDiskCopy() points HardPath2 at the real copy, so the folder of the case has to be
        // written after it.
        settings->setEditionSetting(1, QStringLiteral("HardPath2"), c.hardPath2);
        messages.answers = c.answers;
        // The copy (with its fonts) moves to where the setting points.
        messages.whileShown = [&](const testsupport::FakeMessageBoxes::Shown&) {
            // The check for the folder keeps a second prompt from trying the move again, which
            // would fail once "copy" is gone.
            if (c.putBackOnFirstPrompt && !QDir(missing).exists()) {
                ASSERT_TRUE(QDir().rename(workspace.filePath(QStringLiteral("copy")),
                                          workspace.filePath(QStringLiteral("unplugged"))));
            }
        };
        runMain();
        // The callback refers to this round's variables by reference and must not outlive the
        // round.
        messages.whileShown = nullptr;

        std::vector<QString> prompts;
        for (const auto& shown : messages.shown) {
            if (shown.text.startsWith(QStringLiteral("Course Not Found")))
                prompts.push_back(shown.text);
        }
        // Also guards prompts[0] below, which must not be read from an empty list.
        ASSERT_EQ(static_cast<int>(prompts.size()), c.prompts);
        // Where it was looked for on this machine, and the setting that names the folder.
        EXPECT_TRUE(prompts[0].contains(QDir(c.hardPath2).filePath(QStringLiteral("123.tzh"))))
            << prompts[0].toStdString();
        EXPECT_TRUE(prompts[0].contains(QStringLiteral("\"HardPath2\"")));
        EXPECT_EQ(messages.shown[0].buttonsOrStyle, -3355);  // OK, Cancel and the close button
        EXPECT_EQ(exit->hasEnded(), !c.started);
        EXPECT_EQ(launcher.shown, c.started ? 1 : 0);
        EXPECT_EQ(messages.count(kFontsMessage), 0);
        // Moves the course back, so that a case placed after this one finds the copy where
        // useHardDiskCopy() expects it.
        if (c.putBackOnFirstPrompt) {
            ASSERT_TRUE(QDir().rename(workspace.filePath(QStringLiteral("unplugged")),
                                      workspace.filePath(QStringLiteral("copy"))));
        }
    }
}

TEST_F(StartupTest, EditionWithoutStartRoutineStartsNothing) {
    environment.editionId = 31;  // every id from 1 to 30 has one
    runMain();
    EXPECT_EQ(launcher.shown, 0);
    EXPECT_EQ(persianTableLoads, 0);
    EXPECT_TRUE(messages.shown.empty());
    // The program is not ended through ProgramExit either: the routine returns without a box or a
    // start page.
    EXPECT_FALSE(exit->hasEnded());
}

// A start finishes what restores stopped by a crash left in the learners' "Res" folder before
// anything reads a learner's files: the one past its journal is carried out, the other thrown
// away, and no staging folder or journal stays.
TEST_F(StartupTest, RestoresAStoppedProgramLeftAreFinishedOrThrownAwayAtStart) {
    useHardDiskCopy();
    workspace.writeFile(QStringLiteral("program/Res/ann/a.xml"), "old a");
    workspace.writeFile(QStringLiteral("program/Res/.ann.restore-AbC123/a.xml"), "new a");
    // The journal marks this restore as decided: nothing to remove and a.xml to move into "ann",
    // so the start completes it and "new a" replaces "old a".
    workspace.writeFile(QStringLiteral("program/Res/.ann.restore-AbC123.journal"),
                        R"({"folder": "ann", "remove": [], "move": ["a.xml"]})");
    workspace.writeFile(QStringLiteral("program/Res/bob/b.xml"), "old b");
    // There is a staging folder but no journal here, so the restore had not been decided: "new b"
    // is dropped and "old b" stays.
    workspace.writeFile(QStringLiteral("program/Res/.bob.restore-DeF456/b.xml"), "new b");
    ASSERT_TRUE(testsupport::makeLookUntouched(programFolder + QStringLiteral("/Res")));
    runMain();
    EXPECT_FALSE(exit->hasEnded());
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/Res/ann/a.xml")), QByteArray("new a"));
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/Res/bob/b.xml")), QByteArray("old b"));
    // The staging names begin with a dot, so without QDir::Hidden leftovers would not be listed
    // and the check would pass regardless.
    EXPECT_TRUE(QDir(programFolder + QStringLiteral("/Res"))
                    .entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot)
                    .filter(QStringLiteral(".restore-"))
                    .isEmpty());
}

}  // namespace

/*
 * Drives core::Startup inside a temporary workspace, with recording fakes where it would show,
 * mount or load something. SetUp() lays out folders, library and fonts; a test then adjusts
 * settings, fakes or flags, and runMain() builds a CourseDisc and a Startup from the fixture's
 * members and runs them. What the start asked for stays in counters and lists for the test to
 * read. ProgramExit and the two objects built on it are replaced together when one test needs
 * several starts.
 */
#pragma once
#include <QFile>
#include <QStringList>
#include <memory>

#include "core/checks/componentchecks.h"
#include "core/checks/componentprobe.h"
#include "core/disc/coursedisc.h"
#include "core/learners/learnerfolders.h"
#include "core/startup/launcherservice.h"
#include "core/startup/programexit.h"
#include "core/startup/startup.h"
#include "corefixture.h"
#include "platform/fonts/programfonts.h"
#include "platform/winlib/peresourcewriter.h"
#include "support/fakemessageboxes.h"
#include "support/fakevolumes.h"

// Records what the start-up opened, in order.
class RecordingLauncher : public core::LauncherService {
public:
    void showFormSelectBook() override {
        ++shown;
        // Noted at the moment the page opens, because the start goes on afterwards and the final
        // value alone would not tell the order.
        soundControlAtShow = core::appState().modes.useSoundControl1;
        order << QStringLiteral("start page");
    }
    void showFormSplash() override {
        ++splashShown;
        order << QStringLiteral("splash");
    }
    void showFormSplashModal() override {
        ++modalSplashShown;
        order << QStringLiteral("modal splash");
    }
    int shown = 0;
    int splashShown = 0;
    int modalSplashShown = 0;
    // Starts as true, so a false found after a run was really read from the state when the page
    // opened.
    bool soundControlAtShow = true;
    QStringList order;
};

// Answers with a fixed status whose first field is true, so a run does not depend on what is
// installed on the machine.
class InstalledComponents : public core::ComponentProbe {
public:
    core::ComponentStatus speechRecognizer() const override { return {true, {}, {}}; }
};

// A program folder with edition 1's resource library, the four program fonts in the course
// data of a hard-disk copy ("copy/") and of the program folder (design mode), and fakes for
// the volumes, message boxes, launcher, fonts, content archive and system libraries.
class StartupFixture : public CoreFixture {
protected:
    void SetUp() override {
        // The base part comes first, because makeExit() below dereferences its paths and settings.
        CoreFixture::SetUp();
        programFolder = workspace.makeFolder(QStringLiteral("program"));
        copyFolder = workspace.folderText() + QStringLiteral("copy/");
        writeLibrary(QStringLiteral("CorvelleV2.dll"));
        // The same four names go into both places, so either the copy or the program folder can
        // serve as the data root without a font message.
        for (const char* font : {"Velmor.fon", "LIQUIDCR.TTF", "DEH_F1.fon", "wingding.ttf"}) {
            addFont(QStringLiteral("copy/123.tzh/Fon/") + QString::fromLatin1(font));
            addFont(QStringLiteral("program/123.tzh/Fon/") + QString::fromLatin1(font));
        }
        makeExit();
        environment.programFolder = programFolder;
        environment.tempFolder = workspace.makeFolder(QStringLiteral("tmp"));
        environment.appDataFolder = workspace.makeFolder(QStringLiteral("appdata"));
        environment.screenSize = QSize(1024, 768);
    }
    void TearDown() override {
        // The fonts are let go before the base fixture is torn down, since their files lie in its
        // workspace.
        fonts.removeAll();
        CoreFixture::TearDown();
    }

    // LearnerFolders and ComponentChecks are built on the ProgramExit made here, so all three are
    // replaced together and in this order. The callback given to ProgramExit is empty, and a test
    // can go on after the program has ended and ask hasEnded().
    void makeExit() {
        exit = std::make_unique<core::ProgramExit>(messages, *paths, fonts, [] {});
        learnerFolders = std::make_unique<core::LearnerFolders>(*settings, messages, *exit);
        checks = std::make_unique<core::ComponentChecks>(messages, *exit, probe);
    }
    // A fresh program-wide state, boxes and launcher for another start in the same test.
    void resetRun() {
        core::appState() = core::AppState();
        messages.shown.clear();
        messages.answers.clear();
        launcher = RecordingLauncher();
        // Just the read count goes back. The volume list, otherInstance, counters such as
        // persianTableLoads and the stored settings keep their values, so a test must reset those
        // itself if a second start depends on them.
        volumes.reads = 0;
        fonts.removeAll();
        makeExit();
    }
    // Builds the library from a writer to which no resources were added, which is enough for the
    // start to load it.
    void writeLibrary(const QString& name) {
        platform::PeResourceWriter writer;
        workspace.writeFile(QStringLiteral("program/Res/dll/") + name, writer.build());
    }
    void addFont(const QString& relativePath) {
        // One system font serves under every name, so these tests need it installed. A failed
        // ASSERT leaves just this helper; the caller carries on.
        QFile source(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        workspace.writeFile(relativePath, source.readAll());
    }
    // Writes an edition setting under the key of an edition id with its pack suffix.
    void writeEditionValue(const QString& idAndSuffix, const QString& name, const QString& value) {
        core::RegistryAccess::Handle key = 0;
        // The whole path, closing separator included, goes in as the key and the subkey stays
        // empty.
        ASSERT_TRUE(access->registryCreateKey(
            platform::Registry::CurrentUser,
            QStringLiteral("SoftWare\\VelmoraLanguageProps\\") + idAndSuffix + u'\\', QString(), &key));
        ASSERT_TRUE(access->registrySetString(key, name, value));
        access->registryCloseKey(key);
    }
    void useHardDiskCopy() {
        settings->setEditionSetting(1, QStringLiteral("RunFromHard"), QStringLiteral("True"));
        // Points to a folder the fixture does not make, so a start that picked HardPath1 in place
        // of HardPath2 would show up in the data root.
        settings->setEditionSetting(1, QStringLiteral("HardPath1"),
                                    workspace.folderText() + QStringLiteral("other/"));
        settings->setEditionSetting(1, QStringLiteral("HardPath2"), copyFolder);
    }
    void runMain() {
        // Disc and start-up objects last for one run; the results outlive them in the members they
        // were given.
        core::CourseDisc disc(volumes, messages, *settings, *exit);
        core::Startup startup({messages, *settings, *paths, *exit, *learnerFolders, fonts, launcher, disc,
                               *checks, [this](qint32) { return otherInstance; },
                               [this] { ++persianTableLoads; },
                               [this](const QString& entry, const QString& output) {
                                   // Notes the entry asked for and writes no file: the answer is
                                   // the output path or an empty text, as
                                   // contentArchiveHasSubtitles says.
                                   extractedEntries << entry;
                                   return contentArchiveHasSubtitles ? output : QString();
                               },
                               [this](const QString& name) {
                                   askedLibraries << name;
                                   return kitInstalled;
                               },
                               [this] { ++voiceCommandHubLoads; }});
        startup.main(environment);
    }

    QString programFolder;
    QString copyFolder;
    int voiceCommandHubLoads = 0;  // the start routine loaded the voice-command hub
    // Declared before exit, learnerFolders and checks, which are built on it, so it is destroyed
    // after them.
    testsupport::FakeMessageBoxes messages;
    platform::ProgramFonts fonts;
    RecordingLauncher launcher;
    testsupport::FakeVolumes volumes;
    InstalledComponents probe;
    std::unique_ptr<core::ProgramExit> exit;
    std::unique_ptr<core::LearnerFolders> learnerFolders;
    std::unique_ptr<core::ComponentChecks> checks;
    core::StartupEnvironment environment;
    bool otherInstance = false;
    int persianTableLoads = 0;
    bool contentArchiveHasSubtitles = false;
    QStringList extractedEntries;
    bool kitInstalled = true;
    QStringList askedLibraries;
};

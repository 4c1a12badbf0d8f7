// The partner packs of edition 10 (Kelvaro 4, Ombrith 5, Pannix 10): their books through the
// launch engine with the page window recorded, and the grammar program's start.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "core/editions/makerwebsite.h"
#include "launcher/launch/launchaction.h"
#include "launcher/launch/launchengine.h"
#include "launcher/launcherfixture.h"
#include "launcher/partner/grammarprogram.h"
#include "lessonparts.h"
#include "support/waiting.h"

using core::appState;
using launcher::findLaunchAction;
using launchertest::kGap;
using launchertest::kGorsewyn;
using launchertest::PartTable;
using testsupport::waitFor;

namespace {

// Rows 0 to 10 of table D.
const PartTable kTableDShort = launchertest::tableD(11);
const PartTable kTableDPartnerBrand = {
    {"Start", "q", "Start", 0},
    {"Lesson", "L", "Lesson", 0},
    {"Activities", "A", "Activities", 0},
    {"SelfStudy", "S", "Self Study", 0},
    {"Video", "F", "Video", 0},
    {"WorkBook", "W", "Work Book", 0},
    {"PCheck", "P", "P. Check", 0},
    {"Expressions", "E", "Expressions", 0},
    {"Vocabulary", "B", "Vocabulary", 0},
    {"Grammar", "G", "Grammar", 1},
    {"Teacher", "T", "Teacher", 0},
    {"Extra Work", "M", "Extra Work", 0},
    kGap,
    kGap,
};

const char* actionOfPack(qint16 pack) {
    switch (pack) {
        case 4: return "ButtonClickCorvelle3Kelvaro";
        case 5: return "ButtonClickCorvelle3Ombrith";
        default: return "ButtonClickCorvelle3Pannix";
    }
}

class PartnerActionsTest : public launchertest::LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        testsupport::setEdition(10, 4);
        appState().edition.translateButtonPos = {500, 59};
        appState().edition.invertedArchive = false;
        engine = std::make_unique<launcher::LaunchEngine>(services(), startPage);
    }
    void press(qint16 pack, qint16 index) {
        appState().edition.packNumber = pack;
        const launcher::LaunchAction* action = findLaunchAction(QString::fromLatin1(actionOfPack(pack)));
        ASSERT_NE(action, nullptr);
        engine->press(*action, index);
    }
    void freshTable() { appState().book.lessonParts.clear(); }

    launchertest::FakeStartPage startPage;
    std::unique_ptr<launcher::LaunchEngine> engine;
};

struct PartnerBookCase {
    qint16 pack;
    qint16 button;
    const char* bookCode;
    qint16 unitCount;
    const PartTable* parts;
    bool invertedArchive;
    qint32 translateX;
};

// Every book element of the three packs on a fresh table: the book, its units, its table,
// InvertedArchive (True for the Corvelle books; False for the Gorsewyn books, whose archives
// are stored uncomplemented) and the Translate button's x, its y kept. No learner window; the
// start routine's archives stay.
TEST_F(PartnerActionsTest, EveryBookElementFillsItsBookLayout) {
    std::vector<PartnerBookCase> cases;
    for (qint16 pack : {4, 5, 10}) {
        const PartTable* corvelle = pack == 5 ? &kTableDPartnerBrand : &kTableDShort;
        for (qint16 d = 0; d < 4; ++d) {
            static const char* codes[] = {"D0", "D1", "D2", "D3"};
            cases.push_back({pack, d, codes[d], 16, corvelle, true, 642});
        }
        cases.push_back({pack, 11, "F1", 24, &kGorsewyn, false, 0});
        cases.push_back({pack, 12, "F2", 24, &kGorsewyn, false, 0});
        cases.push_back({pack, 13, "F3", 24, &kGorsewyn, false, 0});
    }
    for (const PartnerBookCase& c : cases) {
        SCOPED_TRACE("pack " + std::to_string(c.pack) + " element " + std::to_string(c.button));
        freshTable();
        appState().edition.invertedArchive = !c.invertedArchive;
        windows.calls.clear();
        windows.books.clear();
        press(c.pack, c.button);
        ASSERT_EQ(windows.calls, QStringList({QStringLiteral("FormMain")}));
        const launchertest::BookSnapshot& b = windows.books[0];
        EXPECT_EQ(b.bookCode, QString::fromLatin1(c.bookCode));
        EXPECT_EQ(b.book.firstUnit, QStringLiteral("01"));
        EXPECT_EQ(b.book.unitCount, c.unitCount);
        EXPECT_EQ(b.book.unitCode, QStringLiteral("UAA"));
        EXPECT_EQ(b.archiveIndexName, QStringLiteral("Index.idx"));
        launchertest::expectParts(b.book.lessonParts, *c.parts);
        EXPECT_EQ(appState().edition.invertedArchive, c.invertedArchive);
        EXPECT_EQ(appState().edition.translateButtonPos, (core::LayoutPoint{c.translateX, 59}));
    }
}

// "D1", "F2", "D1": the Translate button at 642, hidden, at 642 again; the table shrinks to
// ten entries and grows back to fourteen, the entries the Corvelle table does not write
// empty (11 to 13 in pack 4, 12 and 13 in pack 5).
TEST_F(PartnerActionsTest, CorvelleAfterGorsewynShowsTranslateAndGrowsTheTable) {
    for (qint16 pack : {4, 5}) {
        SCOPED_TRACE(pack);
        freshTable();
        press(pack, 1);
        EXPECT_EQ(appState().edition.translateButtonPos.x, 642);
        press(pack, 12);
        EXPECT_EQ(appState().edition.translateButtonPos.x, 0);
        EXPECT_EQ(appState().book.lessonParts.size(), 10u);
        press(pack, 1);
        EXPECT_EQ(appState().edition.translateButtonPos, (core::LayoutPoint{642, 59}));
        launchertest::expectParts(appState().book.lessonParts,
                                  pack == 5 ? kTableDPartnerBrand : kTableDShort);
    }
}

// The Pannix page's Wrenfold column opens the Wrenfold books by their captions, with
// InvertedArchive True, while edition 10 runs.
TEST_F(PartnerActionsTest, PannixWrenfoldColumnOpensWrenfoldBooks) {
    const std::pair<qint16, const char*> cases[] = {{15, "V4"}, {16, "V5"}, {17, "V6"}, {18, "V1"},
                                                    {19, "V2"}, {20, "V3"}, {21, "V7"}};
    for (const auto& [button, book] : cases) {
        SCOPED_TRACE(button);
        windows.books.clear();
        appState().edition.invertedArchive = false;
        press(10, button);
        ASSERT_EQ(windows.books.size(), 1u);
        EXPECT_EQ(windows.books[0].bookCode, QString::fromLatin1(book));
        EXPECT_TRUE(appState().edition.invertedArchive);
        EXPECT_EQ(appState().edition.editionId, 10);
    }
}

// A cancelled disc prompt keeps InvertedArchive, the Translate button's x, the table's size
// and the book code, and opens nothing.
TEST_F(PartnerActionsTest, CancelledDiscPromptKeepsTheFirstSteps) {
    appState().modes.runFromCd = true;
    messages.answers = {2};
    appState().book.unitCount = 9;
    press(4, 12);
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_EQ(appState().edition.bookCode, QStringLiteral("F2"));
    EXPECT_EQ(appState().edition.translateButtonPos.x, 0);
    EXPECT_FALSE(appState().edition.invertedArchive);
    EXPECT_EQ(appState().book.lessonParts.size(), 10u);
    EXPECT_EQ(appState().book.unitCount, 9);
}

// The web sites of the fixed elements: the partner publisher's in packs 4 and 10, the partner
// brand's in pack 5; element 14 starts the grammar program in packs 4 and 10 only.
TEST_F(PartnerActionsTest, FixedElements) {
    int grammarStarts = 0;
    engine->setGrammarProgram([&] { ++grammarStarts; });
    const std::pair<qint16, const char*> sites[] = {{4, core::kPartnerPublisherWebSite},
                                                    {10, core::kPartnerPublisherWebSite},
                                                    {5, core::kPartnerBrandWebSite}};
    for (const auto& [pack, site] : sites) {
        windows.calls.clear();
        press(pack, 6);
        press(pack, 14);
        EXPECT_EQ(windows.calls, QStringList({QStringLiteral("NavigateToURL ") + QString::fromLatin1(site)}));
    }
    EXPECT_EQ(grammarStarts, 2);
}

// Records the programs started.
class RecordingStarter : public launcher::ProgramStarter {
public:
    bool startDetached(const QString& program) override {
        started << program;
        return succeeds;
    }
    QStringList started;
    bool succeeds = true;
};

class GrammarProgramTest : public launchertest::LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        appState().paths.dataRoot = QStringLiteral("/course/");
    }
    void grammarDiscIn() {
        volumes.list = {{QStringLiteral("/media/grammar"), QStringLiteral("GRAMMAR 2"), true}};
    }
    void setExePath(const QString& folder) {
        core::RegistryAccess::Handle key = 0;
        ASSERT_TRUE(access->registryCreateKey(platform::Registry::CurrentUser,
                                              QStringLiteral("SoftWare\\Zentro Vale"), QString(), &key));
        ASSERT_TRUE(access->registrySetString(key, QStringLiteral("ExePath"), folder));
        access->registryCloseKey(key);
    }
    QString program(const QString& folder, const QByteArray& text, QFile::Permissions permissions) {
        const QString path = workspace.writeFile(folder + QStringLiteral("/Zentrova.exe"), text);
        QFile::setPermissions(path, permissions);
        return path;
    }
    void run(launcher::ProgramStarter& starter) {
        launcher::GrammarProgram(*disc, messages, *access, starter).start();
    }
    RecordingStarter starter;
};

const QFile::Permissions kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
const QFile::Permissions kNotExecutable = QFile::ReadOwner | QFile::WriteOwner;

// The disc in the drive, the folder in the registry, an executable file there: it is started
// (its path matched without regard to case), with DataRoot untouched.
TEST_F(GrammarProgramTest, StartsTheProgramOnceTheDiscIsIn) {
    const QString path = program(QStringLiteral("Grammar Program"), "#!/bin/sh\n", kExecutable);
    setExePath(workspace.filePath(QStringLiteral("grammar program")));
    grammarDiscIn();
    run(starter);
    EXPECT_EQ(starter.started, QStringList({path}));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/course/"));

    // Inserted at the prompt, then OK.
    starter.started.clear();
    volumes.hiddenReads = volumes.reads + 1;
    run(starter);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Please Insert CD Labeled: Grammar"));
    EXPECT_EQ(starter.started.size(), 1);
}

struct RefusalCase {
    const char* name;
    bool disc;
    bool registryValue;
    const char* file;  // "": none
    bool executable;
    bool starts;
    const char* message;  // "": no message; else a text the message holds
};

// Every way the start can fail: a cancelled prompt ends silently; a missing registry value,
// a missing or non-executable program and a failed start each give one message naming the
// path; nothing is started where the program is refused.
TEST_F(GrammarProgramTest, RefusalsGiveOneMessage) {
    const RefusalCase cases[] = {
        {"cancelled prompt", false, true, "Zentrova.exe", true, true, ""},
        {"no registry value", true, false, "", true, true, "SoftWare\\Zentro Vale\\ExePath"},
        {"no program", true, true, "", true, true, "Zentrova.exe"},
        {"not executable", true, true, "Zentrova.exe", false, true, "Zentrova.exe"},
        {"folder, not a file", true, true, "Zentrova.exe/inner", true, true, "Zentrova.exe"},
        {"start fails", true, true, "Zentrova.exe", true, false, "Zentrova.exe"},
    };
    // No key at all.
    grammarDiscIn();
    run(starter);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(
        messages.shown[0].text.contains(QStringLiteral("HKEY_CURRENT_USER\\SoftWare\\Zentro Vale\\ExePath")));
    EXPECT_TRUE(starter.started.isEmpty());

    int n = 0;
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = QStringLiteral("case%1").arg(++n);
        if (*c.file != '\0') {
            const QString path =
                workspace.writeFile(folder + u'/' + QString::fromLatin1(c.file), "#!/bin/sh\n");
            QFile::setPermissions(path, c.executable ? kExecutable : kNotExecutable);
        }
        if (c.registryValue) {
            setExePath(workspace.filePath(folder));
        } else {
            core::RegistryAccess::Handle key = 0;
            ASSERT_TRUE(access->registryCreateKey(platform::Registry::CurrentUser,
                                                  QStringLiteral("SoftWare\\Zentro Vale"), QString(), &key));
            ASSERT_TRUE(access->registrySetString(key, QStringLiteral("ExePath"), QString()));
        }
        volumes.list.clear();
        if (c.disc)
            grammarDiscIn();
        messages.shown.clear();
        messages.answers = {2};
        starter.started.clear();
        starter.succeeds = c.starts;
        run(starter);
        if (*c.message == '\0') {
            EXPECT_TRUE(starter.started.isEmpty());
            ASSERT_EQ(messages.shown.size(), 1u);  // the prompt
            EXPECT_FALSE(messages.shown[0].plain);
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].plain);
        EXPECT_TRUE(messages.shown[0].text.contains(QString::fromLatin1(c.message)))
            << messages.shown[0].text.toStdString();
        EXPECT_EQ(starter.started.isEmpty(), c.starts);
        EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/course/"));
    }
}

// A real start: a small executable script in a folder whose path holds spaces and a ";"
// runs and leaves its mark; no shell reads the path.
TEST_F(GrammarProgramTest, RealStartWithoutAShell) {
    const QString folder = QStringLiteral("Zentro Vale; grammar");
    const QString mark = workspace.filePath(QStringLiteral("started.txt"));
    program(folder, "#!/bin/sh\necho started > '" + mark.toUtf8() + "'\n", kExecutable);
    setExePath(workspace.filePath(folder));
    grammarDiscIn();
    launcher::ProcessStarter real;
    run(real);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(mark); }));
}

}  // namespace

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "core/learners/learnerfolders.h"
#include "core/messages/messageboxes.h"
#include "core/messages/setasidesaves.h"
#include "core/startup/programexit.h"
#include "corefixture.h"
#include "platform/files/filesetsave.h"
#include "platform/fonts/programfonts.h"
#include "support/foldersnapshot.h"
#include "support/fakemessageboxes.h"
#include "support/forkedchild.h"
#include "support/refusingdisk.h"

using core::appState;

namespace {

QString ownUser() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// Running as root, a folder cannot be made unwritable by its mode; a regular file where
// the folder should be makes it as unwritable as it gets.
class LearnerFoldersTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        appState().paths.programFolder = workspace.folderText() + QStringLiteral("program/");
        appState().paths.appDataFolder = workspace.folderText() + QStringLiteral("appdata/");
        workspace.makeFolder(QStringLiteral("program/Res"));
        exit = std::make_unique<core::ProgramExit>(messages, *paths, fonts, [] {});
        folders = std::make_unique<core::LearnerFolders>(*settings, messages, *exit);
    }
    void blockProgramFolder() {
        QDir(workspace.filePath(QStringLiteral("program/Res"))).removeRecursively();
        workspace.writeFile(QStringLiteral("program/Res"), "not a folder");
    }
    bool limited() { return settings->getEditionFlag(appState().edition.editionId, QStringLiteral("Limited")); }
    bool exists(const QString& relative) { return QFileInfo::exists(workspace.filePath(relative)); }

    testsupport::FakeMessageBoxes messages;
    platform::ProgramFonts fonts;
    std::unique_ptr<core::ProgramExit> exit;
    std::unique_ptr<core::LearnerFolders> folders;
};

TEST_F(LearnerFoldersTest, WritableProgramFolderKeepsLearnerDataThere) {
    settings->setEditionSetting(1, QStringLiteral("Limited"), QStringLiteral("True"));
    folders->setUserFolderOption();
    EXPECT_FALSE(limited());
    EXPECT_FALSE(exists(QStringLiteral("appdata/1")));
    EXPECT_TRUE(QDir(workspace.filePath(QStringLiteral("program/Res"))).isEmpty()) << "the probe is removed";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LearnerFoldersTest, MissingResFolderIsMadeNotAssumed) {
    QDir(workspace.filePath(QStringLiteral("program/Res"))).removeRecursively();
    folders->setUserFolderOption();
    EXPECT_FALSE(limited());
    EXPECT_TRUE(QFileInfo(workspace.filePath(QStringLiteral("program/Res"))).isDir());
}

TEST_F(LearnerFoldersTest, UnwritableProgramFolderMovesLearnerDataToAppData) {
    blockProgramFolder();
    // A leftover probe folder of an older program proves nothing either.
    workspace.makeFolder(QStringLiteral("program/test1234"));
    folders->setUserFolderOption();
    EXPECT_TRUE(limited());
    EXPECT_TRUE(QFileInfo(workspace.filePath(QStringLiteral("appdata/1/Res/default"))).isDir());
    EXPECT_EQ(paths->filePath(QStringLiteral("Users.inf")),
              workspace.folderText() + QStringLiteral("appdata/1\\Res\\Users.inf"));
    EXPECT_FALSE(exit->hasEnded());
}

TEST_F(LearnerFoldersTest, NeitherPlaceWritableEndsTheProgram) {
    blockProgramFolder();
    workspace.writeFile(QStringLiteral("appdata"), "not a folder");
    folders->setUserFolderOption();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].plain);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("there is no write access to foler ") + workspace.folderText() + QStringLiteral("appdata/"));
    EXPECT_TRUE(exit->hasEnded());
}

TEST_F(LearnerFoldersTest, LimitedWithItsFoldersInPlaceIsKept) {
    settings->setEditionSetting(1, QStringLiteral("Limited"), QStringLiteral("True"));
    workspace.makeFolder(QStringLiteral("appdata/1/Res/default"));
    folders->setUserFolderOption();
    EXPECT_TRUE(limited());
}

TEST_F(LearnerFoldersTest, RelvanoPackSeedsTheDefaultLearnersProgressOnce) {
    auto& e = appState().edition;
    e.editionId = 10;
    e.packNumber = 6;
    e.xmlFileName = QStringLiteral("Intro.xml");
    workspace.writeFile(QStringLiteral("program/res/xml/Intro.xml"), "<template/>");
    blockProgramFolder();
    folders->setUserFolderOption();
    EXPECT_TRUE(limited());
    EXPECT_EQ(workspace.readFile(QStringLiteral("appdata/106/Res/default/Intro.xml")), QByteArray("<template/>"));

    // The learner's own file is never overwritten.
    workspace.writeFile(QStringLiteral("appdata/106/Res/default/Intro.xml"), "<progress/>");
    settings->setEditionSetting(10, QStringLiteral("Limited"), QStringLiteral("False"));
    folders->setUserFolderOption();
    EXPECT_EQ(workspace.readFile(QStringLiteral("appdata/106/Res/default/Intro.xml")), QByteArray("<progress/>"));
}

// What saves killed half-way left beside the learner stores goes at start-up: in the learner
// folders under both "Res" folders, beside the learner list and beside the portable INI file.
// Other files stay.
TEST_F(LearnerFoldersTest, LeftoversOfKilledSavesAreRemoved) {
    appState().modes.iniMode = true;
    appState().modes.iniFileName = appState().paths.programFolder + QStringLiteral("Res\\INI\\Relvano.ini");
    const struct {
        const char* path;
        bool removed;
    } files[] = {
        {"program/Res/default/Book1.xml.aBcDeF", true},
        {"program/Res/default/Book1_Back.xml.GhIjKl", true},
        {"program/Res/default/RelvanoAll.tag.MnOpQr", true},
        {"program/Res/default/AA1U01L01.Cav.StUvWx", true},
        {"program/Res/default/Dialog1_2000.wav.YzAbCd", true},
        {"program/Res/Users.inf.EfGhIj", true},
        {"program/Res/INI/Relvano.ini.KlMnOp", true},
        {"appdata/1/Res/sara/Book1.xml.QrStUv", true},
        {"program/Res/default/Book1.xml", false},
        {"program/Res/default/notes.txt.aBcDeF", false},
        {"program/Res/Book1.xml.aBcDeF", false},  // the Res folder holds no progress file
        {"program/Res/INI/Other.ini.aBcDeF", false},
    };
    const QDateTime old = QDateTime::currentDateTime().addSecs(-600);
    for (const auto& f : files) {
        QFile file(workspace.writeFile(QString::fromLatin1(f.path), "copy"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    folders->removeSaveLeftovers();
    for (const auto& f : files)
        EXPECT_EQ(exists(QString::fromLatin1(f.path)), !f.removed) << f.path;
}

// A page saved in design mode writes in the learner's folder and in the course's folder of
// authored files; one cut off after its commit is completed at start-up in both.
TEST_F(LearnerFoldersTest, AStartCompletesAPageSaveInTheLearnersAndTheCoursesFolder) {
    appState().paths.dataRoot = workspace.folderText() + QStringLiteral("disc/");
    const QString cav = workspace.writeFile(QStringLiteral("program/Res/default/P1.Cav"), "old answers");
    const QString con = workspace.filePath(QStringLiteral("disc/123.tzh/UNI/P1.Con"));
    // The course file's place holds a folder for the save: its rename fails after the commit.
    workspace.makeFolder(QStringLiteral("disc/123.tzh/UNI/P1.Con"));
    ASSERT_FALSE(platform::saveFilesTogether(QStringLiteral("P1"), {{cav, "new answers"}, {con, "new content"}}));
    ASSERT_TRUE(QDir(con).removeRecursively());

    folders->removeSaveLeftovers();
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/Res/default/P1.Cav")), QByteArray("new answers"));
    EXPECT_EQ(workspace.readFile(QStringLiteral("disc/123.tzh/UNI/P1.Con")), QByteArray("new content"));
    EXPECT_EQ(QDir(workspace.filePath(QStringLiteral("disc/123.tzh/UNI"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("P1.Con")});
    EXPECT_TRUE(messages.shown.empty());
}

// A learner's folder copied from elsewhere holds a marker that names another learner's progress
// file through "..". The start changes nothing outside the folder, sets the marker aside and
// tells the user once.
TEST_F(LearnerFoldersTest, AStartSetsAsideAMarkerNamingFilesOutsideItsFolderAndSaysSoOnce) {
    const QString own = workspace.filePath(QStringLiteral("program/Res/default"));
    workspace.writeFile(QStringLiteral("program/Res/default/.P1.save-marker"),
                        R"({"state": "committed", "files": [")" + own.toUtf8() + R"(/../bob/Book1.xml"]})");
    workspace.writeFile(QStringLiteral("program/Res/bob/Book1.xml"), "bob's");
    workspace.writeFile(QStringLiteral("program/Res/bob/.staged.Book1.xml"), "planted");
    testsupport::FolderSnapshot expected = testsupport::folderSnapshot(workspace.path());
    expected.insert(QStringLiteral("program/Res/default/.P1.save-marker.set-aside"),
                    expected.take(QStringLiteral("program/Res/default/.P1.save-marker")));

    folders->removeSaveLeftovers();
    folders->removeSaveLeftovers();
    EXPECT_EQ(testsupport::folderSnapshot(workspace.path()), expected);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].plain);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("An earlier save of the page P1 could not be completed. It was set aside in:\n") + own);
}

// However many saves were set aside, and in however many folders each, the message names a few
// and counts the rest, so that the box fits on a screen.
TEST(SetAsideSavesText, NamesAFewAndCountsTheRest) {
    for (const int count : {1, 5, 6, 400}) {
        SCOPED_TRACE(count);
        std::vector<platform::SetAsideSave> saves;
        for (int n = 0; n < count; ++n)
            saves.push_back({QStringLiteral("P%1").arg(n), QStringList(count, QStringLiteral("/res/learner%1").arg(n)), {}});
        const QString text = core::setAsideSavesText(saves);
        const int named = std::min(count, 5);
        EXPECT_EQ(text.count(QStringLiteral("An earlier save of the page")), named);
        EXPECT_EQ(text.count(QStringLiteral("/res/learner")), named * named);
        EXPECT_EQ(text.count(QStringLiteral(" more")), count > 5 ? named + 1 : 0);
        if (count > 5) {
            EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nand %1 more").arg(count - 5))) << text.toStdString();
        }
    }
}

// Another program that keeps the learners' data of this "Res" folder until it is killed.
bool holdTheLearnersData(core::SettingsStores& settings, core::PathManager& paths) {
    testsupport::FakeMessageBoxes boxes;
    platform::ProgramFonts fonts;
    core::ProgramExit exit(boxes, paths, fonts, [] {});
    core::LearnerFolders folders(settings, boxes, exit);
    if (!folders.claimLearnerData() || !boxes.shown.empty())
        return false;
    testsupport::ForkedChild::reportStep();
    for (;;)
        ::pause();
}

// The second program on the same learners' data is refused in the program's box, which names
// the folder and the program that keeps it with its process id. Cancel ends the second program;
// OK tries again, and once the first program is gone (here killed with SIGKILL while the box is
// up) the second takes the learners' data.
TEST_F(LearnerFoldersTest, ASecondProgramOnTheSameLearnersDataIsRefused) {
    testsupport::FakeMessageBoxes boxes;
    exit = std::make_unique<core::ProgramExit>(boxes, *paths, fonts, [] {});
    folders = std::make_unique<core::LearnerFolders>(*settings, boxes, *exit);
    testsupport::ForkedChild holder([&] { return holdTheLearnersData(*settings, *paths); });
    ASSERT_TRUE(holder.waitForSteps(1));

    boxes.answers = {core::msgbox::Cancel};
    EXPECT_FALSE(folders->claimLearnerData());
    EXPECT_TRUE(exit->hasEnded());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(boxes.shown[0].plain);
    EXPECT_EQ(boxes.shown[0].buttonsOrStyle, -3355);  // OK and Cancel
    EXPECT_EQ(boxes.shown[0].text,
              core::LearnerFolders::learnerDataInUseText(workspace.filePath(QStringLiteral("program/Res")),
                                                         {holder.pid(), ownUser(), QStringLiteral("Learning Corvelle (edition 1)")}));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("process %1").arg(holder.pid())));

    exit = std::make_unique<core::ProgramExit>(boxes, *paths, fonts, [] {});
    folders = std::make_unique<core::LearnerFolders>(*settings, boxes, *exit);
    boxes.shown.clear();
    boxes.answers = {core::msgbox::Ok};
    boxes.whileShown = [&](const auto&) { holder.kill(); };
    EXPECT_TRUE(folders->claimLearnerData());
    EXPECT_FALSE(exit->hasEnded());
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(holder.stoppedBySignal());
}

// A program killed while it kept the learners' data refuses nobody: the next start takes it at
// once, without a box.
TEST_F(LearnerFoldersTest, AProgramKilledWhileKeepingTheLearnersDataLeavesNoLockBehind) {
    testsupport::ForkedChild holder([&] { return holdTheLearnersData(*settings, *paths); });
    ASSERT_TRUE(holder.waitForSteps(1));
    holder.kill();
    EXPECT_TRUE(folders->claimLearnerData());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(exit->hasEnded());
}

// Something that is no plain file in the lock file's place keeps every program off the learners'
// data instead of letting two in: the box names the entry in the way; Cancel ends the program,
// OK tries again (here once the entry was removed while the box was up). The entry is never
// followed or changed, nor is what a link points to.
TEST_F(LearnerFoldersTest, AnEntryInTheLockFilesPlaceIsSaidAndKeepsTheProgramOff) {
    const QString res = workspace.filePath(QStringLiteral("program/Res"));
    const QString lockFile = res + u'/' + QString::fromUtf16(platform::DataFolderLock::LockFileName);
    const QString target = workspace.writeFile(QStringLiteral("elsewhere/target.txt"), "keep");
    const struct {
        const char* what;
        std::function<bool()> make;
        const char* kind;
    } rows[] = {
        {"a link", [&] { return QFile::link(target, lockFile); }, "a link"},
        {"a dangling link", [&] { return QFile::link(target + QStringLiteral(".gone"), lockFile); }, "a link"},
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(lockFile).constData(), 0644) == 0; }, "a pipe"},
        {"a folder", [&] { return QDir().mkdir(lockFile); }, "a folder"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(row.make());
        testsupport::FakeMessageBoxes boxes;
        exit = std::make_unique<core::ProgramExit>(boxes, *paths, fonts, [] {});
        folders = std::make_unique<core::LearnerFolders>(*settings, boxes, *exit);
        boxes.answers = {core::msgbox::Cancel};
        EXPECT_FALSE(folders->claimLearnerData());
        EXPECT_TRUE(exit->hasEnded());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].buttonsOrStyle, -3355);  // OK and Cancel
        EXPECT_EQ(boxes.shown[0].text,
                  core::LearnerFolders::lockInTheWayText(
                      res, QStringLiteral("%1 is %2, not the lock file").arg(lockFile, QLatin1String(row.kind))));

        exit = std::make_unique<core::ProgramExit>(boxes, *paths, fonts, [] {});
        folders = std::make_unique<core::LearnerFolders>(*settings, boxes, *exit);
        boxes.shown.clear();
        boxes.answers = {core::msgbox::Ok};
        boxes.whileShown = [&](const auto&) {
            if (!QFile::remove(lockFile))
                QDir().rmdir(lockFile);
        };
        EXPECT_TRUE(folders->claimLearnerData());
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_FALSE(exit->hasEnded());
        EXPECT_TRUE(QFileInfo(lockFile).isFile());
        folders.reset();  // lets go of the learners' data for the next row
        ASSERT_TRUE(QFile::remove(lockFile));
    }
    EXPECT_EQ(workspace.readFile(QStringLiteral("elsewhere/target.txt")), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".gone")));
}

// Learners' data on a disc or in a folder that cannot be written has no lock to take there
// (no program can make the lock file): the program goes on without one instead of refusing
// every start. A lock file put there before is locked all the same.
TEST_F(LearnerFoldersTest, ReadOnlyLearnersDataStartsWithOrWithoutALock) {
    for (const bool lockFileBefore : {false, true}) {
        SCOPED_TRACE(lockFileBefore ? "a lock file made before" : "no lock file");
        testsupport::RefusingDisk disk;
        disk.writeFile(QStringLiteral("program/Res/default/Book1.xml"), "x");
        if (lockFileBefore)
            disk.writeFile(QStringLiteral("program/Res/") + QString::fromUtf16(platform::DataFolderLock::LockFileName), {});
        if (!disk.refuse(testsupport::RefusingDisk::Way::ReadOnly))
            continue;
        appState().paths.programFolder = disk.folderText() + QStringLiteral("program/");
        messages.shown.clear();
        core::LearnerFolders onDisc(*settings, messages, *exit);
        EXPECT_TRUE(onDisc.claimLearnerData());
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_FALSE(exit->hasEnded());
    }
}

// Learners' data reached through a link is not used, wherever the link points: a "Res" folder
// that is a link ends the program after saying so; a "default" folder that is one is said, and
// the program goes on (nothing of "default" is read or written through it).
TEST_F(LearnerFoldersTest, LearnersDataThroughALinkIsSaidAndNotUsed) {
    workspace.makeFolder(QStringLiteral("program/Res/bob"));
    workspace.makeFolder(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().rename(workspace.filePath(QStringLiteral("program/Res")),
                              workspace.filePath(QStringLiteral("shared/Res"))));
    ASSERT_TRUE(QFile::link(workspace.filePath(QStringLiteral("shared/Res")),
                            workspace.filePath(QStringLiteral("program/Res"))));
    EXPECT_FALSE(folders->claimLearnerData());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(workspace.filePath(QStringLiteral("program/Res"))));
    EXPECT_TRUE(exit->hasEnded());
    EXPECT_EQ(QDir(workspace.filePath(QStringLiteral("shared/Res"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("bob")});

    ASSERT_TRUE(QFile::remove(workspace.filePath(QStringLiteral("program/Res"))));
    ASSERT_TRUE(QDir().rename(workspace.filePath(QStringLiteral("shared/Res")),
                              workspace.filePath(QStringLiteral("program/Res"))));
    ASSERT_TRUE(QFile::link(workspace.filePath(QStringLiteral("program/Res/bob")),
                            workspace.filePath(QStringLiteral("program/Res/default"))));
    messages.shown.clear();
    exit = std::make_unique<core::ProgramExit>(messages, *paths, fonts, [] {});
    core::LearnerFolders another(*settings, messages, *exit);
    EXPECT_TRUE(another.claimLearnerData());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("default")));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("link")));
    EXPECT_FALSE(exit->hasEnded());
}

// The start-up clean-up leaves alone a "Res" folder another program keeps (its saves may be
// under way), and cleans it once that program is gone.
TEST_F(LearnerFoldersTest, LeftoversInLearnersDataAnotherProgramKeepsStay) {
    const QString leftover = QStringLiteral("program/Res/default/Book1.xml.aBcDeF");
    QFile file(workspace.writeFile(leftover, "copy"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
    file.close();
    testsupport::ForkedChild holder([&] { return holdTheLearnersData(*settings, *paths); });
    ASSERT_TRUE(holder.waitForSteps(1));
    folders->removeSaveLeftovers();
    EXPECT_TRUE(exists(leftover));
    holder.kill();
    folders->removeSaveLeftovers();
    EXPECT_FALSE(exists(leftover));
}

}  // namespace

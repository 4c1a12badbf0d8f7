#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sys/stat.h>

#include "platform/runtime/privatetempfolder.h"
#include "platform/runtime/programmodule.h"
#include "platform/runtime/singleinstance.h"
#include "support/tempworkspace.h"

using platform::PrivateTempFolder;
using platform::SingleInstance;

namespace {

const char* const kChildFolder = "CP_TEST_SINGLEINSTANCE_FOLDER";
const char* const kChildCrash = "CP_TEST_SINGLEINSTANCE_CRASH";

// Runs this test program again as another process that makes a SingleInstance named "app"
// in `folder`; tells whether it was first, or nothing when the child did not report.
std::optional<bool> firstInAnotherProcess(const QString& folder, bool crash = false) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildFolder), folder);
    if (crash)
        env.insert(QString::fromLatin1(kChildCrash), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SingleInstanceChild.ReportsWhetherFirst")});
    if (!child.waitForFinished(30000))
        return std::nullopt;
    const QByteArray out = child.readAllStandardOutput();
    if (out.contains("first=1"))
        return true;
    if (out.contains("first=0"))
        return false;
    return std::nullopt;
}

}  // namespace

// The child side of the test below, which runs it in a process of its own; CTest does not list
// it (tests/CMakeLists.txt); run with the others, outside a child, it is skipped.
TEST(SingleInstanceChild, ReportsWhetherFirst) {
    if (qEnvironmentVariableIsEmpty(kChildFolder))
        GTEST_SKIP() << "runs only as the child of another test";
    SingleInstance instance(QStringLiteral("app"), qEnvironmentVariable(kChildFolder));
    std::printf("first=%d\n", instance.isFirst() ? 1 : 0);
    std::fflush(stdout);
    if (!qEnvironmentVariableIsEmpty(kChildCrash))
        std::_Exit(0);  // gone without releasing the lock, as after a crash
}

TEST(SingleInstance, SecondInstanceInTheSameProcessIsNotFirst) {
    testsupport::TempWorkspace ws;
    auto first = std::make_unique<SingleInstance>(QStringLiteral("app"), ws.path());
    EXPECT_TRUE(first->isFirst());
    EXPECT_FALSE(SingleInstance(QStringLiteral("app"), ws.path()).isFirst());
    // Other names and other folders are other programs.
    EXPECT_TRUE(SingleInstance(QStringLiteral("other"), ws.path()).isFirst());
    EXPECT_TRUE(SingleInstance(QStringLiteral("app"), ws.makeFolder(QStringLiteral("elsewhere"))).isFirst());

    first.reset();
    EXPECT_TRUE(SingleInstance(QStringLiteral("app"), ws.path()).isFirst());
}

TEST(SingleInstance, AnotherProcessSeesTheLock) {
    testsupport::TempWorkspace ws;
    {
        SingleInstance first(QStringLiteral("app"), ws.path());
        ASSERT_TRUE(first.isFirst());
        EXPECT_EQ(firstInAnotherProcess(ws.path()), std::optional<bool>(false));
    }
    EXPECT_EQ(firstInAnotherProcess(ws.path()), std::optional<bool>(true));
}

TEST(SingleInstance, LockOfACrashedRunIsTakenOver) {
    testsupport::TempWorkspace ws;
    ASSERT_EQ(firstInAnotherProcess(ws.path(), /*crash=*/true), std::optional<bool>(true));
    EXPECT_TRUE(SingleInstance(QStringLiteral("app"), ws.path()).isFirst());
}

TEST(SingleInstance, MakesItsFolderWhenMissing) {
    testsupport::TempWorkspace ws;
    const QString folder = ws.filePath(QStringLiteral("run/locks"));
    EXPECT_TRUE(SingleInstance(QStringLiteral("app"), folder).isFirst());
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(PrivateTempFolder, IsPrivateAndRemovedWithEverythingInIt) {
    QString path;
    {
        PrivateTempFolder folder;
        ASSERT_TRUE(folder.isValid());
        path = folder.path();
        EXPECT_TRUE(path.startsWith(QDir::tempPath() + u'/'));
        EXPECT_FALSE(path.endsWith(u'/'));
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);

        EXPECT_NE(PrivateTempFolder().path(), path);  // each run its own

        QDir().mkpath(path + QStringLiteral("/sub"));
        QFile file(path + QStringLiteral("/sub/temp.wav"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PrivateTempFolder, RemoveTakesItAwayAtOnce) {
    PrivateTempFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.remove();
    EXPECT_FALSE(QFileInfo::exists(folder.path()));
}

// A module's file that is a pipe, a folder or a link that leads nowhere is said to be what it is,
// by its place, and not looked for elsewhere in vain.
TEST(ProgramModule, AnEntryOfTheModulesNameThatIsNoFileIsSaidSo) {
    testsupport::TempWorkspace ws;
    const QString folder = ws.makeFolder(QStringLiteral("modules"));
    QCoreApplication::addLibraryPath(folder);
    const struct {
        const char* what;
        const char* name;
        std::function<bool(const QString& path)> make;
    } rows[] = {
        {"a pipe", "cp_piped", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }},
        {"a folder", "cp_foldered", [](const QString& path) { return QDir().mkdir(path); }},
        {"a broken link", "cp_linked",
         [&](const QString& path) { return QFile::link(ws.filePath(QStringLiteral("gone.so")), path); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString name = QString::fromLatin1(row.name);
        const QString path = folder + QStringLiteral("/lib") + name + QStringLiteral(".so");
        ASSERT_TRUE(row.make(path));
        QString error;
        EXPECT_EQ(platform::loadProgramModule(name, error), nullptr);
        EXPECT_EQ(error, QStringLiteral("the module %1: %2 is not a file").arg(name, path));
    }
    QCoreApplication::removeLibraryPath(folder);
}

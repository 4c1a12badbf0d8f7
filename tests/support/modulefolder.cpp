/*
 * Copies chosen program modules under chosen names into a temporary folder, then runs this test
 * executable again for one test with that folder in its environment. The variable alone tells the
 * child from a program run on its own. The child has to swap its library paths before it loads a
 * module, since a loaded one stays.
 */
#include "support/modulefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace testsupport {
namespace {

constexpr const char* ChildFolderVariable = "COURSEPLAYER_TEST_MODULE_FOLDER";

// With folder "/tmp/x" and name "cp_online" this gives "/tmp/x/libcp_online.so".
QString moduleFile(const QString& folder, const QString& name) {
    return folder + QStringLiteral("/lib") + name + QStringLiteral(".so");
}

}  // namespace

ModuleFolder::ModuleFolder(const std::map<QString, QString>& copies) : path_(dir_.path()) {
    for (const auto& [asName, module] : copies)
        QFile::copy(moduleFile(QStringLiteral(COURSEPLAYER_PROGRAM_DIR), module), moduleFile(path_, asName));
}

bool ModuleFolder::linkFromProgramFolder(const QString& entry) const {
    return QFile::link(QStringLiteral(COURSEPLAYER_PROGRAM_DIR "/") + entry, path_ + u'/' + entry);
}

::testing::AssertionResult ModuleFolder::runChild(const char* testName) const {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set only in the child's copy of the environment, so enterModuleFolder() stays false in the
    // parent.
    env.insert(QString::fromLatin1(ChildFolderVariable), path_);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + QString::fromLatin1(testName)});
    // Waits up to two minutes; after that `finished` is false, and the QProcess destructor kills
    // the child.
    const bool finished = child.waitForFinished(120000);
    const QByteArray output = child.readAll();
    // A child that skipped its test, or matched none, passes nothing.
    if (finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
        output.contains("[  PASSED  ] 1 test."))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the child " << testName << " did not pass:\n"
                                         << output.constData();
}

QString childModuleFolder() {
    return qEnvironmentVariable(ChildFolderVariable);
}

bool enterModuleFolder() {
    const QString folder = childModuleFolder();
    if (folder.isEmpty())
        return false;
    // The program folder gives way to the child's folder; Qt's own plugins stay where they are.
    QStringList paths = QCoreApplication::libraryPaths();
    // removeAll() compares strings and Qt lists canonical paths, so a spelling through a link
    // would match nothing and leave the program folder searched.
    paths.removeAll(QDir(QStringLiteral(COURSEPLAYER_PROGRAM_DIR)).canonicalPath());
    paths.prepend(folder);
    QCoreApplication::setLibraryPaths(paths);
    return true;
}

}  // namespace testsupport

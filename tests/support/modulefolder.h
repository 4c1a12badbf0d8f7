#pragma once
// What the program says when one of its modules is missing or is another module. A process
// loads each module once and keeps it, so such a test runs in a child process: the test program
// itself, asked for one test, whose modules come from a folder the parent made instead of the
// program folder. The parent makes the folder and runs the child; the child test skips itself
// when the program runs on its own.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <map>

namespace testsupport {

class ModuleFolder {
public:
    // `copies`: the name a module goes by in the folder and the program's module copied there
    // under that name ({"cp_webengine", "cp_online"}: the engine replaced by the online module).
    // Every other module of the program is missing from the folder.
    explicit ModuleFolder(const std::map<QString, QString>& copies = {});

    const QString& path() const { return path_; }

    // Puts an entry of the program folder (the Flash player's "ruffle") into the folder, as a
    // link; false when it cannot.
    bool linkFromProgramFolder(const QString& entry) const;

    // Runs the test `testName` ("Suite.Name") of this program in a child whose modules come from
    // this folder: success when the test ran there and passed, else the child's output.
    ::testing::AssertionResult runChild(const char* testName) const;

private:
    QTemporaryDir dir_;
    QString path_;
};

// In the child: true when this process is a child of ModuleFolder::runChild, with the folder
// of modules in place of the program folder; false in a program run on its own, where the child
// test skips itself. Called first in the child test.
bool enterModuleFolder();

// The folder of modules of this child (empty in a program run on its own).
QString childModuleFolder();

}  // namespace testsupport

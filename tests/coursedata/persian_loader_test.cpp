#include <gtest/gtest.h>

#include <QDir>

#include "coursedata/persian/persianchartable.h"
#include "coursedata/persian/persianchartableloader.h"
#include "coursedata/persian/persianshaper.h"
#include "coursedatafixture.h"
#include "persianfixture.h"
#include "support/logcapture.h"

using namespace persianfixture;

namespace {

class PersianTableLoading : public CoursedataFixture {
protected:
    // The program's copy and the course data's copy differ in their kashida.
    void writeProgramCopy() { writeTable(QStringLiteral("program/Res/bin/CharMicrosoft.bin"), '\x01'); }
    void writeCourseCopy() { writeTable(QStringLiteral("disc/123.tzh/BIN/charmicrosoft.BIN"), '\x02'); }
    void writeTable(const QString& relative, char kashida) {
        coursedata::PersianCharTable t = makeTable();
        t.kashida = kashida;
        workspace.writeFile(relative, coursedata::writePersianCharTable(t));
    }
    // The loader's messages for the author.
    QStringList load() {
        return coursedata::PersianCharTableLoader(table, *paths).loadPersianCharTable(search).messages;
    }

    coursedata::PersianCharTable table;
    // Outside design mode, both folders set (the fixture's path manager has them).
    coursedata::PersianTableSearch search{false, true, true};
};

TEST_F(PersianTableLoading, ProgramCopyFirst) {
    writeProgramCopy();
    writeCourseCopy();
    load();
    ASSERT_TRUE(table.isLoaded());
    EXPECT_EQ(table.kashida, '\x01');
}

TEST_F(PersianTableLoading, CourseCopyWhenTheProgramHasNone) {
    writeCourseCopy();
    load();
    ASSERT_TRUE(table.isLoaded());
    EXPECT_EQ(table.kashida, '\x02');
}

TEST_F(PersianTableLoading, DesignModeReadsTheCourseCopy) {
    search.designMode = true;
    writeProgramCopy();
    writeCourseCopy();
    EXPECT_TRUE(load().isEmpty());
    EXPECT_EQ(table.kashida, '\x02');
}

TEST_F(PersianTableLoading, LoadsOnce) {
    writeProgramCopy();
    load();
    writeTable(QStringLiteral("program/Res/bin/CharMicrosoft.bin"), '\x03');
    load();
    EXPECT_EQ(table.kashida, '\x01');
}

TEST_F(PersianTableLoading, MissingOrShortTableLeavesTextUnconverted) {
    for (const bool design : {false, true}) {
        search.designMode = design;
        const QStringList messages = load();
        EXPECT_EQ(messages.size(), design ? 1 : 0) << "design mode " << design;
        EXPECT_FALSE(table.isLoaded());
        // The author's message names the file where this machine looked for it.
        if (design) {
            EXPECT_TRUE(messages.front().startsWith(
                workspace.filePath(QStringLiteral("disc/123.tzh/bin/CharMicrosoft.bin: "))))
                << messages.front().toStdString();
        }
    }
    search.designMode = false;
    workspace.writeFile(QStringLiteral("program/Res/bin/CharMicrosoft.bin"),
                        coursedata::writePersianCharTable(makeTable()).left(600));
    load();
    EXPECT_FALSE(table.isLoaded());
    const coursedata::PersianShaper shaper(table);
    const QString persian = text(QByteArray() + Beh + Lam + Alef + " [x]");
    EXPECT_EQ(shaper.convertPersianText(persian, QStringLiteral("Vajeh"), true), persian);

    // The next call tries again.
    writeProgramCopy();
    load();
    EXPECT_TRUE(table.isLoaded());
}

// The developer program list loads the table before an edition has set the program's and the
// course's folders: no copy is then looked for in the working folder, whatever it holds. Once
// the folders are set, the course's copy is read.
TEST_F(PersianTableLoading, NoCopyIsLookedForInTheWorkingFolder) {
    writeTable(QStringLiteral("cwd/Res/bin/CharMicrosoft.bin"), '\x05');
    writeTable(QStringLiteral("cwd/123.tzh/bin/CharMicrosoft.bin"), '\x06');
    writeCourseCopy();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workspace.filePath(QStringLiteral("cwd"))));
    core::AppState& state = core::appState();
    const QString programFolder = state.paths.programFolder;
    const QString dataRoot = state.paths.dataRoot;
    for (const bool design : {false, true}) {
        search = {design, false, false};
        state.paths.programFolder.clear();
        state.paths.dataRoot.clear();
        load();
        EXPECT_FALSE(table.isLoaded()) << "design mode " << design;
        // The program's folder alone: its copy is missing, the course's is not looked for.
        state.paths.programFolder = programFolder;
        search.programFolderSet = true;
        load();
        EXPECT_FALSE(table.isLoaded()) << "design mode " << design;
    }
    search = {false, true, true};
    state.paths.dataRoot = dataRoot;
    load();
    QDir::setCurrent(before);
    ASSERT_TRUE(table.isLoaded());
    EXPECT_EQ(table.kashida, '\x02');
}

// Every call looks again, but a course without the table is said once in the log, as
// information and not as a failure.
TEST_F(PersianTableLoading, AMissingTableIsSaidOnceAsInformation) {
    testsupport::LogCapture log;
    for (int call = 0; call < 3; ++call)
        load();
    EXPECT_FALSE(table.isLoaded());
    EXPECT_EQ(log.lines().filter(QStringLiteral("The course has no Persian character table")).size(), 1)
        << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(log.lines().filter(QStringLiteral("Persian character table not loaded")).isEmpty())
        << log.lines().join(u'\n').toStdString();
    writeCourseCopy();
    load();
    EXPECT_TRUE(table.isLoaded());
}

}  // namespace

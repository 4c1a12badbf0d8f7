#include <gtest/gtest.h>

#include "coursedata/persian/persianchartable.h"
#include "coursedata/persian/persianchartableloader.h"
#include "coursedata/persian/persianshaper.h"
#include "coursedatafixture.h"
#include "persianfixture.h"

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
        return coursedata::PersianCharTableLoader(table, *paths).loadPersianCharTable().messages;
    }

    coursedata::PersianCharTable table;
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
    core::appState().modes.designMode = true;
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
        core::appState().modes.designMode = design;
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
    core::appState().modes.designMode = false;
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

}  // namespace

// The reader of the French-Persian Access database: no database gives no records. (No .mdb
// file can be made here; the word-file builder is tested with records of its own.)
#include <gtest/gtest.h>

#include "support/tempworkspace.h"
#include "workbench/mdbfrenchrecords.h"

namespace {

TEST(MdbFrenchRecords, AMissingOrDamagedDatabaseGivesNothing) {
    testsupport::TempWorkspace workspace;
    EXPECT_EQ(workbench::MdbFrenchRecords(workspace.filePath(QStringLiteral("none.mdb"))).readRecords(), std::nullopt);
    const QString damaged = workspace.writeFile(QStringLiteral("FrenchPersian.mdb"), QByteArray(4096, '\x5a'));
    EXPECT_EQ(workbench::MdbFrenchRecords(damaged).readRecords(), std::nullopt);
    EXPECT_EQ(workbench::MdbFrenchRecords(workspace.path()).readRecords(), std::nullopt);  // a folder
}

}  // namespace

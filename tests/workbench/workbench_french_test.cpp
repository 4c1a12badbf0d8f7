// The French word files, built from the records the database gives.
#include "coursedata/coursedatafixture.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "workbench/frenchwordfiles.h"

using namespace coursedata;
using namespace workbench;

namespace {

// Stands in for the database: it hands the builder a fixed list, or std::nullopt for a database
// that cannot be read, which is not the same as an empty list.
class ListedFrenchRecords : public FrenchRecordSource {
public:
    explicit ListedFrenchRecords(std::optional<std::vector<FrenchDictionaryRecord>> records)
        : records_(std::move(records)) {}
    std::optional<std::vector<FrenchDictionaryRecord>> readRecords() override { return records_; }

private:
    std::optional<std::vector<FrenchDictionaryRecord>> records_;
};

class FrenchWordFilesTest : public CoursedataFixture {};

TEST_F(FrenchWordFilesTest, EntriesAreTheFieldsWithoutQuotesInRecordOrder) {
    // The first and last records carry quotes with spaces outside them, and both must go: `
    // "abîme" ` is stored as `abîme`. The second has no meaning at all.
    ListedFrenchRecords source({{{QStringLiteral(" \"abîme\" "), QStringLiteral("پرتگاه")},
                                 {QStringLiteral("aller"), QString()},
                                 {QStringLiteral("été"), QStringLiteral(" \"تابستان\"")}}});
    const FrenchBuildReport report =
        cmdCreateIndexLikeAmericanHeritage(source, core::appState().paths.programFolder);
    ASSERT_TRUE(report.ok) << report.error.toStdString();
    EXPECT_EQ(report.entries, 3);

    // The builder writes below the program folder it was given, and the files are read back below
    // program/ in the workspace, so the fixture has to have made these one folder.
    WordIndexFile words(workspace.filePath(QStringLiteral("program/123.tzh/Data/Index/v/Frenchdic.ind")));
    WordIndexFile meanings(
        workspace.filePath(QStringLiteral("program/123.tzh/Data/Index/v/FrenchdicMean.ind")));
    ASSERT_EQ(words.entryCount(), 3);
    ASSERT_EQ(meanings.entryCount(), 3);
    EXPECT_EQ(words.readEntry(1), QStringLiteral("abîme"));
    EXPECT_EQ(words.readEntry(2), QStringLiteral("aller"));
    EXPECT_EQ(words.readEntry(3), QStringLiteral("été"));  // the last entry ends where its text ends
    EXPECT_EQ(meanings.readEntry(1), QStringLiteral("پرتگاه"));
    // The missing meaning still takes its place as an empty entry; without it, entry 3 of the
    // words would no longer face entry 3 of the meanings.
    EXPECT_EQ(meanings.readEntry(2), QString());
    EXPECT_EQ(meanings.readEntry(3), QStringLiteral("تابستان"));
    // Each text is followed by one NUL byte.
    const QByteArray bytes = workspace.readFile(QStringLiteral("program/123.tzh/Data/Index/v/Frenchdic.ind"));
    // The explicit length 4 keeps the closing NUL in the expected bytes, since a QByteArray made
    // from the bare literal would stop before it. Each é is the single byte E9, so the file is not
    // UTF-8.
    EXPECT_TRUE(bytes.endsWith(QByteArray("\xE9t\xE9\0", 4)));
}

TEST_F(FrenchWordFilesTest, AnUnreadableDatabaseWritesNothing) {
    ListedFrenchRecords source(std::nullopt);
    const FrenchBuildReport report =
        cmdCreateIndexLikeAmericanHeritage(source, core::appState().paths.programFolder);
    EXPECT_FALSE(report.ok);
    EXPECT_FALSE(report.error.isEmpty());
    EXPECT_FALSE(exists(workspace.filePath(QStringLiteral("program/123.tzh/Data/Index/v/Frenchdic.ind"))));
}

}  // namespace

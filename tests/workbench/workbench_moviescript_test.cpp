// The movie script dictionary's conversion into SQLite, through its record source (an Access
// file cannot be made here; the library's reader is tried on a missing and a damaged one).
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "support/tempworkspace.h"
#include "workbench/moviescriptconversion.h"

using namespace workbench;

namespace {

// Takes the place of the Access file: the conversion sees the given records, or std::nullopt for a
// table that cannot be read.
class ListedMovieScriptRecords : public MovieScriptRecordSource {
public:
    explicit ListedMovieScriptRecords(std::optional<std::vector<MovieScriptRecord>> records)
        : records_(std::move(records)) {}
    std::optional<std::vector<MovieScriptRecord>> readRecords() override { return records_; }

private:
    std::optional<std::vector<MovieScriptRecord>> records_;
};

// The records of the SQLite file in stored order.
std::vector<MovieScriptRecord> readBack(const QString& path) {
    std::vector<MovieScriptRecord> records;
    {
        // The inner block destroys the query and the connection object before removeDatabase()
        // runs; Qt warns of a connection still in use otherwise. Removing it frees the name
        // "readback" for the next call, as one test reads back several times.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("readback"));
        db.setDatabaseName(path);
        // An EXPECT, because a fatal ASSERT returns without a value and cannot stand in a function
        // that returns the records.
        EXPECT_TRUE(db.open());
        QSqlQuery query(QStringLiteral("SELECT Word1, Word2 FROM MovieScriptDic ORDER BY rowid"), db);
        while (query.next())
            records.push_back({query.value(0).toString(), query.value(1).toString()});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("readback"));
    return records;
}

TEST(MovieScriptConversion, TheRecordsKeepTheirOrderAndReplaceAnOlderFile) {
    testsupport::TempWorkspace workspace;
    const QString target = workspace.filePath(QStringLiteral("MovieScriptDic.sqlite"));
    // "go" comes twice, so a unique key on the first word would lose a record. The list is also
    // not alphabetical, which shows up any sorting, and it holds an empty second word and a word
    // in Arabic script.
    const std::vector<MovieScriptRecord> first{{"don't", "do not"},
                                               {"go", "went"},
                                               {"go", "gone"},
                                               {"empty", ""},
                                               {"\u0633\u0644\u0627\u0645", "salam"}};
    ListedMovieScriptRecords source(first);
    const MovieScriptConversion report = convertMovieScriptDictionary(source, target);
    ASSERT_TRUE(report.ok) << report.error.toStdString();
    EXPECT_EQ(report.records, 5);
    // Vectors compare element by element, so this checks the order as well as the content.
    EXPECT_EQ(readBack(target), first);

    // Converted again, the file holds the new table only.
    ListedMovieScriptRecords second(std::vector<MovieScriptRecord>{{"a", "b"}});
    ASSERT_TRUE(convertMovieScriptDictionary(second, target).ok);
    EXPECT_EQ(readBack(target), (std::vector<MovieScriptRecord>{{"a", "b"}}));
    // No file with the ending ".part" may stay beside the target after a successful conversion.
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".part")));

    // A table that cannot be read leaves the file as it was.
    ListedMovieScriptRecords unreadable(std::nullopt);
    // The target still holds the single record a, b from the second conversion, so a conversion
    // that emptied or removed it before reading its source would fail the last check here.
    const MovieScriptConversion failed = convertMovieScriptDictionary(unreadable, target);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_EQ(readBack(target), (std::vector<MovieScriptRecord>{{"a", "b"}}));
}

TEST(MovieScriptConversion, AMissingOrDamagedAccessFileGivesNoRecords) {
    testsupport::TempWorkspace workspace;
    EXPECT_EQ(MdbMovieScriptRecords(workspace.filePath(QStringLiteral("none.mdb"))).readRecords(),
              std::nullopt);
    // The file exists and is not empty, but its 4096 equal bytes are no Access database: opening
    // it may succeed where reading it must not.
    const QString damaged =
        workspace.writeFile(QStringLiteral("MovieScriptDic.mdb"), QByteArray(4096, '\x5a'));
    EXPECT_EQ(MdbMovieScriptRecords(damaged).readRecords(), std::nullopt);
    // The folder is passed with its closing backslash, and the result has just one at the joint.
    EXPECT_EQ(movieScriptAccessPath(QStringLiteral("C:\\prog\\")),
              QStringLiteral("C:\\prog\\Res\\mdb\\MovieScriptDic.mdb"));
}

}  // namespace

#pragma once
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The movie script dictionary's conversion: the authors' Access table "MovieScriptDic" into the
// SQLite file beside it that the program reads and writes. The workbench runs it once, when a
// course is packed.
namespace workbench {

// One record: the word as a subtitle writes it and the word that replaces it.
struct MovieScriptRecord {
    QString word1;
    QString word2;
    bool operator==(const MovieScriptRecord&) const = default;
};

// Where the records come from: the Access database, or a test's list.
class MovieScriptRecordSource {
public:
    virtual ~MovieScriptRecordSource() = default;
    // Every record of the table in its stored order; nothing when it cannot be read.
    virtual std::optional<std::vector<MovieScriptRecord>> readRecords() = 0;
};

// The table "MovieScriptDic" of an Access file, read with mdbtools' library.
class MdbMovieScriptRecords : public MovieScriptRecordSource {
public:
    explicit MdbMovieScriptRecords(QString nativePath) : path_(std::move(nativePath)) {}
    std::optional<std::vector<MovieScriptRecord>> readRecords() override;

private:
    QString path_;
};

// The Access file: ProgramFolder + "Res\mdb\MovieScriptDic.mdb" (a path text).
QString movieScriptAccessPath(const QString& programFolder);

struct MovieScriptConversion {
    bool ok = false;
    int records = 0;
    QString error;
};

// Writes the SQLite file at the native path anew: the table with every record in the source's
// order. The file is made beside the target and put in its place only when it is complete, so
// a failed conversion leaves the old file as it was.
MovieScriptConversion convertMovieScriptDictionary(MovieScriptRecordSource& source,
                                                   const QString& sqlitePath);

}  // namespace workbench

#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// `CmdCreateIndexLikeAmericanHeritage` "Create Index Like American Heritage": the French word
// files of the dictionary window, built from the French-Persian database.
namespace workbench {

// One record of the table "fretoper": a French word and its Persian meaning.
struct FrenchDictionaryRecord {
    QString fre;
    QString far;
};

// Where the records come from: the Access database, or a test's list.
class FrenchRecordSource {
public:
    virtual ~FrenchRecordSource() = default;
    // "select * from fretoper order by fre": every record, ordered by "fre"; nothing when the
    // database cannot be read.
    virtual std::optional<std::vector<FrenchDictionaryRecord>> readRecords() = 0;
};

// The database: ProgramFolder + "FrenchPersianDic\FrenchPersian.mdb" (a path text).
QString frenchDatabasePath(const QString& programFolder);

// The text of an entry: the field with every double quote removed, without leading and
// trailing spaces.
QString frenchWordEntry(const QString& field);

struct FrenchWordFiles {
    QByteArray words;     // "Frenchdic.ind": the French words
    QByteArray meanings;  // "FrenchdicMean.ind": entry i is the meaning of word i
};

// Both word files in the records' order; nothing when a file would pass 2 GB.
std::optional<FrenchWordFiles> buildFrenchWordFiles(const std::vector<FrenchDictionaryRecord>& records);

struct FrenchBuildReport {
    bool ok = false;
    int entries = 0;
    QString error;
};

// Reads the records and writes ProgramFolder + "123.tzh\Data\Index\v\Frenchdic.ind" and
// "FrenchdicMean.ind" beside it.
FrenchBuildReport cmdCreateIndexLikeAmericanHeritage(FrenchRecordSource& source,
                                                     const QString& programFolder);

}  // namespace workbench

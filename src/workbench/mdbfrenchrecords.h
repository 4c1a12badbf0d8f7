#pragma once
#include "workbench/frenchwordfiles.h"

namespace workbench {

// The records of the French-Persian Access database ("FrenchPersian.mdb", table "fretoper"),
// read with mdbtools' library. The database is opened read-only and closed again within the
// call. Table and column names match without regard to case, as the database engine did.
class MdbFrenchRecords : public FrenchRecordSource {
public:
    explicit MdbFrenchRecords(QString nativePath) : path_(std::move(nativePath)) {}

    // The records ordered by "fre" in text order (case-insensitive), as the query's "order by"
    // gave them; nothing when the file, the table or a column cannot be read.
    std::optional<std::vector<FrenchDictionaryRecord>> readRecords() override;

private:
    QString path_;
};

}  // namespace workbench

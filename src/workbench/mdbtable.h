#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace workbench {

// The text of some columns of one table of an Access database, read with mdbtools' library:
// one list per record, in the table's stored order, each holding the columns in the order
// asked. The database is opened read-only and closed again within the call; table and column
// names match without regard to case, as the database engine did. Nothing when the file, the
// table or a column cannot be read.
std::optional<std::vector<QStringList>> readMdbTextColumns(const QString& nativePath, const char* table,
                                                           const std::vector<const char*>& columns);

}  // namespace workbench

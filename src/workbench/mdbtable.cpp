/*
 * Reads chosen text columns of one Access table into string lists through mdbtools. The steps
 * build on each other: open the file, read the catalog, find the table, read its columns, bind a
 * buffer to each wanted column, then fetch row by row. Each fetch reuses the bound buffers, so a
 * row's texts are copied into strings before the next fetch.
 */
#include "workbench/mdbtable.h"

#include <mdbtools.h>

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "workbench/logging.h"

namespace workbench {
namespace {

struct CloseDatabase {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct FreeTable {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

// The returned entry stays part of the handle's catalog, so the caller does not free it and may
// use it only while the database is open.
MdbCatalogEntry* findTable(MdbHandle* mdb, const char* name) {
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && qstricmp(entry->object_name, name) == 0)
            return entry;
    }
    return nullptr;
}

// The column's number for binding (from 1); 0 when the table has no such column.
int findColumn(MdbTableDef* table, const char* name) {
    // The index runs from 0 but binding counts from 1: the first column gives 1, which leaves 0
    // free to mean "not found".
    for (unsigned int i = 0; i < table->num_cols; ++i) {
        const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        if (qstricmp(column->name, name) == 0)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

std::optional<std::vector<QStringList>> readMdbTextColumns(const QString& nativePath, const char* table,
                                                           const std::vector<const char*>& columns) {
    if (!QFileInfo(nativePath).isFile()) {
        qCWarning(lcWorkbench) << "no database at" << nativePath;
        return std::nullopt;
    }
    std::unique_ptr<MdbHandle, CloseDatabase> mdb(
        mdb_open(QFile::encodeName(nativePath).constData(), MDB_NOFLAGS));
    if (!mdb || !mdb_read_catalog(mdb.get(), MDB_TABLE)) {
        qCWarning(lcWorkbench) << "cannot read the database" << nativePath;
        return std::nullopt;
    }
    MdbCatalogEntry* entry = findTable(mdb.get(), table);
    // Declared after the handle, so it is destroyed first, while the database it refers to is
    // still open.
    std::unique_ptr<MdbTableDef, FreeTable> definition(entry ? mdb_read_table(entry) : nullptr);
    if (!definition || !mdb_read_columns(definition.get())) {
        qCWarning(lcWorkbench) << "the database" << nativePath << "has no table" << table;
        return std::nullopt;
    }
    // Each bound buffer must hold the library's bind size.
    std::vector<std::vector<char>> buffers(columns.size(), std::vector<char>(mdb->bind_size + 1, '\0'));
    // mdbtools keeps the addresses it gets when binding, so neither the buffers nor the lengths
    // may be resized or moved until the last row is fetched.
    std::vector<int> lengths(columns.size(), 0);
    mdb_rewind_table(definition.get());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int number = findColumn(definition.get(), columns[i]);
        if (number == 0) {
            qCWarning(lcWorkbench) << "the table" << table << "lacks the column" << columns[i];
            return std::nullopt;
        }
        mdb_bind_column(definition.get(), number, buffers[i].data(), &lengths[i]);
    }
    // The library gives text as UTF-8; an empty (null) field gives length 0.
    std::vector<QStringList> records;
    while (mdb_fetch_row(definition.get())) {
        QStringList record;
        for (std::size_t i = 0; i < columns.size(); ++i)
            record.append(QString::fromUtf8(buffers[i].data(), lengths[i]));
        records.push_back(record);
    }
    return records;
}

}  // namespace workbench

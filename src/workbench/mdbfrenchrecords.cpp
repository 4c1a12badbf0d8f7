#include "workbench/mdbfrenchrecords.h"

#include <mdbtools.h>

#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "coursedata/dictionaryfiles/wordcompare.h"
#include "workbench/logging.h"

namespace workbench {
namespace {

struct CloseDatabase {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct FreeTable {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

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
    for (unsigned int i = 0; i < table->num_cols; ++i) {
        const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        if (qstricmp(column->name, name) == 0)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

std::optional<std::vector<FrenchDictionaryRecord>> MdbFrenchRecords::readRecords() {
    if (!QFileInfo(path_).isFile()) {
        qCWarning(lcWorkbench) << "no French-Persian database at" << path_;
        return std::nullopt;
    }
    std::unique_ptr<MdbHandle, CloseDatabase> mdb(
        mdb_open(QFile::encodeName(path_).constData(), MDB_NOFLAGS));
    if (!mdb || !mdb_read_catalog(mdb.get(), MDB_TABLE)) {
        qCWarning(lcWorkbench) << "cannot read the database" << path_;
        return std::nullopt;
    }
    MdbCatalogEntry* entry = findTable(mdb.get(), "fretoper");
    std::unique_ptr<MdbTableDef, FreeTable> table(entry ? mdb_read_table(entry) : nullptr);
    if (!table || !mdb_read_columns(table.get())) {
        qCWarning(lcWorkbench) << "the database has no table fretoper:" << path_;
        return std::nullopt;
    }
    const int freColumn = findColumn(table.get(), "fre");
    const int farColumn = findColumn(table.get(), "far");
    if (freColumn == 0 || farColumn == 0) {
        qCWarning(lcWorkbench) << "the table fretoper lacks the column fre or far";
        return std::nullopt;
    }
    // Each bound buffer must hold the library's bind size.
    std::vector<char> fre(mdb->bind_size + 1, '\0');
    std::vector<char> far(mdb->bind_size + 1, '\0');
    int freLength = 0;
    int farLength = 0;
    mdb_rewind_table(table.get());
    mdb_bind_column(table.get(), freColumn, fre.data(), &freLength);
    mdb_bind_column(table.get(), farColumn, far.data(), &farLength);

    // The library gives text as UTF-8; an empty (null) field gives length 0.
    std::vector<FrenchDictionaryRecord> records;
    while (mdb_fetch_row(table.get())) {
        records.push_back(
            {QString::fromUtf8(fre.data(), freLength), QString::fromUtf8(far.data(), farLength)});
    }
    const coursedata::WordComparer comparer(coursedata::CompareMode::Text);
    std::stable_sort(records.begin(), records.end(), [&comparer](const auto& a, const auto& b) {
        return comparer.compareWords(a.fre, b.fre) < 0;
    });
    return records;
}

}  // namespace workbench

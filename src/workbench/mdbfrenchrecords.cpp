/*
 * Loads the word pairs through readMdbTextColumns and sorts them here by the French word, because
 * that reader gives the table's stored order.
 */
#include "workbench/mdbfrenchrecords.h"

#include <algorithm>

#include "coursedata/dictionaryfiles/wordcompare.h"
#include "workbench/mdbtable.h"

namespace workbench {

std::optional<std::vector<FrenchDictionaryRecord>> MdbFrenchRecords::readRecords() {
    const std::optional<std::vector<QStringList>> rows =
        readMdbTextColumns(path_, "fretoper", {"fre", "far"});
    if (!rows)
        return std::nullopt;
    std::vector<FrenchDictionaryRecord> records;
    records.reserve(rows->size());
    // Both indexes exist, since a row holds one text per column asked for.
    for (const QStringList& row : *rows)
        records.push_back({row[0], row[1]});
    const coursedata::WordComparer comparer(coursedata::CompareMode::Text);
    // The stable sort leaves records with equal words in their stored order.
    std::stable_sort(records.begin(), records.end(), [&comparer](const auto& a, const auto& b) {
        return comparer.compareWords(a.fre, b.fre) < 0;
    });
    return records;
}

}  // namespace workbench

#pragma once
#include <QString>

#include "coursedata/outcome.h"

namespace core {
class PathManager;
}  // namespace core

namespace coursedata {

struct PersianCharTable;

// Loads "CharMicrosoft.bin" into the program's one PersianCharTable (Module3).
class PersianCharTableLoader {
public:
    static constexpr const char* FileName = "CharMicrosoft.bin";

    PersianCharTableLoader(PersianCharTable& table, const core::PathManager& paths);

    // Loads the table unless it is loaded already. In design mode the course data's copy is
    // read; otherwise the program's own copy, or the course data's when the program has none.
    // A missing or short file leaves the table empty (the next call tries again), is logged
    // and gives not ok; in design mode its error is also the author's message.
    Outcome loadPersianCharTable();

private:
    static Outcome failure(const QString& text);

    PersianCharTable& table_;
    const core::PathManager& paths_;
};

}  // namespace coursedata

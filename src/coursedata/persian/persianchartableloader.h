#pragma once
#include <QString>

#include "coursedata/outcome.h"

namespace core {
class PathManager;
}  // namespace core

namespace coursedata {

struct PersianCharTable;

// What the run knows when the table is loaded: the mode, and which folders it has set yet.
struct PersianTableSearch {
    bool designMode = false;
    bool programFolderSet = false;  // `AppPath`: the program's own copy may be looked for
    bool courseFolderSet = false;   // `DataRoot`: the course data's copy may be looked for
};

// Loads "CharMicrosoft.bin" into the program's one PersianCharTable (Module3).
class PersianCharTableLoader {
public:
    static constexpr const char* FileName = "CharMicrosoft.bin";

    PersianCharTableLoader(PersianCharTable& table, const core::PathManager& paths);

    // Loads the table unless it is loaded already. In design mode the course data's copy is
    // read; otherwise the program's own copy, or the course data's when the program has none.
    // A copy is looked for only in the folders the run has set, never in the working folder.
    // A missing or short file leaves the table empty (the next call tries again) and gives
    // not ok; in design mode its error is also the author's message. A short file is logged at
    // every call, a missing one the first time.
    Outcome loadPersianCharTable(const PersianTableSearch& search);

private:
    // Logs `text`, then as quietFailure.
    static Outcome failure(const QString& text, bool designMode);
    // Not ok, with `text` as the author's message in design mode.
    static Outcome quietFailure(const QString& text, bool designMode);

    PersianCharTable& table_;
    const core::PathManager& paths_;
};

}  // namespace coursedata

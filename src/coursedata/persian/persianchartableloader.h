#pragma once
#include <QString>

namespace core {
class MessageBoxes;
class PathManager;
}  // namespace core

namespace coursedata {

struct PersianCharTable;

// Loads "CharMicrosoft.bin" into the program's one PersianCharTable (Module3).
class PersianCharTableLoader {
public:
    static constexpr const char* FileName = "CharMicrosoft.bin";

    PersianCharTableLoader(PersianCharTable& table, const core::PathManager& paths,
                           core::MessageBoxes& messages);

    // Loads the table unless it is loaded already. In design mode the course data's copy is
    // read; otherwise the program's own copy, or the course data's when the program has none.
    // A missing or short file leaves the table empty (the next call tries again) and is logged;
    // in design mode its error is also shown.
    void loadPersianCharTable();

private:
    void reportFailure(const QString& text) const;

    PersianCharTable& table_;
    const core::PathManager& paths_;
    core::MessageBoxes& messages_;
};

}  // namespace coursedata

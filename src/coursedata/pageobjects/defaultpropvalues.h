#pragma once
#include <QString>
#include <array>

#include "coursedata/pageobjects/pageobject.h"

namespace core {
class PathManager;
}

// The per-type default records new objects start from, kept between runs in "param1.def" in
// the current learner's folder.
namespace coursedata {

class DefaultPropValues {
public:
    static constexpr int SlotCount = 31;      // indexed by type code 0 to 30
    static constexpr int RecordsInFile = 30;  // types 0 to 29; slot 30 is never stored

    PageObject& operator[](int typeCode) { return slots_.at(typeCode); }
    const PageObject& operator[](int typeCode) const { return slots_.at(typeCode); }

    // `FormMain.GetDefaultPropValues`: fills the slots the file holds (record n + 1 the default
    // of type n); a missing or empty file leaves every slot as it was. False when the file
    // exists but cannot be read.
    bool read(const QString& nativePath);

    // `FormMain.SetDefaultPropValues`: writes the 30 records in one atomic step; bytes of a
    // longer file beyond record 30 are kept. Only the records changed here since the file was
    // read (or written) replace those the file holds now; the others stay as another program or
    // window may have saved them meanwhile (a file shorter than 30 records gets these records
    // where it has none). Read, change and save are one step under the folder's write lock. A
    // file that exists but cannot be read is not written over.
    bool write(const QString& nativePath) const;

    // The file of the current learner.
    static QString filePath(const core::PathManager& paths);

private:
    std::array<PageObject, SlotCount> slots_{};
    mutable std::array<PageObject, SlotCount> asRead_{};  // the slots as last read or written
};

}  // namespace coursedata

#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "coursedata/archives/archiveformat.h"
#include "coursedata/archives/splitlength.h"

// The writer of joined archives: packs files into a data file and its sorted index.
namespace coursedata {

struct PackItem {
    QString sourcePath;                 // native path of the file; read whole when `content` is empty
    std::optional<QByteArray> content;  // packed instead of the file (encoded subtitle files)
    QString storedName;                 // the name the index stores (already cut to the record's width)
    bool complement = false;            // store every byte b as 255 - b
    bool testPicture = false;           // report the file when it does not load as a picture
};

// What a pack did. `ok` false: nothing was written (an existing pair is left as it was).
struct PackReport {
    bool ok = false;
    QString error;          // why the pack stopped
    QStringList errorList;  // paths of pictures that failed the test and of files not packed
    int packed = 0;         // records written
};

// Called after each packed file with the number done and the number of files.
using PackProgress = std::function<void(int done, int total)>;

class JoinedArchiveWriter {
public:
    JoinedArchiveWriter(IndexLayout layout, SplitRule rule, SplitPicker picker = {});

    void add(PackItem item);

    // After the last entry, one more record that names no file and holds the data file's end:
    // the dictionary's readers take an entry's length from the next record's position, so the
    // last entry is read only when a record closes it.
    void setClosingRecord(bool on) { closingRecord_ = on; }

    // Writes both files in the readers' order (keys upper-cased and trimmed, code unit by code
    // unit), each through a temporary file and a rename. Refuses, before writing anything, two
    // files whose keys are equal (only the first could be found), a blank key (none could) and
    // a name that the index's code page cannot hold (it would be stored as something else);
    // and stops when a source cannot be read or the data file would pass 2 GB. Files of 0 or 1
    // byte have no valid split: they are left out and listed in `errorList`.
    PackReport write(const QString& nativeIndexPath, const QString& nativeDataPath,
                     const PackProgress& progress = {}) const;

private:
    IndexLayout layout_;
    SplitRule rule_;
    SplitPicker picker_;
    bool closingRecord_ = false;
    std::vector<PackItem> items_;
};

}  // namespace coursedata

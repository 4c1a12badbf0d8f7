#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "coursedata/archives/archiveindex.h"

// "Export from Packed Data" and "Read Index" of the workbench.
namespace coursedata {

struct ExportReport {
    QStringList written;  // path texts of the files written, with the extension they got
    QStringList refused;  // record names that would lead out of the export folder, or were not extracted
};

// "Export from Packed Data": takes every entry of folder + "Index.IDX" / "Joined.DLX" out into
// the export folder, named by its record name; a file whose first 101 bytes hold "JFIF" gets
// ".jpg" added, one holding "RIFF" ".wav". A record name holding a separator or ".." is
// refused: nothing is written outside the export folder; so is one holding a NUL, which no
// file name can hold. The export runs in two steps, every
// record but the last and then the last one, because the workbench waits between them (an
// empty message box, for OK).
class PackedDataExport {
public:
    using Progress = std::function<void(const QString& caption)>;

    // Reads the index; without one there is nothing to export. `showProgress` gets the caption
    // "n from count" after each record.
    PackedDataExport(const QString& packedFolder, const QString& exportPath, Progress showProgress = {});

    bool hasRecords() const { return !records_.empty(); }
    void exportAllButLast();
    void exportLast();

    const ExportReport& report() const { return report_; }

private:
    void exportRecord(qsizetype index);

    QString indexPath_;
    QString dataPath_;
    QString exportPath_;
    Progress showProgress_;
    std::vector<ArchiveIndexEntry> records_;
    ExportReport report_;
};

// "Read Index": the 20-byte records of the listed folder's "Index.jpg". Nothing when the file
// cannot be read.
std::optional<std::vector<ArchiveIndexEntry>> cmdIndex(const QString& listedFolder);

}  // namespace coursedata

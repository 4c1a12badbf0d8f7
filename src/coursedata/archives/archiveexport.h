#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "coursedata/archives/archiveindex.h"

namespace core {
class MessageBoxes;
}

// "Export from Packed Data" and "Read Index" of the workbench.
namespace coursedata {

struct ExportReport {
    QStringList written;  // path texts of the files written, with the extension they got
    QStringList refused;  // record names that would lead out of the export folder, or were not extracted
};

// Takes every entry of folder + "Index.IDX" / "Joined.DLX" out into the export folder, named
// by its record name; a file whose first 101 bytes hold "JFIF" gets ".jpg" added, one holding
// "RIFF" ".wav". A record name holding a separator or ".." is refused: nothing is written outside
// the export folder. Before the last record an empty message box waits for OK, as the
// workbench did. `showProgress` gets the caption after each record.
ExportReport cmdExport(const QString& packedFolder, const QString& exportPath, core::MessageBoxes& boxes,
                       const std::function<void(const QString& caption)>& showProgress = {});

// "Read Index": the 20-byte records of the listed folder's "Index.jpg". Nothing when the file
// cannot be read.
std::optional<std::vector<ArchiveIndexEntry>> cmdIndex(const QString& listedFolder);

}  // namespace coursedata

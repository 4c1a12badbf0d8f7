#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "coursedata/archives/archivewriter.h"

// The workbench's packers: each packs the listed files of a folder into its archive pair in
// the output folder. The complement follows the edition chosen in the workbench
// (SelectedProgram) for the picture packers and InvertedArchive for the text packers, both as
// the options give them; the workbench clears InvertedArchive when a text packer ends.
namespace coursedata {

struct PackerOptions {
    bool checkPictures = false;  // "Check Pictures": test every JPG while packing
    SplitPicker splitPicker;     // empty: random draws
    std::function<void(const QString& caption)> showProgress;  // the window caption after each file
    qint16 selectedProgram = 0;    // `SelectedProgram`: the edition chosen in the workbench
    bool invertedArchive = false;  // `InvertedArchive`: the text packers complement
};

// "Join Jpg Files and waves": "Joined.DLX" + "Index.IDX", 20-byte records keyed by the name
// less its extension; complemented when SelectedProgram is 7.
PackReport cmdJoin(const QString& nativeFolder, const QStringList& fileNames,
                   const QString& nativeOutputFolder, const PackerOptions& options = {});

// "Join Jpg Files and waves (Large size)": the same pair with 72-byte records (names up to
// 64 characters); complemented when SelectedProgram is 14.
PackReport joineLargeSize(const QString& nativeFolder, const QStringList& fileNames,
                          const QString& nativeOutputFolder, const PackerOptions& options = {});

// The dictionary's archives (the article pages of "123.tzh\htm\all\", the word sounds of the
// "D" book folder): "joined.dlx" + "index.idx", 20-byte records keyed by the name less its
// extension, every byte complemented, and a record after the last entry that closes it.
PackReport cmdJoinDictionary(const QString& nativeFolder, const QStringList& fileNames,
                             const QString& nativeOutputFolder, const PackerOptions& options = {});

// "Join Jpg Files and waves (Relvano)": "Joined1.DLX" + "Index1.IDX" to "Joined4.DLX" +
// "Index4.IDX", one pair per unit group; never complemented.
PackReport cmdJoinRelvano(const QString& nativeFolder, const QStringList& fileNames,
                          const QString& nativeOutputFolder, const PackerOptions& options = {});

// "Join CON files and CAN": "Joined.COD" + "index.COX", keyed by the name with its extension
// cut to 12 characters; ".TIT" files are packed encoded; empty files are skipped.
// Complemented while InvertedArchive is on, except names that begin with "F".
PackReport cmdJoin2(const QString& nativeFolder, const QStringList& fileNames,
                    const QString& nativeOutputFolder, const PackerOptions& options = {});

// "Corvelle Grammar Pack": every "*.htm" of the sub-folders "D0" to "D3" of the folder into
// "Grammar.cod" + "Grammar.cox"; complemented while InvertedArchive is on.
PackReport cpackGrammar(const QString& nativeFolder, const QString& nativeOutputFolder,
                        const PackerOptions& options = {});

// The unit group (1 to 4) of a file of a split book, by the two characters after the first
// "U" of its name: "AA" or a number up to 4 is group 1, "BB" or 5..8 group 2, "CC" or 9..12
// group 3, "DD" or above 12 group 4. 0: the name holds no "U". Every file is in one group.
int unitGroup(const QString& fileName);

// Where a pack is written: "Local" the listed folder; "Global" the export path text (for the
// grammar pack that text followed by "Setup Files\AppPath\Res\UNI"). A path text.
QString packOutputFolder(bool global, const QString& listedFolder, const QString& exportPath,
                         bool grammarPack);

}  // namespace coursedata

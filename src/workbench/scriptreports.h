#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The workbench's report tools over page object files and waves.
namespace workbench {

// The patterns the tools set.
inline constexpr char16_t Command1Pattern[] = u"*.Con;*.Can";
inline constexpr char16_t CalcSoundScriptsPattern[] = u"D?u??l*.Con";
inline constexpr char16_t CheckWaveFilePcmPattern[] = u"*.wav";

// `Command1`: the greatest length of a trimmed `Text` among every object of the listed files
// (0 when there is none).
int command1(const QString& nativeFolder, const QStringList& fileNames);

struct SoundScriptReport {
    int count = 0;  // script objects met (type 12, `Associate` not 0)
    int linesWritten = 0;
    bool ok = false;  // the report file was written
};

// `CmdCalcSoundScripts` "Calc Sound Scripts": writes the report file (native path) with one line
// per script object of each listed file whose (trimmed `PicID`, `PicDown`, `PicMove`) has not
// been written for that file yet: the file name, `PicID`, `PicDown` and `PicMove` as stored
// (padded to their fields) and the trimmed `Text`, separated by tabs.
SoundScriptReport cmdCalcSoundScripts(const QString& nativeFolder, const QStringList& fileNames,
                                      const QString& reportPath);

// `CheckWaveFilePCM` "Check Wave File PCM": "PCM: " + the name of each listed wave whose format
// tag is 1 (`w.IsWaveFileFormatPCM`).
QStringList checkWaveFilePCM(const QString& nativeFolder, const QStringList& fileNames);

// Plays the part of a sound from `fromMs` to `toMs` and returns when it has played; false when
// it could not be played.
using PlaySoundSegment = std::function<bool(const QString& nativePath, qint64 fromMs, qint64 toMs)>;

struct SoundScriptListing {
    QStringList printed;  // what the window prints: per script line PicID, Text, PicDown, PicMove
    QString error;        // why the tool stopped early; empty when it went through
};

// `CmdReadFileProperties` "Get Corvelle Sound Scripts": for every listed file whose name ends in
// "CON" (any case), each script line (type 12 with `Associate` 14) is printed, its sound
// (ProgramFolder + "123.tzh\" + characters 2 and 3 of `PicID` + "\" + the trimmed `PicID`) is
// played from `PicDown` to `PicMove` milliseconds, and then saved as `testWavePath` (native). The
// tool stops at the first sound that cannot be opened, played or saved.
SoundScriptListing cmdReadFileProperties(const QString& nativeFolder, const QStringList& fileNames,
                                         const QString& programFolder, const QString& testWavePath,
                                         const PlaySoundSegment& play);

}  // namespace workbench

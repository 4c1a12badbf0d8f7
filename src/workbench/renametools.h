#pragma once
#include <QString>
#include <QStringList>

#include "workbench/toolprogress.h"

// The workbench's tools that rename or copy course files under new names. None of them maps
// two files onto one name: such files keep their names and are reported.
namespace workbench {

struct RenameReport {
    QStringList renamed;  // the new names, in list order
    QStringList refused;  // why a file kept its name (or was not copied)
    QStringList failed;   // files the file system would not rename or copy
};

// The pattern `CmdChangeFileName` sets.
inline constexpr char16_t ChangeFileNamePattern[] = u"*.wav";

// `CmdChangeFileName` "Change File Name": each listed wave (name ending in ".WAV", any case)
// whose `changeWaveFileName` differs gets that name.
RenameReport cmdChangeFileName(const QString& nativeFolder, const QStringList& fileNames,
                               const CaptionProgress& progress = {});

// `CmdRenameHobarth`: copies every JPG and WAV file of the numbered sub-folders "1" to "80" of
// the folder into it under a page-code name: the folder name's last two characters (the book
// code), "U", the sub-folder's number in two digits, "L", the file's name less its first
// character and its extension padded on the left with zeros to two characters, and the
// extension; wave names get "1" in front. A copy replaces an older file of its name.
RenameReport renameHobarth(const QString& nativeFolder, const CaptionProgress& progress = {});

struct LinkSoundReport {
    bool ok = false;
    QString error;
    QStringList written;  // native paths of the object files written
};

// `CHobarthLinkSound`: for every listed "*.jpg" but the first, writes ProgramFolder +
// "res\uni\" + the picture's name with "Con" in place of its last three characters: the
// template ProgramFolder + "res\uni\K1U01L01.Con" with every "K1U01L01" replaced by the
// picture's name less its extension, followed by a line break.
LinkSoundReport hobarthLinkSound(const QStringList& fileNames, const QString& programFolder);

}  // namespace workbench

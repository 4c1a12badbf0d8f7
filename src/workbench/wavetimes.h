#pragma once
#include <QString>
#include <QStringList>

#include "workbench/soundlength.h"

namespace core {
class PathManager;
}
namespace coursedata {
class ProgressFile;
}

// `CheckConFilesAndCalculateTotaWavetime` "Check Con Files And Calculate Total Wave time": the
// length of every sound of a book's content files into its audio entry of the progress template.
namespace workbench {

// The pattern the tool sets: the content files of the lesson parts L, Z, S, P and W of the book.
QString waveTimePattern(const QString& bookCode);

struct WaveTimeReport {
    int lengthsWritten = 0;
    QStringList errorLines;  // the lines of the error file
    bool saved = false;      // the progress file was saved
    QString notSaved;        // else what was not saved and why, when known
    bool errorFileWritten = false;
    QStringList loadMessages;  // what the progress template's load has to tell (design mode)
};

// For each listed file of length above 0, each Sound object whose upper-cased `Text` holds
// "WAV": its audio entry (the first text containing the trimmed `Text` under `XMLRootTag` +
// "<Unit" + characters 5 and 6 of that text + ">") gets the sound's length in milliseconds,
// with a leading space, as its fourth field. A sound without an entry, or whose length cannot
// be read, is reported in the error file (`errorFilePath`, native). The sound is the book's
// (path resolver, mode -2), measured from its header. XMLFileName is loaded and saved through
// `progress`.
WaveTimeReport checkConFilesAndCalculateTotaWavetime(
    const coursedata::ProgressFile& progress, const core::PathManager& paths, const QString& nativeFolder,
    const QStringList& fileNames, const QString& errorFilePath, const Mp3LengthReader& mp3Length);

}  // namespace workbench

#pragma once
#include <QString>
#include <optional>

namespace speech {

// The two files the pronunciation window makes from its model sound, both in the temp folder:
// the model converted to PCM (named `CurrentSoundFile`) and the model cut (that name without
// its last four characters, then "_C.wav"). Whoever made them deletes both.
struct ModelCutFiles {
    QString convertedFile;
    QString cutFile;
};

// The names of the two files in `tempFolder` (a folder text ending in a separator). Nothing
// for a sound name of four characters or fewer (the cut's name would have no stem) or one that
// is not a plain file name (it would lead out of the temp folder).
std::optional<ModelCutFiles> modelCutFileNames(const QString& tempFolder, const QString& currentSoundFile);

// The model cut: `modelWaveFile` converted into the converted file whatever its format, then
// its range `audioFrom`..`audioTo` (ms; the whole sound when `audioFrom` is 0) cut with the
// silence trim into the cut file. Files of an earlier cut of the same name go first, so a
// conversion that fails leaves neither file, and the window then shows empty model values.
// Nothing is made for a refused sound name.
std::optional<ModelCutFiles> makeModelCut(const QString& modelWaveFile, qint32 audioFrom, qint32 audioTo,
                                          const QString& tempFolder, const QString& currentSoundFile);

}  // namespace speech

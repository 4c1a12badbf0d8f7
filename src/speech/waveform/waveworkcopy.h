#pragma once
#include <QString>

namespace speech {

// The waveform view's work copy, "TempWaveFile.wav" in the run's temp folder.
constexpr const char* WaveWorkCopyName = "TempWaveFile.wav";

struct WaveWorkCopy {
    enum class Outcome {
        Made,           // `path` holds a PCM wave of the sound
        SourceMissing,  // the sound does not exist: the view stays empty, nothing is said
        Failed,         // no work copy exists; `message` says why
    };
    Outcome outcome = Outcome::SourceMissing;
    QString path;     // the work copy's path text
    QString message;  // for the system message box
};

// The first steps of `DrawWaveGraph`: a PCM wave file (format tag 1) is copied to the work
// copy, any other sound converted into it (`OGGClass.ConvertMP3ToWav`). The old work copy is
// removed first, so a copy or conversion that fails leaves none behind.
WaveWorkCopy makeWaveWorkCopy(const QString& soundPath, const QString& tempFolder);

}  // namespace speech

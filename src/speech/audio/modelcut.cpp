#include "speech/audio/modelcut.h"

#include "platform/files/filechanges.h"
#include "platform/files/winpath.h"
#include "speech/audio/cutsoundfile.h"
#include "speech/audio/oggclass.h"
#include "speech/logging.h"

namespace speech {

namespace {

// The characters of the name's extension that the cut's name drops (".wav", ".mp3").
constexpr qsizetype ExtensionLength = 4;

}  // namespace

std::optional<ModelCutFiles> modelCutFileNames(const QString& tempFolder, const QString& currentSoundFile) {
    if (currentSoundFile.size() <= ExtensionLength || !platform::isPlainFileName(currentSoundFile)) {
        qCWarning(lcSpeech) << "No model cut for the sound name" << currentSoundFile;
        return std::nullopt;
    }
    return ModelCutFiles{tempFolder + currentSoundFile,
                         tempFolder + currentSoundFile.chopped(ExtensionLength) + QStringLiteral("_C.wav")};
}

std::optional<ModelCutFiles> makeModelCut(const QString& modelWaveFile, qint32 audioFrom, qint32 audioTo,
                                          const QString& tempFolder, const QString& currentSoundFile) {
    std::optional<ModelCutFiles> files = modelCutFileNames(tempFolder, currentSoundFile);
    if (!files)
        return std::nullopt;
    // Files left from an earlier model go first: a conversion that fails leaves no file of its
    // own (and would keep an old one), and then the cut must stop rather than cut the old model.
    for (const QString& file : {files->convertedFile, files->cutFile})
        platform::removeFileIfPresent(file);
    // The result code is not looked at: the cut stops when there is no converted file.
    OGGClass().convertMP3ToWav(modelWaveFile, files->convertedFile);
    const bool ranged = audioFrom != 0;
    cutSoundFile(files->convertedFile, files->cutFile, ranged ? audioFrom : 0, ranged ? audioTo : 0, true);
    return files;
}

}  // namespace speech

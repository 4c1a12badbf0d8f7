/*
 * Tests the speech recogniser by trying its parts: the library is loaded and released again, then
 * the model's files are looked up.
 */
#include "platform/components/components.h"

#include <QFileInfo>
#include <QLibrary>

namespace platform {

QString defaultSpeechModelFolder() {
    return QStringLiteral("/usr/share/pocketsphinx/model/en-us");
}

QString speechRecognizerProblem(const QString& modelFolder) {
    QLibrary library(QStringLiteral("pocketsphinx"), 3);
    // With version 3 given, QLibrary looks for libpocketsphinx.so.3 on Linux.
    if (!library.load())
        return QStringLiteral("the PocketSphinx library cannot be loaded");
    library.unload();
    const QString folder = modelFolder.endsWith(u'/') ? modelFolder : modelFolder + u'/';
    for (const char* file : {"en-us/mdef", "en-us/means", "en-us/variances", "en-us/transition_matrices",
                             "en-us/feat.params", "en-us/noisedict", "cmudict-en-us.dict"}) {
        // The check stops at the first missing file, so the message names one path.
        if (!QFileInfo(folder + QString::fromLatin1(file)).isFile())
            return QStringLiteral("the English speech model is missing ") + folder +
                   QString::fromLatin1(file);
    }
    return {};
}

}  // namespace platform

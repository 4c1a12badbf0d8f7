#include "speech/waveform/waveworkcopy.h"

#include <QFile>
#include <QFileInfo>

#include "core/files/files.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"
#include "speech/audio/oggclass.h"
#include "speech/audio/wavconversion.h"
#include "speech/logging.h"

namespace speech {

WaveWorkCopy makeWaveWorkCopy(const QString& soundPath, const QString& tempFolder) {
    WaveWorkCopy copy;
    const QString nativeSound = platform::resolvePath(soundPath);
    if (soundPath.trimmed().isEmpty() || nativeSound.isEmpty() || !QFileInfo(nativeSound).isFile())
        return copy;
    copy.path = tempFolder + QString::fromLatin1(WaveWorkCopyName);
    const QString nativeCopy = platform::resolvePath(copy.path);
    // The copy below is no save of the platform's: what every save keeps before it writes (the
    // temp folder, made again where it went) is kept here, before anything in it is touched.
    if (QString why; !platform::keepWriteTarget(nativeCopy, &why)) {
        copy.outcome = WaveWorkCopy::Outcome::Failed;
        copy.message = QStringLiteral("The work copy %1 cannot be made: %2.").arg(copy.path, why);
        qCWarning(lcSpeech) << copy.message;
        return copy;
    }
    if (QFileInfo::exists(nativeCopy) && !QFile::remove(nativeCopy)) {
        copy.outcome = WaveWorkCopy::Outcome::Failed;
        copy.message = QStringLiteral("The old work copy %1 cannot be replaced.").arg(copy.path);
        return copy;
    }
    if (core::isPcmWaveFile(soundPath)) {
        if (!QFile::copy(nativeSound, nativeCopy)) {
            QFile::remove(nativeCopy);
            copy.outcome = WaveWorkCopy::Outcome::Failed;
            copy.message =
                QStringLiteral("The sound %1 could not be copied to %2.").arg(soundPath, copy.path);
            qCWarning(lcSpeech) << copy.message;
            return copy;
        }
        // A copy of a read-only sound must still be replaceable by the next one.
        QFile(nativeCopy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        copy.outcome = WaveWorkCopy::Outcome::Made;
        return copy;
    }
    OGGClass converter;
    converter.init(false);
    const qint16 code = converter.convertMP3ToWav(soundPath, copy.path);
    if (code != ConverterNoError) {
        QFile::remove(nativeCopy);
        copy.outcome = WaveWorkCopy::Outcome::Failed;
        copy.message = QStringLiteral("The sound %1 could not be converted: %2")
                           .arg(soundPath, converterError(code).description);
        qCWarning(lcSpeech) << copy.message;
        return copy;
    }
    copy.outcome = WaveWorkCopy::Outcome::Made;
    return copy;
}

}  // namespace speech

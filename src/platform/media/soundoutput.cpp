#include "platform/media/soundoutput.h"

#include <QFile>

#include "platform/logging.h"
#include "platform/media/soundserver.h"

namespace platform {

namespace {

// ALSA lists each playback device of the system's sound cards in this file.
bool systemHasSoundCard() {
    QFile pcm(QStringLiteral("/proc/asound/pcm"));
    return pcm.open(QIODevice::ReadOnly) && pcm.readAll().contains(" : playback ");
}

}  // namespace

bool soundOutputAvailable(QString* why) {
    QString reason;
    if (SoundServer::instance().connect(&reason))
        return true;
    if (SoundServer::sessionHasOne()) {
        qCWarning(lcPlatform).noquote() << "No sound output: the sound server does not answer:" << reason;
        if (why)
            *why = QStringLiteral("the computer's sound system does not answer");
        return false;
    }
    if (systemHasSoundCard())
        return true;
    qCWarning(lcPlatform).noquote() << "No sound output: no sound server runs (" << reason
                                    << ") and the system has no sound card";
    if (why)
        *why = QStringLiteral("this computer has no sound device");
    return false;
}

}  // namespace platform

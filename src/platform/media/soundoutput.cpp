#include "platform/media/soundoutput.h"

#include <QFile>
#include <QTimer>
#include <functional>

#include "platform/logging.h"
#include "platform/media/slowloadprompt.h"
#include "platform/media/soundserver.h"

namespace platform {

namespace {

// ALSA lists each playback device of the system's sound cards in this file.
bool systemHasSoundCard() {
    QFile pcm(QStringLiteral("/proc/asound/pcm"));
    return pcm.open(QIODevice::ReadOnly) && pcm.readAll().contains(" : playback ");
}

// How long a question to the server is waited for before the wait lets the windows go on: a
// server that answers answers within a millisecond or two; a loaded machine's that takes longer
// is waited for with the windows going on, which costs nothing more.
constexpr int PromptAnswerMs = 20;

// The learner gave up a wait for the server in the event that runs now.
bool& serverWaitGivenUp() {
    static bool givenUp = false;
    return givenUp;
}

// Waits until `answered` holds as a slow sound is waited for; false when the learner gave the
// wait up, now or earlier in the event that runs now.
bool waitForServer(const std::function<bool()>& answered) {
    if (serverWaitGivenUp())
        return false;
    if (waitShowingSlowLoadPrompt(answered, soundOutputWaitText()))
        return true;
    serverWaitGivenUp() = true;
    QTimer::singleShot(0, [] { serverWaitGivenUp() = false; });
    return false;
}

}  // namespace

SoundOutputState soundOutputState(QString* why) {
    const QString noAnswer = soundSystemNoAnswerReason();
    QString reason;
    switch (SoundServer::instance().connection(&reason)) {
        case SoundServer::Connection::Ready: return SoundOutputState::Available;
        case SoundServer::Connection::Waiting:
            if (why)
                *why = noAnswer;
            return SoundOutputState::Waiting;
        case SoundServer::Connection::Failed: break;
    }
    if (SoundServer::sessionHasOne()) {
        qCWarning(lcPlatform).noquote() << "No sound output: the sound server does not answer:" << reason;
        if (why)
            *why = noAnswer;
        return SoundOutputState::Unavailable;
    }
    if (systemHasSoundCard())
        return SoundOutputState::Available;
    qCWarning(lcPlatform).noquote() << "No sound output: no sound server runs (" << reason
                                    << ") and the system has no sound card";
    if (why)
        *why = QStringLiteral("this computer has no sound device");
    return SoundOutputState::Unavailable;
}

bool soundOutputAvailable(QString* why) {
    SoundOutputState state = soundOutputState(why);
    const bool answered = state != SoundOutputState::Waiting || waitForServer([&] {
                              state = soundOutputState(why);
                              return state != SoundOutputState::Waiting;
                          });
    if (!answered && why)
        why->clear();
    return answered && state == SoundOutputState::Available;
}

bool soundServerAnswers() {
    if (!SoundServer::sessionHasOne())
        return true;
    SoundServer& server = SoundServer::instance();
    SoundServer::Connection state = server.answers(PromptAnswerMs);
    return state != SoundServer::Connection::Waiting || waitForServer([&] {
               state = server.answers(0);
               return state != SoundServer::Connection::Waiting;
           });
}

bool soundServerAnswersNow() {
    return !SoundServer::sessionHasOne() || SoundServer::instance().answers(0) != SoundServer::Connection::Waiting;
}

QString soundSystemNoAnswerReason() {
    return QStringLiteral("the computer's sound system does not answer");
}

QString soundOutputWaitText() {
    return QStringLiteral("Waiting for the computer's sound system to answer…");
}

}  // namespace platform

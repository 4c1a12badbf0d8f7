/*
 * Turns the state of the sound server's connection into answers a caller can act on: whether a
 * sound would be heard, and whether the server responds to a question. The connect and ask
 * functions tell how things stand now, the ask after sleeping at most the time it is given. The
 * two wait functions repeat them under the slow-load prompt until the answer is no longer pending.
 * No state is kept here: the connection and the question on its way live in the SoundServer
 * singleton.
 */
#include "platform/media/soundoutput.h"

#include <QFile>
#include <functional>

#include "platform/logging.h"
#include "platform/media/slowloadprompt.h"
#include "platform/media/soundserver.h"

namespace platform {

namespace {

// ALSA lists each playback device of the system's sound cards in this file.
bool systemHasSoundCard() {
    // A list that cannot be opened counts as no card, and a card that only captures does not
    // match.
    QFile pcm(QStringLiteral("/proc/asound/pcm"));
    return pcm.open(QIODevice::ReadOnly) && pcm.readAll().contains(" : playback ");
}

// Waits until `answered` holds as a slow sound is waited for; false when the learner gave the
// wait up.
bool waitForServer(const std::function<bool()>& answered) {
    return waitShowingSlowLoadPrompt(answered, soundOutputWaitText());
}

}  // namespace

SoundOutputState connectSoundOutput(QString* why) {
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
    // A failed connection rules the output out only where the session has a server; elsewhere a
    // sound card is enough.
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

bool waitForSoundOutput(QString* why) {
    SoundOutputState state = connectSoundOutput(why);
    const bool answered = state != SoundOutputState::Waiting || waitForServer([&] {
                              state = connectSoundOutput(why);
                              return state != SoundOutputState::Waiting;
                          });
    // The last Waiting round has filled `why`, so it is emptied here to tell a wait given up from
    // a missing output.
    if (!answered && why)
        why->clear();
    return answered && state == SoundOutputState::Available;
}

SoundServerAnswer askSoundServer(int ms) {
    // Checked first, so that a session without a server neither starts the connection's thread nor
    // begins a connection.
    if (!SoundServer::sessionHasOne())
        return SoundServerAnswer::NoServer;
    switch (SoundServer::instance().askWhetherItAnswers(ms)) {
        case SoundServer::Connection::Ready: return SoundServerAnswer::Answered;
        case SoundServer::Connection::Waiting: return SoundServerAnswer::NotYet;
        case SoundServer::Connection::Failed: break;
    }
    return SoundServerAnswer::NoServer;
}

void forgetSoundServerQuestion() {
    if (SoundServer::sessionHasOne())
        SoundServer::instance().forgetQuestion();
}

SoundServerWait waitForSoundServer() {
    SoundServerAnswer answer = askSoundServer(SoundServerPromptAnswerMs);
    if (answer == SoundServerAnswer::NotYet && !waitForServer([&] {
            // With 0 ms the ask only looks at the question already sent, so the windows are not
            // held up by a sleep at each check.
            answer = askSoundServer(0);
            return answer != SoundServerAnswer::NotYet;
        })) {
        // Answered once the server runs on, the question would answer the next wait at once,
        // however long the server stands still then.
        forgetSoundServerQuestion();
        return SoundServerWait::GivenUp;
    }
    return answer == SoundServerAnswer::Answered ? SoundServerWait::Answered : SoundServerWait::NoServer;
}

QString soundSystemNoAnswerReason() {
    return QStringLiteral("the computer's sound system does not answer");
}

QString soundOutputWaitText() {
    return QStringLiteral("Waiting for the computer's sound system to answer…");
}

}  // namespace platform

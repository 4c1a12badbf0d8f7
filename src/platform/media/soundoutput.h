#pragma once
#include <QString>

namespace platform {

enum class SoundOutputState {
    Available,    // a sound played now is heard
    Waiting,      // the session's sound server has not answered yet (stopped, or too busy)
    Unavailable,  // nothing would hear it
};

// Whether a sound played now is heard anywhere, without waiting for the sound server: the
// session's sound server answers, or the session has none and the system has a sound card to
// play on (a playback device of ALSA's, which the media backend reaches without a server).
// Waiting while a server in the session has not answered the connection yet, up to its limit
// (SoundServer::ConnectionLimitMs); one answer awaited is not asked for again. Unavailable with
// `why` said as a learner understands it (while Waiting, what it would be if the server never
// answered); the server's own reason goes to the log. Without an
// output the media backend would play a sound to nothing and end it as if it had been heard.
SoundOutputState soundOutputState(QString* why = nullptr);

// The same, waiting for a server that has not answered yet as a sound that is slow to open is
// waited for (waitShowingSlowLoadPrompt): the windows go on and, once the wait lasts, the learner
// sees the prompt. False with `why`; false with `why` empty when the learner cancelled the wait
// (or another in the same event: soundServerAnswers).
bool soundOutputAvailable(QString* why = nullptr);

// Before a call of the media backend that waits on this thread for the session's sound server
// (a pipeline's state change waits for the server's answers, however long they take): true once
// the server has answered a question, at once as a rule; while it does not, the windows go on
// and, once the wait lasts, the learner sees the prompt. False when the learner gave the wait up
// (then every wait for the server in the same event is given up at once, soundOutputAvailable's
// too: the learner gave up the sound, not one step of it). True where nothing is gained by
// waiting: the session has no server, it refuses connections, or it did not answer within its
// limit.
bool soundServerAnswers();

// The same without waiting: false while the server has not answered the question yet (it is
// asked now when none is on its way).
bool soundServerAnswersNow();

// Why nothing is heard where the sound server does not answer, as a learner reads it.
QString soundSystemNoAnswerReason();

// What the prompt of a wait for the sound server says.
QString soundOutputWaitText();

}  // namespace platform

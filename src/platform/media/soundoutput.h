#pragma once
#include <QString>

namespace platform {

enum class SoundOutputState {
    Available,    // a sound played now is heard
    Waiting,      // the session's sound server has not answered yet (stopped, or too busy)
    Unavailable,  // nothing would hear it
};

// Connects to the sound output without waiting for the sound server and tells whether a sound
// played now is heard anywhere: a connection to the session's sound server is begun when there is
// none (or the last one failed), and one on its way is not asked for again. Available when the
// server answers, or the session has none and the system has a sound card to play on (a playback
// device of ALSA's, which the media backend reaches without a server); Waiting while a server in
// the session has not answered the connection yet, up to its limit (SoundServer::AnswerLimitMs).
// Unavailable with `why` said as a learner understands it (while Waiting, what it would be if the
// server never answered); the server's own reason goes to the log. Without an output the media
// backend would play a sound to nothing and end it as if it had been heard.
SoundOutputState connectSoundOutput(QString* why = nullptr);

// The same, waiting for a server that has not answered yet as a sound that is slow to open is
// waited for (waitShowingSlowLoadPrompt): the windows go on and, once the wait lasts, the learner
// sees the prompt. True when a sound played now is heard; false with `why` when none would be;
// false with `why` empty when the learner gave the wait up in the prompt.
bool waitForSoundOutput(QString* why = nullptr);

enum class SoundServerWait {
    Answered,  // the server has answered a question, at once as a rule
    NoServer,  // the session has none, it refuses connections, or it did not answer within its limit
    GivenUp,   // the learner gave the wait up in the prompt
};

enum class SoundServerAnswer {
    Answered,  // the server has answered a question
    NoServer,  // the session has none, it refuses connections, or it did not answer within its limit
    NotYet,    // the question is on its way and the server has not answered it yet
};

// Asks the session's sound server a question (one on its way is not asked again) and waits for
// its answer at most `ms` on this thread, asleep: how a caller that does not wait for a server
// that stands still (the media engine) learns whether it answers.
SoundServerAnswer askSoundServer(int ms);

// Gives up the question on its way: its answer, should it come later, does not answer the next
// ask, which asks again.
void forgetSoundServerQuestion();

// How long askSoundServer is given at first: a server that answers answers within a millisecond
// or two; one that takes longer is waited for with the windows going on, which costs nothing more.
inline constexpr int SoundServerPromptAnswerMs = 20;

// Before a call of the media backend that waits on this thread for the session's sound server and
// whose caller needs its outcome at once (a recording's start: the source's start waits for the
// server's answers, however long they take): asks the server a question and, while it does not
// answer, waits with the windows going on and, once the wait lasts, the prompt shown to the
// learner. A caller that can go on meanwhile asks with askSoundServer instead.
SoundServerWait waitForSoundServer();

// Why nothing is heard where the sound server does not answer, as a learner reads it.
QString soundSystemNoAnswerReason();

// What the prompt of a wait for the sound server says.
QString soundOutputWaitText();

}  // namespace platform

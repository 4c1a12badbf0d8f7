#pragma once
#include <QString>

namespace platform {

// Whether a sound played now is heard anywhere: the session's sound server answers, or the
// session has none and the system has a sound card to play on (a playback device of ALSA's,
// which the media backend reaches without a server). Otherwise false, with `why` said as a
// learner understands it; the server's own reason goes to the log. Without an output the media
// backend would play a sound to nothing and end it as if it had been heard.
bool soundOutputAvailable(QString* why = nullptr);

}  // namespace platform

#pragma once
#include <QString>

namespace contracts {

// What the sentence window `SpokenSentenceWindow` is handed: the line the learner is to say.
struct SentenceRequest {
    QString srSentence;      // the English line
    QString modelWaveFile;   // the model sound (a file path text)
    qint32 audioFrom = 0;    // the line's range in the model sound, ms: its start
    qint32 audioTo = 0;      // its end
    QString soundFile;       // the dialogue's sound file name
    QString srWordCommands;  // every line's English text, each followed by "/"
    // Where the learner's recording of this line belongs: the sound's name less its extension,
    // "_", `audioFrom`, ".wav" in the learner's folder.
    QString recordingPath;
    // 0 a page role play (and a script line), 1 the role-play test, 2 the newer movie player's
    // role play, which hides the Graph button and replays the model in the film.
    int rolePlayType = 0;
};

// The sentence window `SpokenSentenceWindow`, shown modally.
class SentenceWindow {
public:
    virtual ~SentenceWindow() = default;
    // True when the learner asked, inside the window, to stop the running role play.
    virtual bool showSentenceWindow(const SentenceRequest& request) = 0;
};

}  // namespace contracts

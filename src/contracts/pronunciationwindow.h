#pragma once
#include <QString>

namespace contracts {

// What the pronunciation window `PronunciationPracticeWindow` is handed.
struct PronounceRequest {
    QString srSentence;         // the English line (or the word)
    QString pronounceSentence;  // its meaning, shown by the window
    QString modelWaveFile;      // the model sound (a file path text)
    qint32 audioFrom = 0;       // the line's range in the model sound, ms: 0 and 0 for a word line
    qint32 audioTo = 0;
    QString soundFile;  // the dialogue's sound file name ("temp1298.wav" for a word line)
    // The phrases of the sound's role play (player::rolePlayWordCommands): every line's English
    // text, each followed by "/"; the window listens for them at the role-play level "3".
    QString srWordCommands;
};

// The pronunciation windows: `PronunciationPracticeWindow` and the voice comparison window
// `FormCompareVoice`, shown modally.
class PronunciationWindow {
public:
    virtual ~PronunciationWindow() = default;
    virtual void showSentencePronounce(const PronounceRequest& request) = 0;
    // The learner compares their voice with a script line's sound (the line's sound file name
    // as it is stored).
    virtual void showCompareVoice(const QString& soundFile) = 0;
};

}  // namespace contracts

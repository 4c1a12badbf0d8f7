#pragma once
#include <QString>

namespace contracts {

// What the pronunciation window `PronunciationPracticeWindow` is handed.
struct PronounceRequest {
    QString srSentence;         // `SRSentence`: the English line (or the word)
    QString pronounceSentence;  // `PronounceSentence`: its meaning, shown by the window
    QString modelWaveFile;      // `ModelWaveFile`
    qint32 audioFrom = 0;       // `AudioFrom`, `AudioTo`: 0 and 0 for a word line
    qint32 audioTo = 0;
    QString soundFile;  // `CurrentSoundFile` ("temp1298.wav" for a word line)
    // `SRWordCommands` of the sound's role play (player::rolePlayWordCommands): every line's English
    // text, each followed by "/"; the window listens for them at the role-play level "3".
    QString srWordCommands;
};

// The pronunciation windows: `PronunciationPracticeWindow` and the voice comparison window
// `FormCompareVoice`, shown modally.
class PronunciationWindow {
public:
    virtual ~PronunciationWindow() = default;
    virtual void showSentencePronounce(const PronounceRequest& request) = 0;
    // The learner compares their voice with a script line's sound (`CurrentSoundFile`, the line's
    // sound file name as it is stored).
    virtual void showCompareVoice(const QString& soundFile) = 0;
};

}  // namespace contracts

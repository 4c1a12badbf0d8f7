#pragma once
#include <QString>

// The windows that the page audio's script-line menu and role play open beyond the page
// window: the sentence window and the pronunciation window (speech), the folder chooser
// (launcher), the recorder window's controls (speech) and the dictionary's word sounds. Each is
// a narrow interface with do-nothing defaults; the application wires the real ones.
namespace player {

// What the sentence window `FormSR2` is handed: the line the learner is to say.
struct SentenceRequest {
    QString srSentence;      // `SRSentence`: the English line
    QString modelWaveFile;   // `ModelWaveFile`: the model sound (a file path text)
    qint32 audioFrom = 0;    // `AudioFrom`: the line's range in the model sound, ms
    qint32 audioTo = 0;      // `AudioTo`
    QString soundFile;       // `CurrentSoundFile`: the dialogue's sound file name
    QString srWordCommands;  // `SRWordCommands`: every line's English text, each followed by "/"
    // Where the learner's recording of this line (`RoleLineRecording`) belongs: the sound's name
    // less its extension, "_", `AudioFrom`, ".wav" in the learner's folder.
    QString recordingPath;
};

// `FormSR2`, shown modally.
class SentenceWindowLink {
public:
    virtual ~SentenceWindowLink() = default;
    // True when the learner asked, inside the window, to stop the running role play
    // (`RolePlayStopRequest`).
    virtual bool showSentenceWindow(const SentenceRequest& /*request*/) { return false; }
};

// What the pronunciation window `FormSentencePronounce3` is handed.
struct PronounceRequest {
    QString srSentence;         // `SRSentence`: the English line (or the word)
    QString pronounceSentence;  // `PronounceSentence`: its meaning, shown by the window
    QString modelWaveFile;      // `ModelWaveFile`
    qint32 audioFrom = 0;       // `AudioFrom`, `AudioTo`: 0 and 0 for a word line
    qint32 audioTo = 0;
    QString soundFile;  // `CurrentSoundFile` ("temp1298.wav" for a word line)
};

// `FormSentencePronounce3`, shown modally.
class PronunciationLink {
public:
    virtual ~PronunciationLink() = default;
    virtual void showSentencePronounce(const PronounceRequest& /*request*/) {}
};

// `Module1.PlayWordPronunciation`: the dictionary's recorded pronunciation of a word.
class WordPronunciationLink {
public:
    virtual ~WordPronunciationLink() = default;
    // The path of a wave holding the word's pronunciation ("" when it has none); with `play`
    // it also starts playing, without waiting.
    virtual QString playWordPronunciation(const QString& /*word*/, bool /*play*/) { return {}; }
};

// The folder chooser `FormChooseDir`, shown modally.
class FolderChooserLink {
public:
    virtual ~FolderChooserLink() = default;
    // `ChosenFolder`: the folder chosen, "" on Cancel.
    virtual QString chooseDir(const QString& /*caption*/) { return {}; }
};

// The role-play start window `FormRolePlayStart` around a walk on the page: the walk runs inside
// the start window's call, closes it first and shows it again (modally) after the last line.
class RolePlayStartLink {
public:
    virtual ~RolePlayStartLink() = default;
    virtual void closeStartWindow() {}
    virtual void showStartWindowAgain() {}
};

// The recorder window `FormRec` of a Record object, as far as the page audio drives it.
class RecorderWindowLink {
public:
    virtual ~RecorderWindowLink() = default;
    // `RecordFormActive`: the recorder window is open.
    virtual bool recordFormActive() const { return false; }
    // Its slider `HScroll1`: the position in whole seconds; enabled or not.
    virtual void setSliderValue(int /*seconds*/, bool /*enabled*/) {}
    virtual void setSliderMax(int /*seconds*/) {}
    // `FormRec.AudioButtons_Click`(index).
    virtual void audioButtonsClick(int /*index*/) {}
    // Its time label `Label1` ("00:00:00:00").
    virtual void setTimeLabel(const QString& /*text*/) {}
};

}  // namespace player

#pragma once
#include <QString>
#include <functional>

#include "coursedata/dictionaryfiles/wordpronunciations.h"

namespace platform {
class ClipPlayer;
}

namespace dictionary {

// Ends the sound that plays and releases its file.
using SoundStopper = std::function<void()>;
// Puts a text on the clipboard.
using ClipboardWriter = std::function<void(const QString& text)>;

// The pronunciation links of article pages (their addresses end in "wav"): the wave, named by
// the link's file name less its 4-character extension, comes out of the dictionary's archive
// pair in the "D" book folder (every byte complemented) into "Temp1297.wav" in the temp folder
// and plays without waiting. The book code is never switched: the folder is passed.
class PronunciationLinks {
public:
    PronunciationLinks(coursedata::JoinedFileExtractor extract, coursedata::SoundStarter play,
                       SoundStopper stop, ClipboardWriter toClipboard);

    // Stops the sound of an earlier link, then plays the link's wave; false when it is not in
    // the archive or does not start (logged). In design mode the wave's file name, with its
    // extension, goes to the clipboard.
    bool playLink(const QString& address);

    // The file name of the last wave that started, for the sound-script editor.
    const QString& lastWaveName() const { return lastWaveName_; }

private:
    coursedata::JoinedFileExtractor extract_;
    coursedata::SoundStarter play_;
    SoundStopper stop_;
    ClipboardWriter toClipboard_;
    QString lastWaveName_;
};

// The links as the program plays them: on its clip player, with the system clipboard.
PronunciationLinks pronunciationLinksOn(platform::ClipPlayer& clips);

}  // namespace dictionary

#pragma once
#include "dictionary/window/dictionarywindows.h"
#include "dictionary/wordsounds.h"

namespace contracts {
class MediaViewers;
}
namespace coursedata {
class PersianShaper;
}

namespace app {

struct ProgramCore;
struct ProgramSound;
class SpeechSetup;

// The dictionary: its word sounds on the program's clip player and its windows.
struct DictionarySetup {
    // `webLinks` opens the dictionary's web links (made before this).
    DictionarySetup(ProgramCore& core, const coursedata::PersianShaper& shaper, ProgramSound& sound,
                    SpeechSetup& speech, contracts::MediaViewers& webLinks);

    dictionary::DictionaryWordSounds wordSounds;
    dictionary::DictionaryWindows windows;
};

}  // namespace app

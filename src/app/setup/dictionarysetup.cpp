/*
 * Builds the dictionary's word sounds and its windows on the program's one clip player, and passes
 * the windows the shaper, link opener and voice commands made earlier.
 */
#include "app/setup/dictionarysetup.h"

#include "app/setup/programcore.h"
#include "app/setup/programsound.h"
#include "app/setup/speechsetup.h"

namespace app {

DictionarySetup::DictionarySetup(ProgramCore& core, const coursedata::PersianShaper& shaper,
                                 ProgramSound& sound, SpeechSetup& speech, contracts::MediaViewers& webLinks)
    : wordSounds(core.paths, sound.clips),
      windows({core.paths, shaper, sound.clips, webLinks, speech.voiceCommands, {}}) {
}

}  // namespace app

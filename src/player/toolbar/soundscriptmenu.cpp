/*
 * Works out which items of the sound script menu are shown or enabled for a clicked line, and
 * returns them as data without touching the menu itself.
 */
#include "player/toolbar/soundscriptmenu.h"

#include "core/files/files.h"
#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/progress/rolelinerecording.h"
#include "player/audio/dialoguelines.h"

namespace player {

SoundScriptMenuItems setPopupMenuItems(bool dictMode, const coursedata::PageObject& line,
                                       const core::PathManager& paths) {
    using Items = SoundScriptMenuItems;
    Items items;
    if (dictMode) {
        items.visible[Items::PlayMyVoice] = false;
        items.visible[Items::RolePlayThisItem] = false;
        items.visible[Items::PlayMainVoice] = true;
        items.visible[Items::PronounceCheck] = true;
        items.visible[Items::ShowDictionary] = true;
        // Leaves Save My Voice, the Enabled values, the sound file and the start unset, which
        // tells the caller that this call decided nothing about them.
        return items;
    }
    for (const int item : {Items::PlayMainVoice, Items::PlayMyVoice, Items::RolePlayThisItem,
                           Items::PronounceCheck, Items::SaveMyVoice})
        items.visible[item] = true;
    items.visible[Items::ShowDictionary] = false;
    const QString soundFile = coursedata::trimmedFieldText(line.picID);
    // The start as every reader of the line takes it, so that the recording looked for here is
    // the one the menu's items play and save.
    const qint32 audioFrom = coursedata::scriptLineStartMs(line);
    items.currentSoundFile = soundFile;
    items.audioFrom = audioFrom;
    const QString recording = coursedata::roleLineRecordingPath(paths, soundFile, audioFrom);
    // The only Enabled value set here. Play My Voice stays visible but disabled when no recording
    // path can be formed or the file does not exist.
    items.enabled[Items::PlayMyVoice] = !recording.isEmpty() && core::fileExists(recording);
    return items;
}

}  // namespace player

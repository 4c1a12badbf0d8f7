#pragma once
#include <QString>
#include <array>
#include <optional>

#include "coursedata/pageobjects/pageobject.h"

namespace core {
class PathManager;
}

namespace player {

// The items of the "Sound Scripts" popup menu (`SoundScriptPopup` of `FormPopUp`) that the
// page window sets before it opens the menu for a script line.
struct SoundScriptMenuItems {
    // Item numbers of `SoundScriptPopup`.
    static constexpr int PlayMainVoice = 1;
    static constexpr int PlayMyVoice = 2;
    static constexpr int RolePlayThisItem = 3;
    static constexpr int PronounceCheck = 4;
    static constexpr int ShowDictionary = 5;
    static constexpr int SaveMyVoice = 8;

    // Per item number (1 to 8): the Visible and Enabled it gets; nothing where it is not set.
    std::array<std::optional<bool>, 9> visible;
    std::array<std::optional<bool>, 9> enabled;
    // For a dialogue line (DictMode False): `CurrentSoundFile` and `AudioFrom` as set for the menu.
    std::optional<QString> currentSoundFile;
    std::optional<qint32> audioFrom;
};

// `FormMain.SetPopupMenuItems`(DictMode) for the clicked line: a word line (DictMode True)
// shows Play Main Voice, Pronounce Check and Show Dictionary and hides Play My Voice and Role
// Play This Item; any other line shows items 1 to 4 and 8, hides Show Dictionary, and
// enables Play My Voice only when the learner's recording of the line exists (the sound's
// name less its last 4 characters, "_", the line's start, ".wav", in the learner's folder).
SoundScriptMenuItems setPopupMenuItems(bool dictMode, const coursedata::PageObject& line,
                                       const core::PathManager& paths);

}  // namespace player

/*
 * Carries out one press on a sound object or dialogue line. Whatever is sounding is silenced
 * before the index is even checked, so each press ends the old sound. The current script sound is
 * then chosen, and after that the player and the audio bar take over. The outcome tells the caller
 * whether the press is used up.
 */
#include "player/audio/soundclick.h"

#include "coursedata/pageobjects/pageobjectfields.h"
#include "player/audio/audiobar.h"
#include "player/audio/dialoguelines.h"
#include "player/audio/pageaudiocore.h"
#include "player/audio/scriptlineplayer.h"
#include "player/pagecontext.h"

namespace player {

SoundClickOutcome playClickedSound(PageAudioCore& core, AudioBar& bar, ScriptLinePlayer& player,
                                   const SoundClick& click) {
    // The pending callback goes first, so it cannot run for a sound this press has cut off.
    player.dropWordSound();
    core.closeSoundControl();
    const coursedata::PageObjectList& objects = core.parts().context.document.objects();
    if (click.index < 0 || click.index >= static_cast<int>(objects.size()))
        return {};
    const coursedata::PageObject object = objects[click.index];
    const bool dialogueLine = isDialogueLine(object);
    if (dialogueLine && click.pressedAnew)
        core.fillAudioRect(click.index, 0);
    if (!dialogueLine)
        core.state().currentScriptSound = coursedata::trimmedFieldText(object.text);
    else if (!isWordLine(object))
        core.state().currentScriptSound = coursedata::trimmedFieldText(object.picID);
    // By now the old sound is closed and the line marked, which is all such a press wants; the
    // default outcome lets the scan go on.
    if (!click.play)
        return {};

    SoundClickOutcome outcome;
    outcome.keepsPageStill = player.playSoundWhenClickOnScriptObject(click.index, click.modifiers);
    bar.loadElements();
    const bool open = player.showAudioBarForSound();
    if (core.sound().traits().opensInItsOwnTime) {
        outcome.end = open ? SoundClickEnd::StopScan : SoundClickEnd::GoOn;
    } else {
        core.parts().context.lastMouseButton = Qt::LeftButton;
        outcome.end = SoundClickEnd::CommonEnding;
    }
    return outcome;
}

}  // namespace player

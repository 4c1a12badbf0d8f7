#pragma once

// What the page audio does beyond what its device does, by the program's choice of device (the
// setting "WMP": the media player; otherwise the wave device, `UseSoundControl1`). These are the
// product's ways with each choice, not facts of the devices (PageSoundTraits holds those).
namespace player {

struct SoundChoiceBehaviour {
    // A line's second sound: Shift plays it in design mode where the edition says, and the
    // highlight also follows the lines whose second sound is playing.
    bool servesSecondSounds = false;
    // Where the edition says, a learner's click on a line plays the line's word sound beside
    // the page audio instead of the line.
    bool linesPlayWordSounds = false;
    // A learner's sound object starts at its stored start and listening counts from where it
    // then stands; otherwise it plays from its beginning and listening counts from the start.
    bool learnerSoundsStartAtMark = false;
    // The lit lines are scrolled into view.
    bool scrollsLinesIntoView = false;
    // The window's Space and arrow keys act on the sound.
    bool answersWindowKeys = false;
    // Where the edition corrects the times of lines in compressed sounds, they are corrected by
    // the ratio of the device's length to the sound's MPEG duration.
    bool correctsCompressedLines = false;
    // How the spoken-line highlight takes old marks off: by repainting the whole surface, or as
    // the edition says (not at all, or the old lines' boxes).
    bool highlightRepaintsWhole = false;
};

// The behaviours that come with the wave device, or with the media player.
SoundChoiceBehaviour soundChoiceBehaviour(bool waveDevice);

}  // namespace player

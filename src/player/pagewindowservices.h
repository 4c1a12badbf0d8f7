#pragma once
#include <QPoint>
#include <QString>
#include <functional>

#include "coursedata/pageobjects/pageobjectfiles.h"

// What the page window reaches beyond itself: the windows above it (the start page, the
// voice-command hub), the page audio and the parts that act on the page's objects. Each is a
// narrow interface with do-nothing defaults; the application wires the real ones, and a page
// window without them still shows and pages through a book.
namespace player {

struct PageWindowControls;

// The page audio: the hidden sound windows, the audio bar, script-line playback with the
// spoken-line highlight, the script-line menu and role play on the page (player/audio
// implements it as PageAudioController). Paths are the program's path texts or native paths.
//
// How an object click (`FormMain.ClickOnObject`) plays:
// - Sound (0) or Sound HL (12): closePageAudio(); for a dialogue line other than the last
//   clicked sound object fillAudioRect(index, 0); setCurrentScriptSound(trimmed Text, or the
//   trimmed PicID of a line); playSoundWhenClickOnScriptObject(index, flag, shift); then
//   showAudioBarForSound().
// - Record (10): playRecording(path of the learner's recording).
// - Movie (1): stopPageAudio(). Role Play (15): stopForRolePlay().
// - Word-line words: playWordSound() one after the other; edition 14: playSoundAsync().
// - A learner's right press on a script line (`FormMain.EditObject`): showScriptLineMenu().
class PageAudio {
public:
    virtual ~PageAudio() = default;
    // Load the hidden `FormMMControls` and `FormWindowsMediaPlayerControl` (hidden).
    virtual void loadSupportWindows() {}
    // `FormMain.ButtonAudio_Click`(2) after `LastMouseButton` = 1: stop and rewind the page audio.
    virtual void stopPageAudio() {}
    // "Stop the page audio" for a new sound: the MCI control's "Close" (also when the window
    // unloads), or the media player's close, by `UseSoundControl1`.
    virtual void closePageAudio() {}
    // Unload `FormMMControls` and `FormWindowsMediaPlayerControl`.
    virtual void unloadSupportWindows() {}
    // `TimerWindowsMediaPlayer` ticked (100 ms, while the media player serves page audio).
    virtual void mediaPlayerTick() {}

    // `FormMain.FillAudioRect`(index, colour): marks one dialogue line on the page surface
    // (colour 0: the line's own highlight colour or the edition's default).
    virtual void fillAudioRect(int /*index*/, qint32 /*colour*/) {}
    // `CurrentScriptSound`: the sound whose dialogue lines light up as the audio position moves.
    virtual void setCurrentScriptSound(const QString& /*sound*/) {}
    // `FormMain.PlaySoundWhenClickOnScriptObject`(index, FlagMediaPlayer, Shift): plays the
    // sound object's sound or the dialogue line's range on the chosen player; the flag is set
    // when the media player took the sound.
    virtual void playSoundWhenClickOnScriptObject(int /*index*/, bool& /*flagMediaPlayer*/, int /*shift*/) {}
    // The audio bar after a sound click: the slider's range 0 to the open sound's length in
    // whole seconds (1 for a sound under a second), the slider and the buttons shown when that
    // is at least 1. False while nothing is open (the media player has not opened the file).
    virtual bool showAudioBarForSound() { return false; }
    // A learner's recording opened on the page audio and played (`LastMouseButton` = 1 first).
    virtual void playRecording(const QString& /*path*/) {}
    // One word sound on the page audio; `finished` runs once when it has ended or could not be
    // played. A later call, or closePageAudio(), drops a pending `finished`.
    virtual void playWordSound(const QString& /*path*/, std::function<void()> finished) {
        if (finished)
            finished();
    }
    // A sound started without waiting beside the page audio (the system's simple player).
    virtual void playSoundAsync(const QString& /*path*/) {}
    // `FormMain.DisableRolePlay`, then the page audio stopped and closed for a role play.
    virtual void stopForRolePlay() {}
    // `RolePlayStopRequest`: Esc, the home button and the speech windows ask a running role
    // play to stop; it ends at its next step.
    virtual void requestRolePlayStop() {}
    // `FormMain.SetPopupMenuItems` and the "Sound Scripts" menu of the script line at `index`,
    // opened at a point of the page window (`PictureMain`.Left + X, `PictureMain`.Top + Y).
    virtual void showScriptLineMenu(int /*index*/, const QPoint& /*windowPoint*/) {}
};

// The edition launcher's windows: the start page and the hidden popup-menu holder.
class StartPageLink {
public:
    virtual ~StartPageLink() = default;
    // Load `FormPopUp` and keep it hidden.
    virtual void loadFormPopUp() {}
    // The page window has shown itself: `FormSelectBook` is unloaded.
    virtual void unloadFormSelectBook() {}
    // The page window was closed from outside (the window manager's close): the start page
    // comes back, so the program is never left without a window.
    virtual void pageWindowClosed() {}
};

// The voice-command hub (`FormVoiceCommand`).
class VoiceCommandLink {
public:
    virtual ~VoiceCommandLink() = default;
    // `FormVoiceCommand.setVoiceCommand`: the words (each followed by "/") of window `formId`.
    virtual void setVoiceCommand(const QString& /*words*/, int /*formId*/, bool /*enabled*/) {}
};

// The dictionary windows.
class DictionaryLink {
public:
    virtual ~DictionaryLink() = default;
    // `FormVelmoraDic`, modal; a non-empty word is looked up as it opens (`DicSearchRequest`,
    // `DicSearchWord`).
    virtual void showDictionary(const QString& /*searchWord*/) {}
    // `FormDic`, the pop-up word dictionary, modal.
    virtual void showWordDictionary() {}
};

// What a role play on the page hands to the role-play start window.
struct RolePlayRequest {
    int rolePlayType = 0;  // `RolePlayType`: 0 page role play, 1 role-play test
    QString definition;    // the role-play object's Text: sound, ":", the names each with ","
    int selectedRole = 0;  // `SelectedRole`
    coursedata::PageObjectList roleObjects;  // `RoleObjects`: the page's lines of that sound (tests)
};

// The movie players, the Flash viewer and the role-play windows.
class MovieLink {
public:
    virtual ~MovieLink() = default;
    // `FormPlayMovieWMP` (older) or `FormPlayMovieWMP2` (newer), modal, with `MovieFileName` and
    // `SubtitleFileName`.
    virtual void playMovie(const QString& /*moviePath*/, const QString& /*subtitleFile*/,
                           bool /*newerPlayer*/) {}
    // `FormFlashPlayer`, modal.
    virtual void showFlashPlayer(const QString& /*flashPath*/) {}
    // `FormRolePlayStart`, modal.
    virtual void startRolePlay(const RolePlayRequest& /*request*/) {}
};

// The learner windows the page window opens.
class LearnerLink {
public:
    virtual ~LearnerLink() = default;
    // `FormProgressCheck` (product-line packs) or `FormProgressCheck2`, modal.
    virtual void showProgressReport(bool /*productLine*/) {}
    // `FormSendInfo`, modal.
    virtual void showSendInfo() {}
};

// What acts on the page's objects under the pointer: hover feedback, object clicks, answers and
// the page editor. Coordinates are pixels of the page (surface + scroll values).
class PageObjectActions {
public:
    virtual ~PageObjectActions() = default;
    virtual void mouseDown(int /*button*/, int /*shift*/, int /*pageX*/, int /*pageY*/) {}
    virtual void mouseMove(int /*button*/, int /*shift*/, int /*pageX*/, int /*pageY*/) {}
    virtual void mouseUp(int /*button*/, int /*shift*/, int /*pageX*/, int /*pageY*/) {}
    // `FormMain.MouseOver`(index, old, shift): feedback for the object now under the pointer
    // (-1 none); sets `old` to `index` when it ends normally.
    virtual void mouseOver(int /*index*/, int& /*oldIndex*/, int /*shift*/) {}
    // Stores the page's open edit box into its fill-in object, when one is open.
    virtual void storeOpenEditBox() {}
    // `FormMain.CheckTextBoxAnswerCavFile`.
    virtual void checkTextBoxAnswerCavFile() {}
    // A tool is armed: when `FormMain.DisableCorrectanswer` releases the Check Answers button,
    // the page's objects are loaded again and repainted.
    virtual bool toolActive() const { return false; }
    // Unload the message popups `FormShowMsg` and `FormShowMsgText` when they are open.
    virtual void unloadMessagePopups() {}
};

// The page window's skins: one procedure dresses the window's controls for the edition.
class PageWindowSkin {
public:
    enum class Style {
        Default,       // `FormMain.SetPicturesToControls`
        PartnerBrand,  // `FormMain.setPicturesToControlsQZ`
        ProductLine,   // `FormMain.SetPicturesToControlsRelvano`
    };
    virtual ~PageWindowSkin() = default;
    virtual void dress(Style /*style*/, PageWindowControls& /*controls*/) {}
};

}  // namespace player

#pragma once
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "coursedata/progress/progressrecorder.h"
#include "player/audio/audiobarcontrols.h"
#include "player/audio/audiobuttons.h"
#include "player/audio/pagesounddevices.h"
#include "player/audio/spokenlinehighlighter.h"

namespace core {
class MessageBoxes;
class PathManager;
class SettingsStores;
struct EditionSetup;
struct ModeSwitches;
struct ProgramPaths;
}  // namespace core
namespace contracts {
class Recorder;
}
namespace coursedata {
class ProgressFile;
struct Outcome;
}  // namespace coursedata
namespace platform {
class ClipPlayer;
}

namespace player {

class ScriptLineView;
struct PageContext;

// The page window's parts the page audio works on, and the program's switches it follows.
struct PageAudioParts {
    AudioBarControls bar;
    PageContext& context;
    ScriptLineView& lines;  // the page display: scrolling and the lit lines
    const core::PathManager& paths;
    core::SettingsStores& settings;
    core::MessageBoxes& messages;
    platform::ClipPlayer& clips;    // the program's clip player (`FormMain.PlayaFile`)
    contracts::Recorder& recorder;  // the recorder window `FormRec`
    // Design mode and the voice commands (switched while the window is open), the edition's
    // course version, and the temp folder and picture archive sounds are taken out of.
    const core::ModeSwitches& modes;
    const core::EditionSetup& edition;
    const core::ProgramPaths& programPaths;
    // Where played sounds and listened time are recorded (the current book's progress file
    // and unit), asked at each record.
    coursedata::ProgressPlaceSource progressPlace;
};

// The page audio's hand-over values and the page window's audio variables.
struct PageAudioState {
    QString currentSoundFile;    // `CurrentSoundFile`: the sound playing for the page or role play
    QString learnerRecording;    // the learner's recording open on the page sound (its file name),
                                 // which a box names in place of `CurrentSoundFile`; else empty
    QString currentScriptSound;  // `CurrentScriptSound` (`HighlightSoundName`): lines follow it
    qint32 audioFrom = 0;        // `AudioFrom`, `AudioTo`: the current sound part, ms
    qint32 audioTo = 0;
    qint32 playStartPosition = 0;  // `PlayStartPosition` (`ListenStart`), ms
    qint32 stopPosition = 0;       // `StopPosition`: the last position seen, ms

    bool rolePlayRunning = false;      // `RolePlayRunning`
    bool rolePlayStopRequest = false;  // `RolePlayStopRequest`
    int roleNumber = 0;                // `RoleNumber`
    int roleCount = 0;                 // `RoleCount`
    int selectedRole = 0;              // `SelectedRole`: -1 single-voice
    int rolePlayMode = 0;              // `RolePlayMode`: 1 Play, 2 Record

    bool sliderDragging = false;       // `SliderDragging`
    bool fastNavigateForward = false;  // `FastNavigateForward`
    bool stopAtEndOn = false;          // `StopAtEndOn` (`MediaPlayerStopArmed`)
    qint32 stopAtEndMs = 0;            // `StopAtEndMs` (`MediaPlayerStopMs`)
    int currentObjectIndex = -1;       // `CurrentObjectIndex` as the page audio last set it
};

// The shared core of the page audio: the page sound, the state, the highlight, and the steps
// the bar, the position following, the script-line player, role play and the menu all take (the
// audio buttons, stopping, marking lines, finding a page sound, recording progress).
class PageAudioCore : public QObject {
    Q_OBJECT
public:
    PageAudioCore(PageAudioParts parts, PageSoundDevices sounds, QObject* parent = nullptr);
    ~PageAudioCore() override;

    PageAudioParts& parts() { return parts_; }
    PageAudioState& state() { return state_; }
    SpokenLineHighlighter& highlighter() { return highlighter_; }
    // The page sound, on whichever device serves the page audio now.
    PageSound& sound() { return sounds_.page(); }
    PageSoundDevices& sounds() { return sounds_; }
    platform::WaveAudio& simpleSound() { return sounds_.simpleSound(); }

    // `RecordFormActive` and the recorder window, when it is open.
    contracts::Recorder* activeRecorderWindow() const;

    // The page-audio player's state as the buttons read it.
    AudioPlayerState playerState();

    // `FormMain.ButtonAudio_Click`: acts only when `LastMouseButton` is 1; it ends as -1.
    void buttonAudioClick(int index);
    // `LastMouseButton` = 1, then `FormMain.ButtonAudio_Click`: a press from code.
    void pressAudioButton(int index);

    // "Stop the page audio" of the clicks and the menu: the page sound closes.
    void closeSoundControl();

    // The audio bar: the slider and the play, pause, stop and fast buttons shown, the slider
    // enabled; or all hidden and the slider disabled.
    void showBar() { setBarShown(true, true); }
    void hideBar() { setBarShown(false, true); }
    // What each position step of a playing sound shows: the slider, enabled, and the play,
    // pause and stop buttons (the fast buttons stay as they are).
    void showSliderAndButtons() { setBarShown(true, false); }
    // The slider's range 0 to `maxSeconds`.
    void setSliderRange(int maxSeconds);

    // `FormMain.FillAudioRect`(index, backColor): one more lit line on the page surface.
    void fillAudioRect(int index, qint32 backColor);
    // `FormMain.FillAudioRectRolePlay`: every dialogue line of exactly this range.
    void fillAudioRectRolePlay(qint32 from, qint32 to, qint32 backColor);
    // Carries out one highlight step: erase, then light the lines on the display (which keeps
    // them), then scroll them into view where the device choice does (a scroll paints them again).
    void applyHighlight(const HighlightStep& step, bool scrollIntoView);
    // The back buffer onto the surface, which removes every mark.
    void showBackBuffer();
    // Whether the dialogue lines carry times (course data of version 2).
    bool timedLines() const;
    bool designMode() const;

    // `FormMain.DisableRolePlay`; `FormMain.StopRolePlay` (also repaints and clears the request).
    void disableRolePlay();
    void stopRolePlay();

    // A page sound by its file name: in design mode the file of the book's folder; otherwise the
    // entry of the book's picture archive (the name less its extension) taken out into the temp
    // file `tempName`. "" when the entry is not there. Nothing when the entry is there but cannot
    // be taken out because the temp file cannot be written: the learner has then been told that
    // the sound cannot be played, and why.
    std::optional<QString> pageSoundPath(const QString& soundFile, const QString& tempName);

    // `ModuleXML.MarkSoundPlayed` and `ModuleXML.AddListenedTime`; design-mode plays write no
    // learner progress. A progress file that cannot be written is told once, not again for
    // every sound after it that fails alike, until a save of the progress gets through.
    void markSoundPlayed(const QString& soundName);
    void addListenedTime(const QString& soundName, qint32 milliseconds);

    // Lets pending window events run (`DoEvents`).
    static void doEvents();

signals:
    // A running role play was ended by the stop button.
    void rolePlayEnded();

private:
    void rewindSliders();
    void pressOnly(int pressedButton);
    void setBarShown(bool shown, bool withFastButtons);
    void tellProgressOutcome(const coursedata::Outcome& outcome);

    PageAudioParts parts_;
    PageSoundDevices sounds_;
    PageAudioState state_;
    SpokenLineHighlighter highlighter_;
    std::unique_ptr<coursedata::ProgressFile> progressFile_;
    std::unique_ptr<coursedata::ProgressRecorder> progress_;
    QString toldNotSaved_;  // the failed save last told
};

}  // namespace player

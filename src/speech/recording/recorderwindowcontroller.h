#pragma once
#include <QObject>
#include <QString>

#include "contracts/recorder.h"
#include "contracts/voicecommandhub.h"
#include "coursedata/pageobjects/pageobject.h"

namespace core {
class MessageBoxes;
class PathManager;
}  // namespace core
namespace contracts {
class VoiceCommandHub;
}

namespace speech {

// The recorder window's icons, in the order of its icon buttons, and their mask picture.
constexpr const char* RecorderIcons[] = {"MIC1_", "MIC2_", "MIc3_", "MIC4_"};
constexpr int RecorderIconCount = 4;
constexpr const char* RecorderIconMask = "MIC_TRABSPARENT";

// The icon button whose tag (the icon's name and "UP", upper case) equals the object's `PicID`
// trimmed and upper-cased; -1 when none does.
int recorderIconForPicId(const QString& picID);

// The audio buttons and the dialog buttons of the recorder window, by their array indexes.
enum RecorderAudioButton { AudioPlay = 0, AudioPause = 1, AudioStop = 2, AudioRecord = 3, AudioRewind = 4 };
constexpr int RecorderAudioButtonCount = 5;
enum RecorderDialogButton { SaveAndExit = 0, Cancel = 1, Delete = 2, Exit = 3, CancelByVoice = 9 };

// The audio button shown pressed for the device's mode: Stop while not open or stopped, Play,
// Record and Pause for theirs; -1 for any other mode.
int audioButtonForMode(int mode);

// A Record object's recording name: its trimmed `Text` and ".wav". Empty when the text is no
// bare file name (a folder separator, "..", a drive, a control character): such an object file
// could name any sound the account can reach, and Delete would remove it.
QString recordObjectFileName(const QString& text);

struct RecorderWindowServices {
    const core::PathManager& paths;
    core::MessageBoxes& messages;
    contracts::VoiceCommandHub& voiceCommands;
};

// The recorder window `FormRec` without its widgets: a copy of the Record object under edit,
// its recording opened on the page audio's device, the audio buttons with their left-press
// gate and their mode table, the icon choice, the slider kept in step with the page's audio
// bar, and Save and exit, Cancel, Delete and Exit. The recording reaches the object's file only
// through the device's "Save", which replaces the file in one step; Cancel leaves it as it was.
class RecorderWindowController : public QObject {
    Q_OBJECT
public:
    RecorderWindowController(const coursedata::PageObject& object, contracts::RecorderPageAudio pageAudio,
                             RecorderWindowServices services, QObject* parent = nullptr);

    // `Form_Load`: the chosen icon from `PicID`, the recording opened and both sliders' range;
    // a refused `Text` is said and no file is opened. `RecordFormActive` from here on.
    void load();
    // `Form_Activate`: the window's voice words and what they do on it, when voice commands are
    // available and on.
    void activate(contracts::VoiceCommandBinding voiceBinding = {});
    // `Form_Unload`: `RecordFormActive` False. The device stays as it is: the page window
    // stops it after the dialog.
    void unload() { active_ = false; }

    bool active() const { return active_; }  // `RecordFormActive`
    bool closed() const { return closed_; }
    // `CurrentObject` as the window leaves it.
    const coursedata::PageObject& currentObject() const { return object_; }
    // The object's recording; empty when its `Text` was refused.
    const QString& recordingPath() const { return recordingPath_; }
    int chosenIcon() const { return chosenIcon_; }
    // The audio button shown pressed (-1 none).
    int pressedAudioButton() const { return pressedAudioButton_; }

    // `ButtonMyIcon_Click`.
    void buttonMyIconClick(int index);
    // `AudioButtons_MouseDown`: the button pressed on an audio button.
    void audioButtonsMouseDown(Qt::MouseButton button) { lastMouseButton_ = button; }
    // `AudioButtons_Click`: acts only after a left press on an audio button.
    void audioButtonsClick(int index);
    // The page window stopping its audio while the window is open: Stop, whatever was pressed.
    void pageStop();
    // `MyButtons_Click`.
    void myButtonsClick(int index);

    // The slider `HScroll1`: its range and position in whole seconds, and the time label.
    int sliderMax() const { return sliderMax_; }
    int sliderValue() const { return sliderValue_; }
    bool sliderEnabled() const { return sliderEnabled_; }
    const QString& timeLabel() const { return timeLabel_; }
    // What the page audio sets while the window is open.
    void setSliderValue(int seconds, bool enabled);
    void setSliderMax(int seconds);
    void setTimeLabel(const QString& text);
    // The learner dragging the slider to `seconds`: the device follows, paused while the
    // pointer is down, and plays on from there when it is let go.
    void sliderMouseDown(int seconds);
    void sliderMouseMove(int seconds);
    void sliderMouseUp();

signals:
    void changed();
    void closeRequested();

private:
    void runAudioButton(int index);
    void startRecordingFromTemplateWhenMissing();
    void setBothSliderRanges();
    void rewind();
    void seekTo(int seconds);
    void close();

    coursedata::PageObject object_;
    contracts::RecorderPageAudio pageAudio_;
    RecorderWindowServices services_;
    QString recordingPath_;
    int chosenIcon_ = -1;
    Qt::MouseButton lastMouseButton_ = Qt::NoButton;
    int pressedAudioButton_ = -1;
    int sliderMax_ = 0;
    int sliderValue_ = 0;
    bool sliderEnabled_ = false;
    bool dragging_ = false;
    QString timeLabel_ = QStringLiteral("00:00:00:00");
    bool active_ = false;
    bool closed_ = false;
};

}  // namespace speech

/*
 * Runs the recorder window on its own copy of the Record object. load() turns the object's text
 * into a path and opens that file on the page audio's device; the button and slider handlers then
 * drive the same device. An empty recordingPath_ means the name was refused, and playing,
 * recording, saving, dragging and removing the file all depend on it. Clicks and the page's stop
 * meet in runAudioButton(), which reads the device's mode back to choose the button shown pressed.
 * Edits to the object stay in object_ until the caller fetches it through currentObject().
 */
#include "speech/recording/recorderwindowcontroller.h"

#include <QFile>
#include <QFileInfo>

#include "contracts/voicecommandhub.h"
#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "platform/files/winpath.h"
#include "platform/media/waveaudio.h"
#include "speech/audio/recordingtemplate.h"
#include "speech/logging.h"

namespace speech {

namespace {

// The voice-command hub's id of the recorder window's words.
constexpr int RecorderWindowFormId = 16;

// Goes by Unicode category, so a tab, a line break and U+0080 to U+009F count as well as the other
// codes below 32.
bool holdsControlCharacter(const QString& text) {
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

}  // namespace

int recorderIconForPicId(const QString& picID) {
    const QString wanted = coursedata::trimmedFieldText(picID).toUpper();
    // Both sides are upper-cased, so the mixed-case "MIc3_" still matches: "mic3_up" becomes
    // "MIC3_UP" and gives index 2.
    for (int index = 0; index < RecorderIconCount; ++index) {
        if (QString::fromLatin1(RecorderIcons[index]).toUpper() + QStringLiteral("UP") == wanted)
            return index;
    }
    return -1;
}

int audioButtonForMode(int mode) {
    switch (mode) {
        case platform::mci::ModeNotOpen:
        case platform::mci::ModeStopped: return AudioStop;
        case platform::mci::ModePlaying: return AudioPlay;
        case platform::mci::ModeRecording: return AudioRecord;
        case platform::mci::ModePaused: return AudioPause;
        default: return -1;
    }
}

QString recordObjectFileName(const QString& text) {
    // The suffix goes on before the check, so the whole file name is judged: "lesson" as
    // "lesson.wav", an empty text as ".wav".
    const QString name = coursedata::trimmedFieldText(text) + QStringLiteral(".wav");
    if (!platform::isPlainFileName(name) || holdsControlCharacter(name))
        return {};
    return name;
}

RecorderWindowController::RecorderWindowController(const coursedata::PageObject& object,
                                                   contracts::RecorderPageAudio pageAudio,
                                                   RecorderWindowServices services, QObject* parent)
    : QObject(parent), object_(object), pageAudio_(std::move(pageAudio)), services_(services) {
}

void RecorderWindowController::load() {
    chosenIcon_ = recorderIconForPicId(object_.picID);
    platform::WaveAudio& device = pageAudio_.waveDevice;
    // Closed before the name is known to be good, so a refused name leaves no earlier file open on
    // the device.
    device.close();
    const QString name = recordObjectFileName(object_.text);
    if (name.isEmpty()) {
        qCWarning(lcSpeech) << "refused a recording name that would lead out of the learner's folder:"
                            << coursedata::trimmedFieldText(object_.text);
        core::MessageFormRequest message;
        message.text = QStringLiteral(
                           "The recording \"%1\" is not a file of the learner's folder: it is not "
                           "played, recorded or deleted.")
                           .arg(coursedata::trimmedFieldText(object_.text));
        services_.messages.showMessageForm(message);
    } else {
        // The one place that sets recordingPath_. When it is skipped the path stays empty, and the
        // play, record and save branches do nothing.
        recordingPath_ = services_.paths.filePath(name, {.mode = core::PathManager::LearnerSounds});
        device.setFileName(recordingPath_);
        device.open();
    }
    // Asked for only after the open, because the range comes from the length the device reports
    // for its file.
    setBothSliderRanges();
    // Set last: until then RecorderWindows::openController() gives null, so the page's slider,
    // label and stop calls do not reach a window that is still loading, even while the message
    // above is shown.
    active_ = true;
    emit changed();
}

void RecorderWindowController::activate(contracts::VoiceCommandBinding voiceBinding) {
    const core::ModeSwitches& modes = core::appState().modes;
    if (!modes.voiceCommandAvailable || !modes.voiceCommandOn)
        return;
    // The binding goes in before the words, so that a word heard straight away already has
    // something to act on.
    services_.voiceCommands.bindVoiceCommands(RecorderWindowFormId, std::move(voiceBinding));
    services_.voiceCommands.setVoiceCommand(
        QStringLiteral("Ok/Cancel/Delete/Play/Pause/Stop/Record/Backward/Blue/Green/Red/Yellow/"
                       "Exit Window/Close window/Close/Exit/"),
        RecorderWindowFormId, true);
}

// Both bars: `Min` 0, `Max` the sound's whole seconds; the window's slider works only over a
// sound of at least a second.
void RecorderWindowController::setBothSliderRanges() {
    // Integer division drops the part second: 2900 ms gives 2, and 900 ms gives 0, for which
    // setSliderMax() disables the window's slider.
    const int max = static_cast<int>(pageAudio_.waveDevice.length() / 1000);
    if (pageAudio_.setSliderRange)
        pageAudio_.setSliderRange(max);
    setSliderMax(max);
}

void RecorderWindowController::buttonMyIconClick(int index) {
    // Keeps chosenIcon_ to -1 or a valid index, which lets "Save and exit" use it on the icon
    // table with no check but the one for -1.
    if (index < 0 || index >= RecorderIconCount)
        return;
    chosenIcon_ = index;
    emit changed();
}

void RecorderWindowController::audioButtonsClick(int index) {
    const bool left = lastMouseButton_ == Qt::LeftButton;
    // The press is used up by its click: a second click without a new left press, such as one from
    // the keyboard, does nothing.
    lastMouseButton_ = Qt::NoButton;
    if (left)
        runAudioButton(index);
}

void RecorderWindowController::pageStop() {
    // Forgets a press still waiting for its click, so that it cannot let a later click through
    // after the page's stop.
    lastMouseButton_ = Qt::NoButton;
    runAudioButton(AudioStop);
}

void RecorderWindowController::runAudioButton(int index) {
    platform::WaveAudio& device = pageAudio_.waveDevice;
    // An object whose name was refused has no file on the device: nothing to play or record.
    if (!recordingPath_.isEmpty()) {
        switch (index) {
            case AudioPlay:
                // The range is refreshed first, since a recording made in this window may have
                // changed the length.
                setBothSliderRanges();
                device.play();
                break;
            case AudioPause: device.pause(); break;
            case AudioStop:
                // Stop comes before the length is read, so the range covers what was just
                // recorded; the rewind then puts both bars at 0 within the new range.
                device.stop();
                setBothSliderRanges();
                rewind();
                break;
            case AudioRecord:
                // The file is let go before the template may be copied to its path, and opened
                // again afterwards so that the device records into the file now there.
                device.close();
                startRecordingFromTemplateWhenMissing();
                device.open();
                device.record();
                break;
            case AudioRewind: rewind(); break;
            default: break;
        }
    }
    // Taken from the device and not from `index`: a play that did not start is not shown as Play,
    // and Rewind, which has no mode of its own, shows whatever the device is doing.
    pressedAudioButton_ = audioButtonForMode(device.mode());
    emit changed();
}

// A Record object of the course meets a learner who has not recorded into it yet: the
// recording starts as a new object's does, a copy of the Record tool's template, so that the
// device has a file to record into and Save has one to write.
void RecorderWindowController::startRecordingFromTemplateWhenMissing() {
    // A path that cannot be resolved counts as missing, as does one with no file. An existing
    // recording is left alone, so the template never overwrites an earlier take here.
    const QString native = platform::resolvePath(recordingPath_);
    if (!native.isEmpty() && QFileInfo::exists(native))
        return;
    prepareRecordingTarget(
        recordingTemplatePath(services_.paths, QString::fromLatin1(RecordObjectRecordingTemplate)),
        recordingPath_);
}

// "Prev", both bars at 0.
void RecorderWindowController::rewind() {
    pageAudio_.waveDevice.prev();
    if (pageAudio_.setSliderValue)
        pageAudio_.setSliderValue(0);
    // No signal from here: runAudioButton() is the only caller and emits changed() once its action
    // is done.
    sliderValue_ = 0;
}

void RecorderWindowController::myButtonsClick(int index) {
    switch (index) {
        // The sound is written first, then the icon names. With no icon chosen (-1) the first one
        // is used, giving "MIC1_Up", "MIC1_Down" and "MIC1_Move"; recorderIconForPicId() finds
        // index 0 again from "MIC1_Up" at the next load.
        case SaveAndExit: {
            if (!recordingPath_.isEmpty())
                pageAudio_.waveDevice.save();
            const QString icon =
                QString::fromLatin1(RecorderIcons[chosenIcon_ < 0 ? 0 : chosenIcon_]).trimmed();
            object_.picID = icon + QStringLiteral("Up");
            object_.picDown = icon + QStringLiteral("Down");
            object_.picMove = icon + QStringLiteral("Move");
            object_.picmask = QString::fromLatin1(RecorderIconMask);
            close();
            break;
        }
        // Nothing needs undoing: a clicked icon lives only in chosenIcon_ until Save, so object_
        // is still as it was handed in.
        case Cancel:
        case CancelByVoice:
        case Exit: close(); break;
        case Delete:
            object_.lock = true;
            // Closed before the removal, because Windows does not normally let a file be deleted
            // while it is held open.
            pageAudio_.waveDevice.close();
            if (!recordingPath_.isEmpty()) {
                const QString native = platform::resolvePath(recordingPath_);
                // A recording that was never made is no failure; only a removal that was tried and
                // failed is logged.
                if (!native.isEmpty() && QFile::exists(native) && !QFile::remove(native))
                    qCWarning(lcSpeech) << "cannot delete the recording" << native;
            }
            close();
            break;
        default: break;
    }
}

void RecorderWindowController::close() {
    // closeRequested() goes out once, even when a spoken word and a click both ask for the close.
    if (closed_)
        return;
    closed_ = true;
    emit closeRequested();
}

// The page's position coming in. It is not sent back through pageAudio_.setSliderValue, which
// would bounce the same value between the two bars.
void RecorderWindowController::setSliderValue(int seconds, bool enabled) {
    sliderValue_ = seconds;
    sliderEnabled_ = enabled;
    emit changed();
}

// The slider's Change: it works whenever it has a range.
void RecorderWindowController::setSliderMax(int seconds) {
    sliderMax_ = seconds;
    // Pulls the position into the new range: 8 with a new maximum of 5 becomes 5. The inner qMax
    // keeps the upper bound from falling below the lower one, which qBound requires.
    sliderValue_ = qBound(0, sliderValue_, qMax(0, seconds));
    sliderEnabled_ = seconds > 0;
    emit changed();
}

void RecorderWindowController::setTimeLabel(const QString& text) {
    timeLabel_ = text;
    emit changed();
}

void RecorderWindowController::seekTo(int seconds) {
    platform::WaveAudio& device = pageAudio_.waveDevice;
    sliderValue_ = seconds;
    // Widened before multiplying, so the milliseconds are worked out in 64 bits: 3 becomes 3000.
    // setTo() names the target and seek() goes there, so their order matters.
    device.setTo(static_cast<qint64>(seconds) * 1000);
    device.seek();
    if (pageAudio_.setSliderValue)
        pageAudio_.setSliderValue(seconds);
}

void RecorderWindowController::sliderMouseDown(int seconds) {
    // With dragging_ left false, the moves and the release that follow are ignored too.
    if (recordingPath_.isEmpty())
        return;
    dragging_ = true;
    pageAudio_.waveDevice.pause();
    seekTo(seconds);
}

void RecorderWindowController::sliderMouseMove(int seconds) {
    if (dragging_)
        seekTo(seconds);
}

void RecorderWindowController::sliderMouseUp() {
    // A release without an accepted press must not start the device playing.
    if (!dragging_)
        return;
    dragging_ = false;
    pageAudio_.waveDevice.play();
}

}  // namespace speech

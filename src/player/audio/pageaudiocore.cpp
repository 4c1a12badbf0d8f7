/*
 * Carries out the audio buttons' commands on the serving device and keeps the bar, the line marks,
 * the role-play state and the progress record in step with them. A button press is first turned
 * into an action from the button, the player's state and the last mouse button, and then carried
 * out step by step. Sounds are resolved to a playable path here, from the course folder in design
 * mode and from the archive otherwise. Progress is recorded outside design mode only.
 */
#include "player/audio/pageaudiocore.h"

#include <QCoreApplication>

#include "contracts/recorder.h"
#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/progress/progressfile.h"
#include "coursedata/progress/progressrecorder.h"
#include "platform/media/clipplayer.h"
#include "player/audio/dialoguelines.h"
#include "player/audio/scriptlineview.h"
#include "player/pagecontext.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"

namespace player {

// The recorder is built from the progress file, so progressFile_ has to be declared before
// progress_ in the class: members are initialised in declaration order, not in the order of this
// list.
PageAudioCore::PageAudioCore(PageAudioParts parts, PageSoundDevices sounds, QObject* parent)
    : QObject(parent),
      parts_(parts),
      sounds_(std::move(sounds)),
      progressFile_(std::make_unique<coursedata::ProgressFile>(parts.paths, parts.modes)),
      progress_(std::make_unique<coursedata::ProgressRecorder>(*progressFile_, parts.progressPlace)) {
}

PageAudioCore::~PageAudioCore() = default;

contracts::Recorder* PageAudioCore::activeRecorderWindow() const {
    return parts_.recorder.recordFormActive() ? &parts_.recorder : nullptr;
}

AudioPlayerState PageAudioCore::playerState() {
    return sound().state();
}

// The action is worked out before anything changes, because the commands below alter the player
// state it depends on.
void PageAudioCore::buttonAudioClick(int index) {
    const AudioButtonAction action = audioButtonAction(index, playerState(), parts_.context.lastMouseButton);
    if (!action.acts)
        return;
    // No button has the index -1, so all three are released before the device gets its command.
    pressOnly(-1);
    PageSound& page = sound();
    if (action.hideBar)
        hideBar();
    int pressedButton = action.pressedButton;
    switch (action.command) {
        case AudioCommand::Play:
            // A play that did not start (no sound output, a file that cannot play) leaves the
            // bar showing the sound stopped, not playing.
            if (!page.play())
                pressedButton = 2;
            break;
        case AudioCommand::Pause: page.pause(); break;
        case AudioCommand::StopAndRewind:
            page.stop();
            page.seek(0);
            break;
        case AudioCommand::None: break;
    }
    if (action.rewindSliders)
        rewindSliders();
    pressOnly(pressedButton);
    // disableRolePlay clears rolePlayRunning, so a second press does not announce the end again.
    // It leaves the stop request alone, which is why the request is set separately.
    if (action.endRolePlay && state_.rolePlayRunning) {
        disableRolePlay();
        // The walk sees the request at its next step, and the line it is playing ends now.
        state_.rolePlayStopRequest = true;
        parts_.clips.stop();
        emit rolePlayEnded();
    }
    // Uses up the press, so the next click needs a new one. A click that did not act has returned
    // earlier and leaves the value as it was.
    parts_.context.lastMouseButton = Qt::NoButton;
}

// Presses a button from code: the left button is set first because buttonAudioClick takes it into
// account when deciding whether to act.
void PageAudioCore::pressAudioButton(int index) {
    parts_.context.lastMouseButton = Qt::LeftButton;
    buttonAudioClick(index);
}

void PageAudioCore::pressOnly(int pressedButton) {
    for (int i = 0; i <= 2; ++i) {
        if (skins::Button* button = parts_.bar.buttons->at(i))
            button->setValue(i == pressedButton ? 1 : 0);
    }
}

void PageAudioCore::rewindSliders() {
    parts_.bar.slider->setValue(0);
    if (contracts::Recorder* recorder = activeRecorderWindow()) {
        recorder->setSliderValue(0, true);
        recorder->audioButtonsClick(2);
    }
}

void PageAudioCore::closeSoundControl() {
    sound().close();
}

// Without withFastButtons the fast buttons keep their present visibility, also when the rest of
// the bar is hidden.
void PageAudioCore::setBarShown(bool shown, bool withFastButtons) {
    const AudioBarControls& bar = parts_.bar;
    bar.slider->setEnabled(shown);
    bar.slider->setVisible(shown);
    for (int i = 0; i <= 2; ++i) {
        if (skins::Button* button = bar.buttons->at(i))
            button->setVisible(shown);
    }
    for (int i = 0; withFastButtons && i <= 1; ++i) {
        if (skins::Button* button = bar.fastButtons->at(i))
            button->setVisible(shown);
    }
}

void PageAudioCore::setSliderRange(int maxSeconds) {
    skins::NewHScrollBar* slider = parts_.bar.slider;
    slider->setMin(0);
    slider->setMax(maxSeconds);
    slider->init();
}

void PageAudioCore::fillAudioRect(int index, qint32 backColor) {
    parts_.lines.lightLine(index, backColor);
}

// Both times must match exactly, and every line with that range is lit, not just the first.
void PageAudioCore::fillAudioRectRolePlay(qint32 from, qint32 to, qint32 backColor) {
    if (!timedLines())
        return;
    const coursedata::PageObjectList& objects = parts_.context.document.objects();
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        if (isDialogueLine(objects[i]) && coursedata::scriptLineStartMs(objects[i]) == from &&
            coursedata::scriptLineEndMs(objects[i]) == to)
            fillAudioRect(i, backColor);
    }
}

// The order matters: old marks are wiped or erased first, the new lines are lit next, and
// scrolling comes last.
void PageAudioCore::applyHighlight(const HighlightStep& step, bool scrollIntoView) {
    ScriptLineView& lines = parts_.lines;
    if (step.repaintSurface)
        lines.clearLitLines();
    if (!step.erase.empty())
        lines.eraseLines(step.erase);
    // The lines lit now are the display's before any scroll: a scroll repaints the surface, which
    // wipes the marks of lines lit before and paints these again where the page now stands.
    lines.lightLines(step.lit);
    const coursedata::PageObjectList& objects = parts_.context.document.objects();
    for (const int index : step.lit) {
        if (scrollIntoView && index >= 0 && index < static_cast<int>(objects.size())) {
            const int view = lines.viewHeight();
            const coursedata::PageObject& line = objects[index];
            // With a view of 400, a scroll position of 100 and a line bottom of 560, the bottom
            // lies at 460, outside the view. The new value is 560 - 400 = 160 plus the height of
            // the horizontal bar, which keeps the line clear of that bar.
            if (line.bottom - lines.scrollPosition().y() > view)
                lines.setVScrollValue(line.bottom - view + lines.hScrollBarHeight());
            // The position is read again after the scroll above, so for a line taller than the
            // view the top takes precedence.
            if (line.top < lines.scrollPosition().y())
                lines.setVScrollValue(line.top);
        }
    }
}

void PageAudioCore::showBackBuffer() {
    parts_.lines.clearLitLines();
}

bool PageAudioCore::timedLines() const {
    return parts_.edition.courseVersion == 2;
}

bool PageAudioCore::designMode() const {
    return parts_.modes.designMode;
}

void PageAudioCore::disableRolePlay() {
    state_.roleNumber = 0;
    state_.rolePlayRunning = false;
    state_.currentSoundFile.clear();
    state_.roleCount = 0;
}

// Clears the request as well, which disableRolePlay does not; left set, it would end the next role
// play at its first step.
void PageAudioCore::stopRolePlay() {
    disableRolePlay();
    showBackBuffer();
    state_.rolePlayStopRequest = false;
}

// Has three outcomes: a path, an empty path when the archive gave no file and reported no write
// failure, and nothing when the copy could not be written and the learner has been told. Callers
// must tell the last two apart to avoid a second message.
std::optional<QString> PageAudioCore::pageSoundPath(const QString& soundFile, const QString& tempName) {
    if (designMode())
        return parts_.paths.filePath(coursedata::trimmedFieldText(soundFile),
                                     {.courseData = true, .mode = core::PathManager::BookSounds});
    const core::ProgramPaths& program = parts_.programPaths;
    QString writeFailure;
    QString path = coursedata::extractArchiveEntry(parts_.paths, withoutExtension(soundFile),
                                                   program.tempFolder + tempName, program.archiveIndexName,
                                                   program.archiveDataName, true, &writeFailure);
    if (!path.isEmpty() || writeFailure.isEmpty())
        return path;
    core::showFailure(
        parts_.messages,
        QStringLiteral("The sound \"%1\" cannot be played because no copy of it can be written in "
                       "the program's temporary folder: %2.")
            .arg(coursedata::trimmedFieldText(soundFile), writeFailure));
    return std::nullopt;
}

void PageAudioCore::markSoundPlayed(const QString& soundName) {
    if (!designMode())
        tellProgressOutcome(progress_->markSoundPlayed(soundName, 0));
}

void PageAudioCore::addListenedTime(const QString& soundName, qint32 milliseconds) {
    if (!designMode())
        tellProgressOutcome(progress_->addListenedTime(soundName, milliseconds));
}

// The same save failure is told once in a row: if two calls fail with the same text, the second
// adds no failure message. A success stores its own failure text in place of the old one, so the
// same trouble is told again if it returns later.
void PageAudioCore::tellProgressOutcome(const coursedata::Outcome& outcome) {
    core::showPlainMessages(parts_.messages, outcome.messages);
    if (outcome.failure != toldNotSaved_)
        core::showSaveFailure(parts_.messages, outcome.failure);
    if (outcome.ok || !outcome.failure.isEmpty())
        toldNotSaved_ = outcome.failure;
}

// Handlers of waiting events run inside this call, so a button press or a stop request may have
// changed the state by the time it returns; callers should read the state anew afterwards.
void PageAudioCore::doEvents() {
    QCoreApplication::processEvents();
}

}  // namespace player

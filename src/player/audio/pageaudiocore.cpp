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
#include "player/audio/audiorect.h"
#include "player/audio/dialoguelines.h"
#include "player/display/outlineshape.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"

namespace player {

namespace {

bool designMode() {
    return core::appState().modes.designMode;
}

}  // namespace

PageAudioCore::PageAudioCore(PageAudioParts parts, PageSounds sounds, QObject* parent)
    : QObject(parent),
      parts_(parts),
      sounds_(std::move(sounds)),
      progressFile_(std::make_unique<coursedata::ProgressFile>(parts.paths)),
      progress_(std::make_unique<coursedata::ProgressRecorder>(*progressFile_)) {
}

PageAudioCore::~PageAudioCore() = default;

contracts::Recorder* PageAudioCore::activeRecorderWindow() const {
    return parts_.recorder.recordFormActive() ? &parts_.recorder : nullptr;
}

AudioPlayerState PageAudioCore::playerState() {
    return sound().state();
}

void PageAudioCore::buttonAudioClick(int index) {
    const AudioButtonAction action = audioButtonAction(index, playerState(), parts_.context.lastMouseButton);
    if (!action.acts)
        return;
    pressOnly(-1);
    PageSound& page = sound();
    if (action.hideBar)
        hideBar();
    switch (action.command) {
        case AudioCommand::Play: page.play(); break;
        case AudioCommand::Pause: page.pause(); break;
        case AudioCommand::StopAndRewind:
            page.stop();
            page.seek(0);
            break;
        case AudioCommand::None: break;
    }
    if (action.rewindSliders)
        rewindSliders();
    pressOnly(action.pressedButton);
    if (action.endRolePlay && state_.rolePlayRunning) {
        disableRolePlay();
        // The walk sees the request at its next step, and the line it is playing ends now.
        state_.rolePlayStopRequest = true;
        parts_.clips.stop();
        emit rolePlayEnded();
    }
    parts_.context.lastMouseButton = -1;
}

void PageAudioCore::pressAudioButton(int index) {
    parts_.context.lastMouseButton = 1;
    buttonAudioClick(index);
}

void PageAudioCore::pressOnly(int pressedButton) {
    for (int i = 0; i <= 2; ++i) {
        if (skins::Button* button = parts_.controls.buttonAudio.at(i))
            button->setValue(i == pressedButton ? 1 : 0);
    }
}

void PageAudioCore::rewindSliders() {
    parts_.controls.hScrollAudio->setValue(0);
    if (contracts::Recorder* recorder = activeRecorderWindow()) {
        recorder->setSliderValue(0, true);
        recorder->audioButtonsClick(2);
    }
}

void PageAudioCore::closeSoundControl() {
    sound().close();
}

void PageAudioCore::setBarShown(bool shown, bool withFastButtons) {
    PageWindowControls& c = parts_.controls;
    c.hScrollAudio->setEnabled(shown);
    c.hScrollAudio->setVisible(shown);
    for (int i = 0; i <= 2; ++i) {
        if (skins::Button* button = c.buttonAudio.at(i))
            button->setVisible(shown);
    }
    for (int i = 0; withFastButtons && i <= 1; ++i) {
        if (skins::Button* button = c.buttonAudioF.at(i))
            button->setVisible(shown);
    }
}

void PageAudioCore::setSliderRange(int maxSeconds) {
    skins::NewHScrollBar* slider = parts_.controls.hScrollAudio;
    slider->setMin(0);
    slider->setMax(maxSeconds);
    slider->init();
}

void PageAudioCore::fillAudioRect(int index, qint32 backColor) {
    const coursedata::PageObjectList& objects = parts_.context.document.objects();
    if (index < 0 || index >= static_cast<int>(objects.size()))
        return;
    PageSurface* surface = parts_.controls.pictureMain;
    const AudioRectContext context =
        audioRectContextFromAppState(QPoint(parts_.display.hScrollValue(), parts_.display.vScrollValue()));
    if (!player::fillAudioRect(surface->image(), objects[index], backColor, context))
        return;
    surface->update();
    // The outline goes round the box marked last, and with the marks (PageDisplay).
    OutlineShape* outline = parts_.controls.shape1;
    outline->setGeometry(audioRectOutline(objects[index], context.scroll));
    outline->show();
}

void PageAudioCore::fillAudioRectRolePlay(qint32 from, qint32 to, qint32 backColor) {
    if (core::appState().edition.courseVersion != 2)
        return;
    const coursedata::PageObjectList& objects = parts_.context.document.objects();
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        if (isDialogueLine(objects[i]) && coursedata::scriptLineStartMs(objects[i]) == from &&
            coursedata::scriptLineEndMs(objects[i]) == to)
            fillAudioRect(i, backColor);
    }
}

void PageAudioCore::applyHighlight(const HighlightStep& step, bool scrollIntoView) {
    if (step.repaintSurface)
        showBackBuffer();
    if (!step.erase.empty())
        parts_.display.showBackBufferParts(step.erase);
    const coursedata::PageObjectList& objects = parts_.context.document.objects();
    for (const int index : step.lit) {
        if (scrollIntoView && index >= 0 && index < static_cast<int>(objects.size())) {
            // A scroll repaints the surface; the marks follow it.
            skins::NewVScrollBar* v = parts_.controls.vScroll1;
            const int view = parts_.controls.pictureMain->height();
            const coursedata::PageObject& line = objects[index];
            if (line.bottom - v->value() > view)
                v->setValue(line.bottom - view + parts_.controls.hScroll1->height());
            if (line.top < v->value())
                v->setValue(line.top);
        }
    }
    for (const int index : step.lit)
        fillAudioRect(index, 0);
}

void PageAudioCore::showBackBuffer() {
    parts_.display.showBackBuffer();
}

void PageAudioCore::disableRolePlay() {
    state_.roleNumber = 0;
    state_.rolePlayRunning = false;
    state_.currentSoundFile.clear();
    state_.roleCount = 0;
}

void PageAudioCore::stopRolePlay() {
    disableRolePlay();
    showBackBuffer();
    state_.rolePlayStopRequest = false;
}

QString PageAudioCore::pageSoundPath(const QString& soundFile, const QString& tempName) const {
    const core::AppState& s = core::appState();
    if (s.modes.designMode)
        return parts_.paths.filePath(coursedata::trimmedFieldText(soundFile),
                                     {.courseData = true, .mode = core::PathManager::BookSounds});
    return coursedata::extractArchiveEntry(parts_.paths, withoutExtension(soundFile),
                                           s.paths.tempFolder + tempName, s.paths.archiveIndexName,
                                           s.paths.archiveDataName, true);
}

void PageAudioCore::markSoundPlayed(const QString& soundName) {
    if (!designMode())
        tellProgressOutcome(progress_->markSoundPlayed(soundName, 0));
}

void PageAudioCore::addListenedTime(const QString& soundName, qint32 milliseconds) {
    if (!designMode())
        tellProgressOutcome(progress_->addListenedTime(soundName, milliseconds));
}

void PageAudioCore::tellProgressOutcome(const coursedata::Outcome& outcome) {
    core::showPlainMessages(parts_.messages, outcome.messages);
    if (outcome.failure != toldNotSaved_)
        core::showSaveFailure(parts_.messages, outcome.failure);
    if (outcome.ok || !outcome.failure.isEmpty())
        toldNotSaved_ = outcome.failure;
}

void PageAudioCore::doEvents() {
    QCoreApplication::processEvents();
}

}  // namespace player

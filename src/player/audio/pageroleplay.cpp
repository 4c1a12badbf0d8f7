#include "player/audio/pageroleplay.h"

#include "contracts/roleplaystarter.h"
#include "contracts/sentencewindow.h"
#include "core/settings/settingsstores.h"
#include "coursedata/archives/archiveformat.h"
#include "coursedata/progress/rolelinerecording.h"
#include "platform/media/clipplayer.h"
#include "player/audio/audiorect.h"
#include "player/audio/dialoguelines.h"
#include "player/audio/pageaudiocore.h"
#include "player/audio/scriptlineview.h"
#include "player/pagecontext.h"

namespace player {

namespace {

// The dialogue's sound for a role play has a temp file of its own: the page audio may hold
// "Temp134~2.wav" open.
const QString RolePlaySoundTemp = QString::fromLatin1(coursedata::RolePlayWalkTempName);

}  // namespace

PageRolePlay::PageRolePlay(PageAudioCore& core, platform::ClipPlayer& clips,
                           contracts::SentenceWindow& sentence, contracts::RolePlayStarter& startWindow,
                           QObject* parent)
    : QObject(parent), core_(core), clips_(clips), sentence_(sentence), startWindow_(startWindow) {
}

int PageRolePlay::getMaxRolePlay(const QString& waveFileName) const {
    return player::getMaxRolePlay(core_.parts().context.document.objects(), waveFileName);
}

QString PageRolePlay::rolePlayWordCommands(const QString& waveFileName) const {
    return player::rolePlayWordCommands(core_.parts().context.document.objects(), waveFileName);
}

qint32 PageRolePlay::getNextRoleStartTime(int roleNumber, const QString& waveFileName) const {
    return player::getNextRoleStartTime(core_.parts().context.document.objects(), roleNumber, waveFileName);
}

std::optional<int> PageRolePlay::getCurrentAudioProperties(const QString& mainWaveFileName, int currentRole,
                                                           RoleLineProperties& line) {
    const coursedata::PageObjectList& objects = core_.parts().context.document.objects();
    const std::optional<int> index = findRoleLine(objects, mainWaveFileName, currentRole);
    if (!index)
        return std::nullopt;
    const coursedata::PageObject& object = objects[*index];
    const std::optional<QString> sound = core_.pageSoundPath(object.picID, RolePlaySoundTemp);
    // The learner was told the line cannot be played: the walk ends rather than tell it of
    // every line.
    if (!sound)
        core_.state().rolePlayStopRequest = true;
    line.audioFileName = sound.value_or(QString());
    line.audioFrom = coursedata::scriptLineStartMs(object);
    line.audioTo = coursedata::scriptLineEndMs(object);
    line.speakerId = object.color;
    line.currentY = object.top;
    line.currentHeight = object.bottom - object.top;
    if (const std::optional<QString> english = englishPart(object.text))
        line.englishText = *english;
    return index;
}

void PageRolePlay::beginRolePlay(const QString& soundFile, int selectedRole, int mode) {
    PageAudioState& s = core_.state();
    s.currentSoundFile = coursedata::trimmedFieldText(soundFile);
    s.roleCount = getMaxRolePlay(s.currentSoundFile);
    s.selectedRole = selectedRole;
    s.rolePlayMode = mode;
    s.rolePlayRunning = true;
    s.rolePlayStopRequest = false;
    if (selectedRole == -1)
        playNextMonoRoleNew(1, s.currentSoundFile);
    else
        playNextRoleNew(1, s.currentSoundFile);
}

void PageRolePlay::hideAudioBar() {
    core_.hideBar();
}

void PageRolePlay::clearRolePlayState() {
    core_.disableRolePlay();
    core_.state().selectedRole = -1;
}

void PageRolePlay::playNextRoleNew(int roleNumber, const QString& waveFileName) {
    walk(roleNumber, waveFileName, Walk::Characters);
}

void PageRolePlay::playNextMonoRoleNew(int roleNumber, const QString& waveFileName) {
    walk(roleNumber, waveFileName, Walk::SingleVoice);
}

// The walk always starts at line 1 (`RoleNumber` only decides whether there is one). A line
// whose start equals the line handled before is passed over, and so is a number without a
// line; after the learner's line in Play mode the next line always counts as new.
void PageRolePlay::walk(int roleNumber, const QString& waveFileName, Walk kind) {
    PageAudioState& s = core_.state();
    s.roleNumber = roleNumber;
    if (s.rolePlayStopRequest || s.roleCount < roleNumber) {
        core_.stopRolePlay();
        return;
    }
    startWindow_.closeStartWindow();
    const int count = s.roleCount;
    const bool singleVoice = kind == Walk::SingleVoice;
    qint32 rememberedStart = -1;  // no line handled yet: a first line at 0 ms is new
    QString previousRecording;
    for (int number = 1; number <= count; ++number) {
        if (singleVoice && s.rolePlayStopRequest) {
            core_.stopRolePlay();
            return;
        }
        RoleLineProperties line;
        if (!getCurrentAudioProperties(waveFileName, number, line) || line.audioFrom == rememberedStart)
            continue;
        rememberedStart = line.audioFrom;
        if (s.rolePlayStopRequest) {
            core_.stopRolePlay();
            return;
        }
        scrollToLine(line);
        const bool learnersLine = singleVoice || line.speakerId == s.selectedRole;
        if (learnersLine && s.rolePlayMode == RecordMode) {
            sayLine(number, line, waveFileName, !singleVoice);
        } else if (!learnersLine) {
            PageAudioCore::doEvents();
            core_.showBackBuffer();
            core_.fillAudioRectRolePlay(line.audioFrom, line.audioTo, OtherLineColour);
            emit lineStarted(number, OtherLineColour);
            clips_.playaFile(line.audioFileName, line.audioFrom, line.audioTo, true);
        } else if (s.rolePlayMode == PlayMode) {
            const QString recording =
                coursedata::roleLineRecordingPath(core_.parts().paths, s.currentSoundFile, line.audioFrom);
            rememberedStart = 0;
            if (recording != previousRecording) {
                previousRecording = recording;
                core_.showBackBuffer();
                core_.fillAudioRectRolePlay(line.audioFrom, line.audioTo, LearnerLineColour);
                emit lineStarted(number, LearnerLineColour);
                clips_.playaFile(recording, 0, 0, true);
            }
        }
        PageAudioCore::doEvents();
    }
    core_.showBackBuffer();
    startWindow_.showStartWindowAgain();
}

// A line whose bottom lies below the view scrolls up until its bottom is the view's bottom.
void PageRolePlay::scrollToLine(const RoleLineProperties& line) {
    ScriptLineView& lines = core_.parts().lines;
    const int view = lines.viewHeight();
    const int bottom = line.currentY + line.currentHeight;
    if (bottom > lines.scrollPosition().y() + view)
        lines.setVScrollValue(bottom - view);
}

// The learner's line in Record mode: marked red, the model line heard (unless switched off),
// then the sentence window, in which the learner says it and it is recorded.
void PageRolePlay::sayLine(int number, const RoleLineProperties& line, const QString& waveFileName,
                           bool eventsAfterModel) {
    PageAudioState& s = core_.state();
    core_.showBackBuffer();
    core_.fillAudioRectRolePlay(line.audioFrom, line.audioTo, LearnerLineColour);
    emit lineStarted(number, LearnerLineColour);
    if (!core_.parts().settings.getProgramFlag(QStringLiteral("PlayRolePlayAudio")))
        clips_.playaFile(line.audioFileName, line.audioFrom, line.audioTo, true);
    if (eventsAfterModel)
        PageAudioCore::doEvents();
    s.audioFrom = line.audioFrom;
    s.audioTo = line.audioTo;
    contracts::SentenceRequest request;
    request.srSentence = line.englishText;
    request.modelWaveFile = line.audioFileName;
    request.audioFrom = line.audioFrom;
    request.audioTo = line.audioTo;
    request.soundFile = s.currentSoundFile;
    request.srWordCommands = rolePlayWordCommands(waveFileName);
    request.recordingPath =
        coursedata::roleLineRecordingPath(core_.parts().paths, s.currentSoundFile, line.audioFrom);
    if (sentence_.showSentenceWindow(request))
        s.rolePlayStopRequest = true;
    PageAudioCore::doEvents();
}

}  // namespace player

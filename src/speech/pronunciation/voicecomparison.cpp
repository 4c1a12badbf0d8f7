/*
 * Lets a learner hear a word, record it and see the loudness curves of both. Loading fetches the
 * word's sound and draws its chart; the record command then starts and stops a take in turn, and a
 * stop, by command or by timer, saves the take and plays it back on the same device. recording_
 * and busy_ hold this state, and changed() is emitted after they or the chart change. The second
 * device plays the other sounds.
 */
#include "speech/pronunciation/voicecomparison.h"

#include <QTimer>

#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archiveformat.h"
#include "platform/files/filechanges.h"
#include "platform/files/winpath.h"
#include "platform/media/waveaudio.h"
#include "speech/audio/recordingtemplate.h"
#include "speech/logging.h"
#include "speech/pronunciation/pcmsound.h"

namespace speech {

namespace {

constexpr qsizetype SoundExtensionLength = 4;
// Where the word's sound is taken out of the archive.
const QString WordSoundTemp = QString::fromLatin1(coursedata::SoundTempName);
const QString MyVoiceName = QStringLiteral("MyVoice.wav");

bool designMode() {
    return core::appState().modes.designMode;
}

}  // namespace

// services_ is declared before both devices, so it is already filled when they are made through
// it; the parameter has been moved from by then.
VoiceComparison::VoiceComparison(VoiceComparisonServices services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      recorder_(services_.makeDevice()),
      player_(services_.makeDevice()),
      timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(RecordingLimitMs);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        // recordOrStop() toggles, so without this check a late timeout would start a recording.
        if (recording_)
            recordOrStop();
    });
    // `SaveAndPlay` goes on when the recording has played: the device says so.
    connect(recorder_.get(), &platform::WaveAudio::done, this, [this](int) {
        // busy_ is true only from saveAndPlay() to playedBack(), so a done signal at another time
        // changes nothing.
        if (busy_)
            playedBack();
    });
}

VoiceComparison::~VoiceComparison() {
    unload();
}

QString VoiceComparison::myVoiceFile() const {
    return core::appState().paths.tempFolder + MyVoiceName;
}

void VoiceComparison::load(const QString& currentSoundFile) {
    soundFile_ = currentSoundFile.trimmed();
    // "cat.wav" has 7 characters and leaves "cat"; a name of 4 or fewer leaves no word, and then
    // nothing is taken from the archive.
    word_ = soundFile_.size() > SoundExtensionLength ? soundFile_.chopped(SoundExtensionLength) : QString();
    wordSound_ = getWordSound();
    if (!designMode())
        playAsync(wordSound_);
    // The take of an earlier word lies under this same path, where playMyVoice() and compare()
    // would find it.
    platform::removeFileIfPresent(myVoiceFile());
    drawChart(false);
}

void VoiceComparison::unload() {
    if (unloaded_)
        return;
    // Never cleared again: recordOrStop() does nothing from here on, and the destructor's call
    // after an explicit unload returns at once.
    unloaded_ = true;
    timer_->stop();
    recorder_->close();  // a recording under way ends unsaved
    player_->close();
    recording_ = false;
    busy_ = false;
}

// The word's sound: for learners taken out of the word-sound archive (the word without its
// dashes and spaces), in design mode the book's own file.
QString VoiceComparison::getWordSound() {
    if (designMode())
        return services_.paths.filePath(soundFile_,
                                        {.courseData = true, .mode = core::PathManager::BookSounds});
    if (word_.isEmpty() || !services_.extractWordSound)
        return {};
    QString key = word_;
    // "ice-cream" and "ice cream" both look up "icecream".
    key.remove(u'-').remove(u' ');
    return services_.extractWordSound(key, core::appState().paths.tempFolder + WordSoundTemp);
}

void VoiceComparison::playAsync(const QString& file) {
    if (file.isEmpty())
        return;
    // One device serves all these sounds, so a new one replaces the last. An empty path has
    // returned earlier and leaves the device as it was.
    player_->close();
    player_->setFileName(file);
    if (!player_->open() || !player_->play())
        qCWarning(lcSpeech) << "the sound" << file << "does not play:" << player_->lastError();
}

void VoiceComparison::recordOrStop() {
    // A command during playback would otherwise close and reopen the recorder that is playing the
    // take.
    if (busy_ || unloaded_)
        return;
    if (recording_) {
        timer_->stop();
        saveAndPlay();
    } else {
        startRecording();
    }
}

void VoiceComparison::startRecording() {
    recorder_->close();
    recording_ = true;
    recorder_->setFileName(QString());
    const QString target = myVoiceFile();
    if (!prepareRecordingTarget(
            recordingTemplatePath(services_.paths, QLatin1String(WordComparisonRecordingTemplate)),
            platform::resolvePath(target)))
        qCWarning(lcSpeech) << "no recording template for the voice comparison";
    recorder_->setFileName(target);
    if (!recorder_->open() || !recorder_->record())
        qCWarning(lcSpeech) << "the voice comparison records nothing:" << recorder_->lastError();
    timer_->start();
    emit changed();
}

// `SaveAndPlay`: the buttons wait until the recording has played back.
void VoiceComparison::saveAndPlay() {
    busy_ = true;
    recording_ = false;
    emit changed();
    // The take must be saved before the close: closing alone drops it, which is what unload()
    // relies on.
    recorder_->save();
    recorder_->close();
    recorder_->setFileName(myVoiceFile());
    if (!recorder_->open()) {
        qCWarning(lcSpeech) << "the recording cannot be played back:" << recorder_->lastError();
        // With no playback there is no done signal to wait for; without this call busy_ would stay
        // true and block recordOrStop().
        playedBack();
        return;
    }
    recorder_->setNotify(true);
    if (!recorder_->play()) {
        qCWarning(lcSpeech) << "the recording cannot be played back:" << recorder_->lastError();
        playedBack();
    }
}

void VoiceComparison::playedBack() {
    recorder_->close();
    recorder_->setFileName(QString());
    busy_ = false;
    emit changed();
}

void VoiceComparison::playMyVoice() {
    playAsync(myVoiceFile());
}

void VoiceComparison::playMainVoice() {
    if (!designMode())
        wordSound_ = getWordSound();
    playAsync(wordSound_);
}

void VoiceComparison::compare() {
    wordSound_ = getWordSound();
    if (!designMode())
        playAsync(wordSound_);
    drawChart(true);
}

void VoiceComparison::drawChart(bool withRecording) {
    // The vector below points into these two locals, so they must outlive makeVoiceChart(). A null
    // entry keeps the place of a sound that is absent or unreadable: load() passes one entry,
    // compare() two, the word first.
    const std::optional<PcmSound> word = wordSound_.isEmpty() ? std::nullopt : readPcmSound(wordSound_);
    std::optional<PcmSound> mine;
    if (withRecording)
        mine = readPcmSound(myVoiceFile());
    std::vector<const PcmSound*> sounds{word ? &*word : nullptr};
    if (withRecording)
        sounds.push_back(mine ? &*mine : nullptr);
    chart_ = makeVoiceChart(sounds);
    emit changed();
}

}  // namespace speech

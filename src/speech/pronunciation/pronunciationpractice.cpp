/*
 * Runs one practice session without any widgets. load() prepares the recogniser, the ring of
 * attempts, the playback device and the model's envelope; after that the recogniser's signals and
 * the window's calls drive the rest. A recognised phrase is weighed against the model, scored and
 * stored, while a false one drops its recording. Model and attempts play through one shared
 * device, and the two line flags say which graph carries the marker. Changes of state are
 * announced with changed(), on which the window redraws. load() must run before any playback,
 * because it creates the device.
 */
#include "speech/pronunciation/pronunciationpractice.h"

#include <QFile>
#include <cmath>

#include "contracts/voicecommandhub.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "platform/files/filechanges.h"
#include "platform/files/winpath.h"
#include "platform/media/waveaudio.h"
#include "speech/logging.h"
#include "speech/sentence/sentencewindowcontroller.h"

namespace speech {

namespace {

// Each tick ends in changed() and so in a full redraw of the window; a smaller value makes the
// marker smoother at that cost.
constexpr int MarkerUpdateMs = 50;

// A path text that resolves to nothing counts as a missing file.
bool fileExists(const QString& pathText) {
    const QString path = platform::resolvePath(pathText);
    return !path.isEmpty() && QFile::exists(path);
}

}  // namespace

PronunciationPractice::PronunciationPractice(PronunciationServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
}

// A second call is harmless: unload() returns at once when the window has already run it.
PronunciationPractice::~PronunciationPractice() {
    unload();
}

void PronunciationPractice::load(const contracts::PronounceRequest& request, QSize graphSize) {
    request_ = request;
    graphSize_ = graphSize;
    persianSentence_ = services_.sr.edition.persianPracticeSentence;
    // A closing slash is dropped from the shown text, so "go home/" is shown as "go home"; the
    // recogniser below still gets the sentence with its slash.
    if (persianSentence_)
        sentence_ = request.pronounceSentence;
    else
        sentence_ = request.srSentence.endsWith(u'/') ? request.srSentence.chopped(1) : request.srSentence;

    // The setting reader may be unset, and calling it then would throw; an empty option is passed
    // on instead.
    const QString option = services_.sr.programSetting
                               ? services_.sr.programSetting(QStringLiteral("OptionRolePLay"))
                               : QString();
    const RolePlayLevel level = rolePlayLevel(option);
    sr_ = std::make_unique<SR>(services_.sr);
    // Connected ahead of init(), so that a signal raised from there on finds its handler.
    connect(sr_.get(), &SR::hypothesis, this, [this](const QString& phrase) { onHypothesis(phrase); });
    connect(sr_.get(), &SR::phraseRecognized, this, &PronunciationPractice::onRecognized);
    connect(sr_.get(), &SR::phraseFalseRecognized, this, &PronunciationPractice::onFalseRecognized);
    sr_->srSentence = request.srSentence;
    sr_->srWordCommands = level.wholeScript ? request.srWordCommands : QString();
    // A failure here does not end load(): the model can still be drawn and played without the
    // recogniser.
    listening_ = sr_->init();
    sr_->justRolePlay = level.justRolePlay;
    if (!listening_) {
        // Without this the learner would speak to a window that never answers.
        qCWarning(lcSpeech) << "the pronunciation window cannot listen:" << sr_->reason();
        sayWhy(QStringLiteral("The sentence cannot be heard: %1").arg(sr_->reason()));
    }

    const core::AppState& state = core::appState();
    // The ring may fail to open; ring_ is then empty, which is why its users test it first.
    ring_ = AttemptRing::open(learnerAttemptFolder(state.paths.tempFolder, state.currentUser),
                              request.soundFile, request.audioFrom);
    sr_->saveAudioFile = true;

    // play() and playbackDone() use the device without a null test and rely on this line having
    // run.
    device_ = services_.makeDevice();
    device_->setUpdateInterval(MarkerUpdateMs);
    connect(device_.get(), &platform::WaveAudio::statusUpdate, this, &PronunciationPractice::statusUpdate);
    connect(device_.get(), &platform::WaveAudio::done, this, &PronunciationPractice::playbackDone);

    // `MakeGraphWaveFile`: the model cut, its envelope and its values.
    modelFiles_ = makeModelCut(request.modelWaveFile, request.audioFrom, request.audioTo,
                               state.paths.tempFolder, request.soundFile);
    // Each step needs the one before: without the cut there is no sound, without the sound the
    // envelope stays empty, and the session goes on with a warning in the log.
    if (modelFiles_)
        modelSound_ = readPcmSound(modelFiles_->cutFile);
    if (modelSound_)
        modelEnvelope_ = envelopeOf(*modelSound_, graphSize_);
    if (modelEnvelope_.values.isEmpty())
        qCWarning(lcSpeech) << "no model to practise against from" << request.modelWaveFile;

    if (ring_) {
        // The stored attempts are read before the ring is asked for the name of the next
        // recording.
        ring_->load();
        sr_->recordedWaveFileName = ring_->nextRecordingName();
    }
    drawGraphs();
    // Needed even after drawGraphs(), which returns early when there is no stored attempt and then
    // leaves the gauges unset.
    gauges_ = gaugesOf(modelEnvelope_.values, attemptEnvelope_.values);
    emit changed();
}

void PronunciationPractice::activate() {
    const core::ModeSwitches& modes = core::appState().modes;
    if (modes.voiceCommandAvailable && modes.voiceCommandOn)
        services_.voiceCommands.setVoiceCommand(QStringLiteral("VoiceCommandDeactive"), VoiceCommandFormId,
                                                false);
}

void PronunciationPractice::unload() {
    if (unloaded_)
        return;
    // Set before the clean-up, so that a call coming in meanwhile does nothing.
    unloaded_ = true;
    if (device_)
        device_->close();
    if (sr_) {
        // The recogniser is stopped and its recording discarded before the file is removed. The
        // name belongs to the next, unscored recording, because onRecognized() moves it on after
        // each attempt stored in the ring.
        sr_->stopSR();
        sr_->discardRecording();
        if (!sr_->recordedWaveFileName.isEmpty())
            platform::removeFileIfPresent(sr_->recordedWaveFileName);  // a recording that was not scored
    }
    if (modelFiles_) {
        platform::removeFileIfPresent(modelFiles_->convertedFile);
        platform::removeFileIfPresent(modelFiles_->cutFile);
    }
    sr_.reset();
}

void PronunciationPractice::onHypothesis(const QString& phrase) {
    // Letter case counts: the recogniser gives the words as the grammar spells them.
    const qsizetype at = phrase.isEmpty() ? -1 : sentence_.indexOf(phrase, 0, Qt::CaseSensitive);
    if (at < 0)
        return;
    selectionStart_ = static_cast<int>(at);
    selectionLength_ = static_cast<int>(phrase.size());
    emit changed();
}

// The ring is not touched, so the next try records under the same name.
void PronunciationPractice::onFalseRecognized() {
    mark_ = PracticeMark::Red;
    selectionLength_ = 0;
    sr_->discardRecording();
    emit changed();
}

void PronunciationPractice::onRecognized() {
    sr_->acceptRecording();
    const QString recording = sr_->recordedWaveFileName;
    // Must come before store(), because it sets the gauges whose score is stored.
    weighAttempt(recording);
    mark_ = PracticeMark::Green;
    selectionLength_ = 0;
    AttemptSaved saved;
    if (ring_) {
        // Read before store() adds the attempt: counts from 0 to Slots - 1 reveal the bars, a full
        // ring does not.
        const bool revealsBars = ring_->attemptCount() < AttemptRing::Slots;
        saved = ring_->store(gauges_.score());
        sr_->recordedWaveFileName = ring_->nextRecordingName();
        if (revealsBars)
            emit barsRevealed();
    }
    emit changed();
    // Told after the window shows the attempt, so that the box stands over what it speaks of.
    if (!saved)
        sayWhy(saved.failure);
}

// Graph 2, the gauges and the chart from one attempt's recording.
void PronunciationPractice::weighAttempt(const QString& file) {
    // An unreadable file empties the envelope and resets the gauges to match, but the chart keeps
    // its former content.
    const std::optional<PcmSound> attempt = readPcmSound(file);
    attemptEnvelope_ = attempt ? envelopeOf(*attempt, graphSize_) : Envelope();
    ++attemptDrawings_;
    gauges_ = gaugesOf(modelEnvelope_.values, attemptEnvelope_.values);
    if (attempt)
        chart_ = makeComparisonChart(modelSound_ ? &*modelSound_ : nullptr, &*attempt);
}

// `DrawGraphs`: the shown attempt, when its file exists; otherwise everything stays.
void PronunciationPractice::drawGraphs() {
    if (!ring_ || !fileExists(ring_->attemptFile()))
        return;
    weighAttempt(ring_->attemptFile());
}

// A refused index changes nothing. For an accepted one changed() follows even if the attempt's
// file is gone.
void PronunciationPractice::chooseBar(int index) {
    if (!ring_ || !ring_->chooseBar(index))
        return;
    drawGraphs();
    emit changed();
}

void PronunciationPractice::graph() {
    chartShown_ = !chartShown_;
    emit changed();
}

void PronunciationPractice::playOriginalVoice() {
    // The flags are set before play(), whose changed() shows them; if playing fails,
    // playbackDone() clears them again.
    line1Visible_ = true;
    line2Visible_ = false;
    if (sr_)
        sr_->setDisableMic(true);
    play(modelFiles_ ? modelFiles_->cutFile : QString());
}

void PronunciationPractice::playMyVoice() {
    if (!ring_ || !fileExists(ring_->attemptFile()))
        return;
    line2Visible_ = true;
    line1Visible_ = false;
    if (sr_)
        sr_->stopSR();
    play(ring_->attemptFile());
}

void PronunciationPractice::play(const QString& file) {
    // Closing first drops a playback still under way, since model and attempts share this device.
    device_->close();
    device_->setFileName(file);
    // An empty name is never opened; it stands for a missing model and gets its own message below.
    bool playing = !file.isEmpty() && device_->open();
    if (playing) {
        device_->setNotify(true);
        playing = device_->play();
    }
    if (!playing) {
        // The microphone comes back, or the window would stop listening without a sign.
        const QString reason =
            file.isEmpty() ? QStringLiteral("there is no model sound") : device_->lastError();
        // The reason has been copied by now, because this call closes the device.
        playbackDone();
        sayWhy(QStringLiteral("The sound cannot be played: %1").arg(reason));
        return;
    }
    emit changed();
}

// Reached both at the end of a sound and from a failed play(), so the microphone returns either
// way.
void PronunciationPractice::playbackDone() {
    device_->close();
    if (sr_)
        sr_->setDisableMic(false);
    line1Visible_ = false;
    line2Visible_ = false;
    emit changed();
}

void PronunciationPractice::statusUpdate() {
    // A length of zero or less would make the division below meaningless.
    const qint64 length = device_->length();
    if (length <= 0)
        return;
    // Scales the position to graph pixels: 500 of 2000 on a 480-pixel graph gives 120.
    markerX_ =
        static_cast<int>(std::nearbyint(double(device_->position()) * graphSize_.width() / double(length)));
    emit changed();
}

void PronunciationPractice::mute(bool down) {
    if (sr_)
        sr_->setDisableMic(down);
}

void PronunciationPractice::sayWhy(const QString& text) {
    core::MessageFormRequest message;
    message.text = text;
    services_.messages.showMessageForm(message);
}

}  // namespace speech

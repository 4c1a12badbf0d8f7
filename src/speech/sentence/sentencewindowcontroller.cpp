/*
 * Listens for one line and turns the recogniser's events into the highlight, the gauge seconds and
 * the mark that the window shows. load() prepares the sentence and startListening() builds a
 * recogniser for it, which is built anew after a dictionary edit. An accepted try, exit() and
 * ignore() all end in endThisForm(), which stops the recogniser and discards any recording not yet
 * accepted. sr_ stays null after an empty sentence, so the button handlers check it. A separate
 * timer pauses a replayed film at its stop point.
 */
#include "speech/sentence/sentencewindowcontroller.h"

#include <QColor>
#include <QTimer>
#include <cmath>

#include "contracts/pronunciationwindow.h"
#include "contracts/voicecommandhub.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/text/textcleaners.h"
#include "speech/logging.h"

namespace speech {

namespace {

// The voice-command hub's id of the sentence window's switch texts.
constexpr int SentenceWindowFormId = 18;
constexpr int MovieStopInterval = 10;  // ms

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));  // the default rounding mode: halves to even
}

}  // namespace

RolePlayLevel rolePlayLevel(const QString& optionRolePlay) {
    // An empty option counts as "1", role play only; "3" listens for the whole script; "2" or
    // anything else sets neither flag.
    const QString level = optionRolePlay.trimmed();
    if (level.isEmpty() || level == u'1')
        return {false, true};
    if (level == u'3')
        return {true, false};
    return {false, false};
}

int gageWidth(double seconds, double lineSeconds, int scaleWidth) {
    if (lineSeconds == 0)
        return 0;
    // On a scale 200 wide with a 4-second line, 2 seconds heard give 50, 4 give 100 and 8 give
    // 200. Longer speech gives more than the scale's width, as nothing limits the result here.
    return roundHalfEven(scaleWidth / 2.0 * seconds / lineSeconds);
}

QRgb gageColour(int x, int scaleWidth) {
    // On a scale 200 wide, x = 50 gives (128, 255, 0), x = 100 gives yellow (255, 255, 0) from the
    // second branch, x = 150 gives (255, 128, 0) and x = 200 gives pure red.
    const double half = scaleWidth / 2.0;
    if (x < half)
        return qRgb(roundHalfEven(x / half * 255), 255, 0);
    return qRgb(255, roundHalfEven(255 - roundHalfEven(x - half) / half * 255), 0);
}

bool movieStopDue(qint32 stopPositionMs, double positionSeconds) {
    // Strictly past the point: with a stop at 5000 ms, 5.0 seconds is not yet due and 5.01 is.
    return stopPositionMs > 0 && positionSeconds * 1000.0 > stopPositionMs;
}

SentenceWindowController::SentenceWindowController(SentenceWindowServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)), timerMovie2_(new QTimer(this)) {
    timerMovie2_->setInterval(MovieStopInterval);
    connect(timerMovie2_, &QTimer::timeout, this, &SentenceWindowController::movieStopTick);
}

SentenceWindowController::~SentenceWindowController() {
    // Covers a window destroyed without endThisForm() having run: a recording not accepted is
    // dropped here as well.
    if (sr_)
        sr_->discardRecording();
}

void SentenceWindowController::load(const contracts::SentenceRequest& request) {
    request_ = request;
    if (request.srSentence.isEmpty()) {
        core::MessageFormRequest message;
        message.text = QStringLiteral("Phrase is empty!");
        services_.messages.showMessageForm(message);
        return;
    }
    lineSeconds_ = (static_cast<double>(request.audioTo) - request.audioFrom) / 1000.0;
    // onHypothesis() searches this normalised text, and the recogniser is given the same one, so
    // positions in it fit what is shown.
    sentence_ = coursedata::normalizeSpaces(request.srSentence);
    const QString option = services_.sr.programSetting
                               ? services_.sr.programSetting(QStringLiteral("OptionRolePLay"))
                               : QString();
    level_ = rolePlayLevel(option);
    // The script's other lines go to the recogniser at level "3" only; graph() passes on the
    // request's own list at every level.
    wordCommands_ = level_.wholeScript ? request.srWordCommands : QString();
    startListening();
}

void SentenceWindowController::startListening() {
    // On a restart this assignment destroys the earlier recogniser, and its connections go with
    // it, so events come from the new one only.
    sr_ = std::make_unique<SR>(services_.sr);
    connect(sr_.get(), &SR::hypothesis, this, &SentenceWindowController::onHypothesis);
    connect(sr_.get(), &SR::phraseRecognized, this, &SentenceWindowController::onRecognized);
    connect(sr_.get(), &SR::phraseFalseRecognized, this, &SentenceWindowController::onFalseRecognized);
    // The sentence, the words and the recording settings are filled in before init() starts the
    // listening.
    sr_->srSentence = sentence_;
    sr_->srWordCommands = wordCommands_;
    sr_->recordedWaveFileName = request_.recordingPath;
    // A request without a recording path is still listened to, but no audio is saved.
    sr_->saveAudioFile = !request_.recordingPath.isEmpty();
    sr_->addSilentToRecognizedSpeech = true;
    listening_ = sr_->init();
    sr_->justRolePlay = level_.justRolePlay;
    if (!listening_) {
        // Without this the learner would wait for a recognition that never comes.
        qCWarning(lcSpeech) << "the sentence window cannot listen:" << sr_->reason();
        core::MessageFormRequest message;
        message.text = QStringLiteral("The line cannot be heard: %1").arg(sr_->reason());
        services_.messages.showMessageForm(message);
    }
}

void SentenceWindowController::onHypothesis(const QString& phrase, qint64 heardMs) {
    // The recogniser spells what it heard as the grammar, made from the sentence, spells it.
    const qsizetype at = phrase.isEmpty() ? -1 : sentence_.indexOf(phrase, 0, Qt::CaseSensitive);
    // In "good morning all", "morning" gives start 5 and length 7. A phrase not found leaves the
    // earlier highlight standing; an empty one is ruled out above because indexOf would find it at
    // 0.
    if (at >= 0) {
        selectionStart_ = static_cast<int>(at);
        selectionLength_ = static_cast<int>(phrase.size());
    }
    heardSeconds_ = heardMs / 1000.0;
    emit changed();
}

void SentenceWindowController::onRecognized() {
    mark_ = RecognitionMark::Green;
    selectionLength_ = 0;
    // Must come before endThisForm(), which discards whatever has not been accepted: the other way
    // round the learner's good try would be lost.
    sr_->acceptRecording();
    emit changed();
    endThisForm();
}

void SentenceWindowController::onFalseRecognized() {
    mark_ = RecognitionMark::Red;
    selectionLength_ = 0;
    heardSeconds_ = 0;
    // Only this try is dropped. The recogniser is not stopped and the window stays open, so the
    // learner can speak the line again.
    sr_->discardRecording();
    emit changed();
}

void SentenceWindowController::graph() {
    const core::ModeSwitches& modes = core::appState().modes;
    // Read once, so the commands switched off before the pronunciation window are switched on
    // again after it even if the modes change meanwhile.
    const bool voice = modes.voiceCommandAvailable && modes.voiceCommandOn;
    if (voice)
        services_.voiceCommands.setVoiceCommand(QStringLiteral("VoiceCommandDeactive"), SentenceWindowFormId,
                                                false);
    contracts::PronounceRequest request;
    request.srSentence = sentence_;
    request.modelWaveFile = request_.modelWaveFile;
    request.audioFrom = request_.audioFrom;
    request.audioTo = request_.audioTo;
    request.soundFile = request_.soundFile;
    request.srWordCommands = request_.srWordCommands;
    services_.pronunciation.showSentencePronounce(request);
    if (voice) {
        services_.voiceCommands.setVoiceCommand(QStringLiteral("VoiceCommandEnabled"), SentenceWindowFormId,
                                                true);
        services_.voiceCommands.setVoiceCommand(QStringLiteral("VoiceCommandActive"), SentenceWindowFormId,
                                                true);
    }
}

void SentenceWindowController::exit() {
    // Set before the close is signalled, so that a receiver of closeRequested() already sees it.
    // This flag is all that sets exit() apart from ignore().
    stopRequest_ = true;
    endThisForm();
}

void SentenceWindowController::ignore() {
    endThisForm();
}

void SentenceWindowController::microphoneConfiguration() {
    if (sr_)
        sr_->displayMicWizard(QStringLiteral("MicTraining"));
}

void SentenceWindowController::playOriginalVoice() {
    if (!services_.hooks.playModel)
        return;
    // A page's model plays while the recogniser is deaf, so that it is not taken for the learner.
    const bool page = request_.rolePlayType == 0 || request_.rolePlayType == 1;
    if (page && sr_)
        sr_->setDisableMic(true);
    services_.hooks.playModel(request_);
    // closed_ is asked again because the window may have been closed while the model played; its
    // stopped recogniser is then left alone.
    if (page && sr_ && !closed_)
        sr_->setDisableMic(false);
    // The film plays the line on; the stop timer pauses it at the line's end.
    const MovieStopHooks& movie = services_.hooks.movieStop;
    // All four hooks are needed, since a tick uses each of them; with one missing the timer is not
    // started.
    if (!page && !closed_ && movie.positionSeconds && movie.stopPosition && movie.setStopPosition &&
        movie.pause)
        timerMovie2_->start();
}

bool SentenceWindowController::movieStopTimerRunning() const {
    return timerMovie2_->isActive();
}

void SentenceWindowController::movieStopTick() {
    const MovieStopHooks& movie = services_.hooks.movieStop;
    if (!movie.positionSeconds || !movie.stopPosition || !movie.setStopPosition || !movie.pause)
        return;
    if (!movieStopDue(movie.stopPosition(), movie.positionSeconds()))
        return;
    movie.pause();
    // Clearing the stop point makes movieStopDue() false, so a film resumed past this place is not
    // paused again for the same line.
    movie.setStopPosition(0);
    timerMovie2_->stop();
}

void SentenceWindowController::mute(bool down) {
    if (sr_)
        sr_->setDisableMic(down);
}

void SentenceWindowController::addSelectedToDic(bool designMode) {
    if (!designMode || !services_.hooks.addSelectedToDic || closed_)
        return;
    sentence_ = services_.hooks.addSelectedToDic(sentence_);
    // The recording belongs to the sentence before the edit, so it is dropped before
    // startListening() replaces sr_. The level and word commands from load() are kept.
    if (sr_)
        sr_->discardRecording();
    startListening();
    emit changed();
}

// `EndTHisForm`: the recogniser goes, the window closes.
void SentenceWindowController::endThisForm() {
    if (closed_)
        return;
    // Set before the recogniser is stopped, so a call that comes back in during the stop returns
    // at once and closeRequested() is sent only once.
    closed_ = true;
    timerMovie2_->stop();
    // Stopped but not destroyed: after a recognition this runs inside a signal of sr_ itself,
    // which must outlive the call.
    if (sr_) {
        sr_->stopSR();
        sr_->discardRecording();
    }
    listening_ = false;
    emit closeRequested();
}

}  // namespace speech

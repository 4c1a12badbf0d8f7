#include "platform/media/mediaengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTimer>
#include <utility>

#include "platform/logging.h"
#include "platform/media/letgoplayers.h"
#include "platform/media/mediamodule.h"
#include "platform/media/mediawarmup.h"
#include "platform/media/slowloadprompt.h"
#include "platform/media/soundoutput.h"

namespace platform {

namespace {

// How long a play that has been heard may stand still before it counts as stalled: far longer
// than a busy machine's output pauses for, so that opening the file again stays a rare rescue.
constexpr int StallMs = 2000;
// How often a running play's position is looked at.
constexpr int StallCheckMs = 100;
// A play this near the end of the media is ending, not stalled.
constexpr qint64 EndMarginMs = 50;
// When a play starts, the player's clock runs on through what it has handed to the sound server
// (about 140 to 280 ms) before the server has told how long its output takes, then stands until
// the sound is heard: up to a second and more on a loaded machine, every play. Only a position
// further on than that from where the play started or jumped to shows that the output plays.
constexpr qint64 OutputRunAheadMs = 500;
// How often a wait for the sound server asks whether it has answered.
constexpr int ServerWatchMs = 20;

}  // namespace

void forceGStreamerMediaBackend() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

bool mediaBackendAvailable() {
    waitForMediaWarmUp();
    return mediaBackendLoads();
}

bool mediaBackendLoads() {
    static const bool available = [] {
        forceGStreamerMediaBackend();
        const QString wanted = qEnvironmentVariable("QT_MEDIA_BACKEND");
        for (const QString& folder : QCoreApplication::libraryPaths()) {
            const QDir plugins(folder + QStringLiteral("/multimedia"));
            for (const QString& name : plugins.entryList(QDir::Files)) {
                QPluginLoader loader(plugins.filePath(name));
                const QJsonArray keys = loader.metaData()
                                            .value(QStringLiteral("MetaData"))
                                            .toObject()
                                            .value(QStringLiteral("Keys"))
                                            .toArray();
                if (keys.contains(wanted) && loader.load())
                    return true;
            }
        }
        return false;
    }();
    return available;
}

MediaEngine::MediaEngine(QObject* parent) : QObject(parent) {
}

// Destroying a player still waiting for its source would wait for it, perhaps for good, and so
// would one with a source while the sound server has not answered.
MediaEngine::~MediaEngine() {
    if (waitsForSource())
        letPlayerGo(LetGoUntil::SourceAnswers);
    else if (serverWait_ && player_)
        letPlayerGo(LetGoUntil::ServerAnswers);
    if (serverWait_)
        dropServerWait();
}

bool MediaEngine::makePlayer() {
    if (playerMade_)
        return player_ != nullptr;
    playerMade_ = true;
    if (!mediaBackendAvailable()) {
        errorText_ = QStringLiteral("No media backend is available: sounds cannot be played");
        qCWarning(lcPlatform).noquote() << errorText_;
        return false;
    }
    QString moduleError;
    MediaModule* media = programMedia(moduleError);
    if (media == nullptr) {
        errorText_ = QStringLiteral("The media module is not available: sounds cannot be played (%1)").arg(moduleError);
        qCWarning(lcPlatform).noquote() << errorText_;
        return false;
    }
    media_ = media;
    player_ = newPlayer();
    stallWatch_ = new QTimer(this);
    stallWatch_->setInterval(StallCheckMs);
    connect(stallWatch_, &QTimer::timeout, this, &MediaEngine::checkProgress);
    serverWatch_ = new QTimer(this);
    serverWatch_->setInterval(ServerWatchMs);
    connect(serverWatch_, &QTimer::timeout, this, &MediaEngine::watchServerWait);
    if (!player_->isAvailable()) {
        errorText_ = QStringLiteral("The media backend cannot play: sounds cannot be played");
        qCWarning(lcPlatform).noquote() << errorText_;
    }
    return true;
}

// A player whose news goes to the engine while it is the engine's own. One let go while it waited
// for its source (letPlayerGo) may still answer later: that news only tells that it can go now.
std::unique_ptr<MediaPlayerPort> MediaEngine::newPlayer() {
    const QPointer<MediaEngine> engine(this);
    const auto made = std::make_shared<const MediaPlayerPort*>(nullptr);
    const auto own = [engine, made] { return engine && engine->player_.get() == *made; };
    MediaPlayerPort::Listener listener;
    listener.statusChanged = [engine, made, own](MediaPlayerPort::Status status) {
        if (own())
            engine->statusChanged(status);
        else if (status != MediaPlayerPort::Status::Other)
            letGoPlayerAnswered(*made);
    };
    listener.failed = [engine, made, own](const QString& text) {
        if (own())
            engine->failed(text);
        else
            letGoPlayerAnswered(*made);
    };
    listener.frameShown = [engine, own](QSize size) {
        if (own())
            engine->frameShown(size);
    };
    std::unique_ptr<MediaPlayerPort> player = media_->makePlayer(std::move(listener));
    *made = player.get();
    player->setVolume(volume_);
    player->setMuted(muted_);
    if (videoOutput_)
        player->setVideoOutput(videoOutput_.data());
    return player;
}

void MediaEngine::statusChanged(MediaPlayerPort::Status status) {
    if (loading_) {
        if (loadSettled())
            finishLoad();
        return;
    }
    if (reopening_)
        reopeningSettled(status);
    else if (status == MediaPlayerPort::Status::Ended)
        emit endOfMedia();
}

void MediaEngine::failed(const QString& text) {
    if (loading_) {
        // Only an error of this load counts: the player keeps reporting the last one it had.
        loadFailed_ = true;
        finishLoad();
        return;
    }
    if (reopening_) {
        reopeningFailed(text);
        return;
    }
    if (!loaded_)
        return;
    qCWarning(lcPlatform).noquote() << "Playing" << source_ << "failed:" << text;
    emit playbackError(text);
}

bool MediaEngine::loadSettled() const {
    const auto status = player_->status();
    return status == MediaPlayerPort::Status::Loaded || status == MediaPlayerPort::Status::Invalid || loadFailed_;
}

bool MediaEngine::isAvailable() {
    return makePlayer() && player_->isAvailable();
}

bool MediaEngine::startLoad(const QString& nativePath) {
    letSourceGo();
    if (!isAvailable())
        return false;  // errorText() says why
    errorText_.clear();
    setVideoSize(QSize());
    loadFailed_ = false;
    loading_ = true;
    source_ = nativePath;
    whenServerAnswers([this, nativePath] {
        player_->setSource(nativePath);
        // A backend that has settled already still answers after the caller has returned.
        if (loadSettled())
            QMetaObject::invokeMethod(
                this,
                [this, nativePath] {
                    if (loading_ && source_ == nativePath)
                        finishLoad();
                },
                Qt::QueuedConnection);
    });
    return true;
}

void MediaEngine::finishLoad() {
    if (player_->status() != MediaPlayerPort::Status::Loaded) {
        failLoad(player_->errorString());
        return;
    }
    loading_ = false;
    loaded_ = true;
    if (videoSize_.isEmpty() && player_->hasVideo())
        setVideoSize(player_->resolution());
    emit loaded();
}

void MediaEngine::failLoad(const QString& text) {
    loading_ = false;
    errorText_ = text.isEmpty() ? QStringLiteral("The file cannot be played") : text;
    qCWarning(lcPlatform) << "Cannot play" << source_ << ":" << errorText_;
    player_->stop();
    player_->setSource(QString());
    emit loadFailed(errorText_);
}

bool MediaEngine::load(const QString& nativePath) {
    return startLoad(nativePath) && waitForLoad();
}

// However long the source takes: a disc that spins up or a slow network folder is no failure,
// only the backend's refusal is. The load also ends when something run meanwhile unloads.
// A source that never answers (a hung network folder) would hold the program's input back for
// good, so once the wait has lasted a moment the program's prompt (slowloadprompt.h) shows that
// the sound is being opened, and the learner may cancel it. The prompt is application-modal: the
// learner's input, let through from then on, reaches it alone, and the caller still gets the
// load's outcome when the call returns.
bool MediaEngine::waitForLoad() {
    const QString text = QStringLiteral("Opening the sound %1…").arg(QFileInfo(source_).fileName());
    if (!waitShowingSlowLoadPrompt([this] { return !loading_; }, text))
        cancelLoad();
    return loaded_;
}

// Before a call that changes the state of a player with a source: its pipeline waits for the
// sound server's answers on this thread (GStreamer's sink for the server), however long they
// take. Where the server has answered (or waiting gains nothing: no server, or none that answers
// within its limit) `call` is made now; else it is kept, after any kept before it, and made once
// the server answers (watchServerWait). `position` is what the engine tells meanwhile.
void MediaEngine::whenServerAnswers(std::function<void()> call, std::optional<qint64> position) {
    if (!serverWait_) {
        if (askSoundServer(SoundServerPromptAnswerMs) != SoundServerAnswer::NotYet) {
            call();
            return;
        }
        serverWait_.emplace();
        serverWait_->prompt.begin(soundOutputWaitText());
        serverWatch_->start();
    }
    serverWait_->calls.push_back(std::move(call));
    if (position)
        serverWait_->position = position;
}

// The wait for the server, on the engine's timer: the windows go on meanwhile. Once it lasts, the
// learner sees the slow-sound prompt, whose Cancel gives the sound up.
void MediaEngine::watchServerWait() {
    if (!serverWait_) {
        serverWatch_->stop();
        return;
    }
    if (askSoundServer(0) != SoundServerAnswer::NotYet) {
        makeKeptCalls();
        return;
    }
    if (serverWait_->prompt.givenUp())
        giveSoundUp();
}

// The prompt goes before the calls are made: a box one of them leads to would go with it.
void MediaEngine::makeKeptCalls() {
    serverWatch_->stop();
    std::vector<std::function<void()>> calls = std::move(serverWait_->calls);
    serverWait_.reset();
    for (const std::function<void()>& call : calls)
        call();
}

// The learner gave the sound up while the server did not answer: the player is let go muted,
// unstopped, as one waiting for its source is (whatever it does afterwards waits for nobody), and
// a new one takes its place with nothing loaded, so that nothing more of the sound waits.
void MediaEngine::giveSoundUp() {
    dropServerWait();
    const bool wasLoading = loading_;
    letPlayerGoAsItIs();
    loaded_ = false;
    loading_ = false;
    reopening_.reset();
    heldAt_.reset();
    stallWatch_->stop();
    errorText_ = serverGivenUpText(source_);
    qCWarning(lcPlatform).noquote() << errorText_;
    if (wasLoading)
        emit loadFailed(errorText_);
}

// A wait for the server no call waits on any more. Its question goes with it: answered once the
// server runs on, it would answer the next ask at once, however long the server stands still then.
void MediaEngine::dropServerWait() {
    if (serverWait_) {
        serverWatch_->stop();
        serverWait_.reset();
    }
    forgetSoundServerQuestion();
}

// A player whose sound the sound server holds while it does not answer: stopping it would wait
// for the server, so it is let go muted and unstopped (whatever it does afterwards waits for
// nobody), kept until the server answers and then freed with its stream, and a new one takes its
// place. One that still waits for its source too is kept until the source answers.
void MediaEngine::letPlayerGoAsItIs() {
    player_->setMuted(true);
    letPlayerGo(waitsForSource() ? LetGoUntil::SourceAnswers : LetGoUntil::ServerAnswers);
    player_ = newPlayer();
}

QString MediaEngine::serverGivenUpText(const QString& nativePath) {
    return QStringLiteral("Playing %1 was given up while the sound system did not answer").arg(nativePath);
}

// The learner cancelled a load that waits for its source: the load fails at once, naming the
// file.
void MediaEngine::cancelLoad() {
    replaceLoadingPlayer();
    failLoad(QStringLiteral("Opening %1 was cancelled while waiting for the file").arg(source_));
}

// A load or a reopening whose source has not answered yet: its player must not be stopped.
bool MediaEngine::waitsForSource() const {
    return (loading_ || reopening_) && player_ && player_->status() == MediaPlayerPort::Status::Other;
}

// The player waiting for its source is let go as it is (letgoplayers.h), since stopping it would
// wait for the source as long as the load would, and a new player takes its place.
void MediaEngine::replaceLoadingPlayer() {
    letPlayerGo(LetGoUntil::SourceAnswers);
    player_ = newPlayer();
}

// The picture's output is taken from the player first: it goes on with the next player, or goes
// with its window, while the player let go may still show a frame once its source answers.
void MediaEngine::letPlayerGo(LetGoUntil until) {
    player_->setVideoOutput(nullptr);
    if (until == LetGoUntil::ServerAnswers)
        keepPlayerUntilServerAnswers(std::move(player_));
    else
        keepLetGoPlayer(std::move(player_));
}

void MediaEngine::unload() {
    letSourceGo();
}

// Whatever the player holds goes. Stopping a player with a source waits for the sound server;
// while the server has not answered (a wait for it on its way, or a question it does not answer
// now), the player is let go as it is, muted, and a new one takes its place.
void MediaEngine::letSourceGo() {
    const bool holdsSource = loaded_ || loading_ || reopening_;
    heldAt_.reset();
    if (stallWatch_)
        stallWatch_->stop();
    if (serverWait_)
        dropServerWait();
    if (holdsSource && player_) {
        if (waitsForSource()) {
            replaceLoadingPlayer();
        } else if (askSoundServer(SoundServerPromptAnswerMs) == SoundServerAnswer::NotYet) {
            dropServerWait();  // nobody waits for this question's answer
            letPlayerGoAsItIs();
        } else {
            player_->stop();
            player_->setSource(QString());
        }
    }
    loaded_ = false;
    loading_ = false;
    reopening_.reset();
}

qint64 MediaEngine::duration() const {
    if (reopening_)
        return reopening_->duration;
    return loaded_ ? player_->duration() : 0;
}

qint64 MediaEngine::position() const {
    if (reopening_)
        return reopening_->position;
    if (serverWait_ && serverWait_->position)
        return *serverWait_->position;
    if (heldAt_)
        return *heldAt_;
    return loaded_ ? player_->position() : 0;
}

void MediaEngine::playFrom(qint64 ms) {
    if (reopening_) {
        reopening_->position = ms;
        reopening_->paused = false;
        return;
    }
    if (!loaded_)
        return;
    whenServerAnswers(
        [this, ms] {
            if (!loaded_)
                return;
            heldAt_.reset();
            // Paused first: a stopped player (or one at the end) forgets a position set before play.
            player_->pause();
            player_->setPosition(ms);
            player_->play();
            watchFrom(ms);
        },
        ms);
}

void MediaEngine::pause() {
    if (reopening_) {
        reopening_->paused = true;
        return;
    }
    if (!loaded_ || heldAt_)
        return;
    // A play kept waiting stands where it was asked to start.
    whenServerAnswers([this] {
        if (!loaded_ || heldAt_)
            return;
        stallWatch_->stop();
        player_->pause();
    });
}

void MediaEngine::seek(qint64 ms) {
    if (reopening_) {
        reopening_->position = ms;
        return;
    }
    if (!loaded_)
        return;
    if (heldAt_) {
        heldAt_ = ms;
        return;
    }
    whenServerAnswers(
        [this, ms] {
            if (!loaded_)
                return;
            player_->setPosition(ms);
            if (stallWatch_->isActive())
                watchFrom(ms);
        },
        ms);
}

// A play starts or jumps to `ms`: the position runs ahead, then stands still until the output
// has played the first sound, which is no stall, however long a busy machine takes. The position
// the player tells meanwhile may still be the old one, or the new place: neither is moving on,
// only a position past the new place and the run ahead is.
void MediaEngine::watchFrom(qint64 ms) {
    watchStart_ = ms;
    lastPosition_ = player_->position();
    clockFailuresAtWatch_ = player_->soundClockFailures();
    movedOn_ = false;
    standing_.start();
    stallWatch_->start();
}

void MediaEngine::checkProgress() {
    if (!loaded_ || !player_->isPlaying()) {
        stallWatch_->stop();
        return;
    }
    const qint64 position = player_->position();
    if (position != lastPosition_) {
        movedOn_ = movedOn_ || position > watchStart_ + OutputRunAheadMs;
        lastPosition_ = position;
        standing_.start();
        return;
    }
    // The play's sound output's clock has failed since the play started or jumped: standing now,
    // the play stands for good, however early.
    if (player_->soundClockFailures() != clockFailuresAtWatch_) {
        qCWarning(lcPlatform) << "The sound output's clock failed at" << position << "ms of" << source_
                              << "; it is opened again there";
        reopenAt(position);
        return;
    }
    // A reopened play is watched afresh, so one that never moves again is not reopened again.
    if (!movedOn_ || standing_.elapsed() < StallMs || position >= player_->duration() - EndMarginMs)
        return;
    // A sound server that does not answer holds the play: opening it again would not help, and
    // the stop it takes would wait for the server.
    if (askSoundServer(0) == SoundServerAnswer::NotYet)
        return;
    qCWarning(lcPlatform) << "The sound output stalled at" << position << "ms of" << source_
                          << "; it is opened again there";
    reopenAt(position);
}

void MediaEngine::reopen() {
    if (loaded_ && !reopening_)
        reopenAt(player_->position());
}

void MediaEngine::playAfresh(qint64 ms) {
    if (reopening_) {
        playFrom(ms);
        return;
    }
    if (loaded_)
        reopenAt(ms);
}

// Opens the file anew and plays on from `ms`, without waiting: meanwhile the engine tells the
// position and length it had and keeps what it is asked to do for when the file is open.
void MediaEngine::reopenAt(qint64 ms) {
    const Reopening reopening{ms, duration()};
    whenServerAnswers(
        [this, reopening] {
            unload();
            reopening_ = reopening;
            player_->setSource(source_);
            if (player_->status() == MediaPlayerPort::Status::Loaded)
                reopeningSettled(MediaPlayerPort::Status::Loaded);
        },
        ms);
}

void MediaEngine::reopeningSettled(MediaPlayerPort::Status status) {
    if (status == MediaPlayerPort::Status::Invalid) {
        reopeningFailed(player_->errorString());
        return;
    }
    if (status != MediaPlayerPort::Status::Loaded)
        return;
    const Reopening reopening = *reopening_;
    reopening_.reset();
    loaded_ = true;
    if (reopening.paused)
        heldAt_ = reopening.position;
    else
        playFrom(reopening.position);
}

// The file cannot be opened again: nothing is loaded any more, and whoever plays through the
// engine hears why (while it hears it, position() still tells where the play stood).
void MediaEngine::reopeningFailed(const QString& text) {
    errorText_ = text.isEmpty() ? QStringLiteral("The sound could not be opened again") : text;
    qCWarning(lcPlatform).noquote() << "Cannot open" << source_ << "again:" << errorText_;
    player_->stop();
    player_->setSource(QString());
    emit playbackError(errorText_);
    reopening_.reset();
}

void MediaEngine::setVideoOutput(QObject* output) {
    videoOutput_ = output;
    if (player_)
        connectVideoOutput();
}

void MediaEngine::connectVideoOutput() {
    player_->setVideoOutput(videoOutput_.data());
}

// The first frame tells the picture's true size (a file's resolution may be missing or
// describe the stored picture before its aspect is applied).
void MediaEngine::frameShown(QSize size) {
    if (loaded_ && size != videoSize_)
        setVideoSize(size);
}

void MediaEngine::setVideoSize(QSize size) {
    if (size.isEmpty())
        size = QSize();
    if (size == videoSize_)
        return;
    videoSize_ = size;
    emit videoSizeChanged(size);
}

void MediaEngine::setVolume(double level) {
    volume_ = static_cast<float>(qBound(0.0, level, 1.0));
    if (player_)
        player_->setVolume(volume_);
}

void MediaEngine::setMuted(bool muted) {
    muted_ = muted;
    if (player_)
        player_->setMuted(muted);
}

}  // namespace platform

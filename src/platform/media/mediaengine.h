#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/media/mediamodule.h"
#include "platform/media/slowloadprompt.h"

class QTimer;

namespace platform {

// Makes Qt Multimedia use its GStreamer backend unless the environment already names one.
// Qt 6.4's FFmpeg backend crashes on a machine without a sound device, GStreamer plays to
// the end there. Takes effect only before the first media object is made; the engine calls
// it itself, the program's main should call it first thing.
void forceGStreamerMediaBackend();

// True when the chosen Qt Multimedia backend can be loaded here. Qt 6.4 ends the program when
// a media object is made without one, so the engine and the recorder ask first.
bool mediaBackendAvailable();
// The same without waiting for the media warm-up (which asks it on its own thread).
bool mediaBackendLoads();

// The one playback engine under both sound controls: a QMediaPlayer with a QAudioOutput
// attached (without one the player never reaches the end on a machine with no sound card),
// made by the media module (mediamodule.h).
// A film loads in its own time (startLoad, then `loaded`); the wave device's sounds are loaded
// with a wait, so that it can measure them straight after opening, as the Windows device could.
// The player is made when it is first needed (the first load,
// or the first question whether anything can play): making it loads the media backend and
// connects to the sound server, which a program that plays nothing yet should not wait for.
// The volume, muting and video output set before then are kept and handed to it.
//
// The engine watches a play in case its output stops for good (the position freezes and nothing
// more is heard, though the player still says it plays). Every play's position stands still for a
// while after it starts or jumps (the sound server's start-up), so the watch counts only a play
// that has moved on past that and then stands for seconds: it opens the file again and plays on
// from there. A play whose sound output's clock has failed since it started or jumped (the player
// counts its own output's failures, MediaPlayerPort::soundClockFailures) stands for good: once it
// stands it is opened again at once, however early. The reopening runs in the background, as long as the file
// takes to open: what the caller asks meanwhile (play from, pause, seek) takes effect once the file
// is open again, an unload or another load ends it, and a reopening that fails reports
// `playbackError`. A play standing because the sound server does not answer is not reopened.
//
// GStreamer's sink for the sound server waits for the server's answers on the calling thread,
// without a limit, in every state change of a pipeline that has a source (stop, pause, play,
// seek, a new source). The engine makes those calls once the server has answered a question
// (askSoundServer), as the wave device starts its plays: a call made while the server has not
// answered returns at once and is kept, in order with any kept before it, until it answers; the
// engine tells the position asked meanwhile, and once the wait lasts the learner sees the
// slow-sound prompt. Where the learner gives the sound up there, the player is let go muted and
// unstopped and a new one takes its place, the kept calls are dropped and nothing more of the
// sound is asked of the server (nothing is loaded any more; a load kept waiting fails with
// `loadFailed`). An unload meanwhile lets the player go the same way. Past the server's limit
// (or without a server) the kept calls are made.
class MediaEngine : public QObject {
    Q_OBJECT
public:
    explicit MediaEngine(QObject* parent = nullptr);
    ~MediaEngine() override;

    // False when Qt Multimedia has no backend here: nothing can play. Makes the player.
    bool isAvailable();

    // Starts loading the file and returns: `loaded` follows once it is ready, `loadFailed` when
    // it cannot be played (missing, damaged, not decodable), however long that takes; a slow
    // source is no failure. False at once, with errorText(), when nothing can play here. An
    // unload or another load meanwhile ends it without news.
    bool startLoad(const QString& nativePath);
    bool isLoading() const { return loading_; }
    // Loads the file and waits (user input held back) until it is ready or refused, however
    // long the source takes: the wave device's "Open", which returns with the sound's length.
    // False with errorText() when it cannot be played.
    bool load(const QString& nativePath);
    // The same wait for a load that has started: true once it is loaded, false once it is
    // refused (`loadFailed`) or unloaded meanwhile. A wait that lasts shows the program's prompt
    // (slowloadprompt.h), if one is installed; a load the learner cancels there fails as a
    // refused one does, with a text that names the file.
    bool waitForLoad();
    // Returns at once also while the source has not answered (a hung network folder): the player
    // waiting for it is let go unstopped (letgoplayers.h) and a new one takes its place. So does
    // the engine's destruction.
    void unload();
    bool isLoaded() const { return loaded_ || reopening_.has_value(); }

    qint64 duration() const;  // ms
    qint64 position() const;  // ms
    void playFrom(qint64 ms);
    void pause();
    void seek(qint64 ms);
    // Opens the loaded file again and plays on from where it is (or stays paused there, when a
    // pause comes before it is open): what the stall watch does to a stalled play.
    void reopen();
    // Opens the loaded file again and plays it from `ms` once it is open, as a first play starts:
    // how a play after the end starts (the ended backend, rewound, loses the first part of the
    // sound to an output with a long latency).
    void playAfresh(qint64 ms);
    bool isReopening() const { return reopening_.has_value(); }

    void setVolume(double level);  // 0.0 to 1.0
    void setMuted(bool muted);

    QString errorText() const { return errorText_; }

    // Where a film's picture goes (a QVideoWidget or a QVideoSink), kept across loads; none:
    // the picture is not shown. The engine does not own it.
    void setVideoOutput(QObject* output);
    // The size of the loaded film's picture: from its first frame, or from the file's
    // resolution before one is shown; empty for a sound or before it is known.
    QSize videoSize() const { return videoSize_; }

signals:
    void loaded();
    void loadFailed(const QString& text);
    void endOfMedia();
    void videoSizeChanged(QSize size);
    // The loaded media failed while it played (a damaged film): why.
    void playbackError(const QString& text);

private:
    // Makes the player and its output once; false when there is no backend (errorText says so).
    bool makePlayer();
    std::unique_ptr<MediaPlayerPort> newPlayer();
    void cancelLoad();
    void whenServerAnswers(std::function<void()> call, std::optional<qint64> position = std::nullopt);
    void watchServerWait();
    void makeKeptCalls();
    void giveSoundUp();
    void dropServerWait();
    void letPlayerGoAsItIs();
    void letSourceGo();
    static QString serverGivenUpText(const QString& nativePath);
    bool waitsForSource() const;
    void replaceLoadingPlayer();
    enum class LetGoUntil { SourceAnswers, ServerAnswers };
    void letPlayerGo(LetGoUntil until);
    void connectVideoOutput();
    void watchFrom(qint64 ms);
    void checkProgress();
    void reopenAt(qint64 ms);
    void statusChanged(MediaPlayerPort::Status status);
    void failed(const QString& text);
    bool loadSettled() const;
    void finishLoad();
    void failLoad(const QString& text);
    void reopeningSettled(MediaPlayerPort::Status status);
    void reopeningFailed(const QString& text);
    void frameShown(QSize size);
    void setVideoSize(QSize size);

    bool playerMade_ = false;         // makePlayer has run
    MediaModule* media_ = nullptr;    // the module that made the player
    std::unique_ptr<MediaPlayerPort> player_;  // none before makePlayer, or without a backend
    float volume_ = 1.0f;  // what the output is set to, or will be once it is made
    bool muted_ = false;
    QPointer<QObject> videoOutput_;
    bool loaded_ = false;
    QString source_;  // the native path loaded
    QString errorText_;
    bool loading_ = false;
    bool loadFailed_ = false;          // the player reported an error while loading
    QSize videoSize_;

    // The stall watch of the running play.
    QTimer* stallWatch_ = nullptr;
    qint64 watchStart_ = 0;             // where the play started or last jumped to
    qint64 lastPosition_ = 0;           // the position the watch saw last
    bool movedOn_ = false;              // the play has moved on past watchStart_
    QElapsedTimer standing_;            // since the position last changed
    quint64 clockFailuresAtWatch_ = 0;  // the player's count of sound clock failures then
    // While the file is opened again: what position() and duration() tell, and whether the play
    // goes on from `position` once it is open or waits there paused.
    struct Reopening {
        qint64 position = 0;
        qint64 duration = 0;
        bool paused = false;
    };
    std::optional<Reopening> reopening_;
    // The calls kept while the sound server has not answered, in the order they were made, the
    // position the last of them asked for, and the prompt once the wait has lasted.
    struct ServerWait {
        std::vector<std::function<void()>> calls;
        std::optional<qint64> position;
        WaitPrompt prompt;
    };
    std::optional<ServerWait> serverWait_;
    QTimer* serverWatch_ = nullptr;
    // A reopened file asked to wait paused: the player stays stopped until the next play, and
    // this is the position (a stopped player forgets one set before it plays).
    std::optional<qint64> heldAt_;
};

}  // namespace platform

// The module that holds everything made on Qt Multimedia (mediamodule.h).
#include <QCameraDevice>
#include <QMediaDevices>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include "platform/media/mediamodule.h"
#include "platform/media/module/qtmediaplayer.h"
#include "platform/media/module/seeksilence.h"
#include "platform/media/module/soundclock.h"
#include "platform/media/module/soundsource.h"

namespace platform {

// Makes the Qt Multimedia objects and returns them as ports, plain widgets and sound sources, so
// callers need only the MediaModule interface and not Qt Multimedia's own types.
class MediaPlugin : public QObject, public MediaModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COURSEPLAYER_MEDIA_IID)
    Q_INTERFACES(platform::MediaModule)
public:
    MediaPlugin() {
        // Both calls run while the plugin object is constructed, so they come before any player or
        // backend start asked of it.
        clockPipelinesBySoundOutput();
        silenceWmaFramesAfterSeeks();
    }

    // Asking for the video inputs makes the backend (QPlatformMediaIntegration::instance()) and
    // its device monitor; the answer itself is not needed.
    void startBackend() override { QMediaDevices::videoInputs(); }

    std::unique_ptr<MediaPlayerPort> makePlayer(MediaPlayerPort::Listener listener) override {
        return makeQtMediaPlayer(std::move(listener));
    }

    // A parent given here owns the widget; without one, the caller must delete it.
    QWidget* makeVideoWidget(QWidget* parent) override { return new QVideoWidget(parent); }

    void clearPicture(QWidget* videoWidget) override {
        // A null widget, or one that is not a QVideoWidget, fails the cast and is passed over.
        if (auto* video = qobject_cast<QVideoWidget*>(videoWidget); video != nullptr && video->videoSink() != nullptr)
            video->videoSink()->setVideoFrame(QVideoFrame());
    }

    bool showsPicture(const QWidget* videoWidget) override {
        const auto* video = qobject_cast<const QVideoWidget*>(videoWidget);
        // An empty frame is not valid, so after clearPicture() this answers false until a real
        // frame arrives.
        return video != nullptr && video->videoSink() != nullptr && video->videoSink()->videoFrame().isValid();
    }

    std::unique_ptr<SoundSource> startSoundInput(const WavFormat& format, const QByteArray& inputId,
                                                 QString* error) override {
        return startQtSoundInput(format, inputId, error);
    }
};

}  // namespace platform

#include "mediaplugin.moc"

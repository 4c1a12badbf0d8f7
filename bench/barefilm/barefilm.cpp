// The baseline of a film's opening: a bare Qt Multimedia player, started in a process of its own
// as the benchmark starts the program (offscreen, on the GStreamer backend):
//   bench_bare_film <film>
// shows a window with a video widget, plays the film in it and reports once its first frame
// has come to the widget and the film's position has moved on (it plays), and quits.
#include <QApplication>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include "demo/childprocess.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    QVideoWidget video;
    video.resize(720, 576);
    video.show();
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    player.setVideoOutput(&video);
    bool framed = false;
    const auto reportOnceItPlays = [&] {
        if (!framed || player.position() <= 0)
            return;
        benchdemo::reportToParent();
        QApplication::quit();
    };
    QObject::connect(video.videoSink(), &QVideoSink::videoFrameChanged, &application, [&](const QVideoFrame& frame) {
        framed = framed || frame.isValid();
        reportOnceItPlays();
    });
    QObject::connect(&player, &QMediaPlayer::positionChanged, &application, reportOnceItPlays);
    player.setSource(QUrl::fromLocalFile(arguments.at(1)));
    player.play();
    QTimer::singleShot(30000, &application, [] { QApplication::exit(1); });
    return application.exec();
}

#pragma once
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QVideoFrame>
#include <functional>

class QVideoSink;

namespace platform {

// Takes a film's frames from GStreamer on a thread of its own and hands the newest one to the
// video output on the windows' thread.
//
// Qt's GStreamer sink hands every frame to the thread its QVideoSink lives on and waits 300 ms
// for it; when that thread takes the frame just before the wait runs out and is still passing it
// on when it does, the sink answers GStreamer with an error and the film ends with "Internal data
// stream error". A busy windows' thread loses that race. A sink on a thread that does nothing
// else always takes its frame at once; the windows' thread then shows the newest frame when it
// comes to it, and a late one is skipped instead of ending the film. At most one frame waits, so
// the decoder's buffers are not held up.
class FrameRelay {
public:
    FrameRelay();
    ~FrameRelay();
    FrameRelay(const FrameRelay&) = delete;
    FrameRelay& operator=(const FrameRelay&) = delete;

    // The sink the player renders into.
    QVideoSink* playerSink() const { return sink_; }
    // Where frames go: a QVideoSink, or an output with one (a QVideoWidget); none drops them.
    // Returns the output's sink.
    QVideoSink* setOutput(QObject* output);
    // Called on the windows' thread with each frame handed to the output.
    void setFrameHandedOver(std::function<void(const QVideoFrame&)> handedOver) { handedOver_ = std::move(handedOver); }

private:
    void frameRendered(const QVideoFrame& frame);  // on the relay's thread
    void handOver();                               // on the windows' thread

    QObject windowsSide_;  // queued hand-overs are delivered to it, and dropped with it
    QThread thread_;
    QVideoSink* sink_ = nullptr;  // lives on thread_; deleted once it has ended
    QPointer<QVideoSink> output_;
    std::function<void(const QVideoFrame&)> handedOver_;

    QMutex mutex_;
    QVideoFrame newest_;
    bool handOverAsked_ = false;
};

}  // namespace platform

/*
 * Carries frames between two threads through a single slot, newest_, guarded by mutex_:
 * frameRendered() fills it and handOver(), queued to windowsSide_, empties it.
 */
#include "platform/media/module/framerelay.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QVideoSink>
#include <utility>

namespace platform {

FrameRelay::FrameRelay() : sink_(new QVideoSink) {
    thread_.setObjectName(QStringLiteral("film frames"));
    sink_->moveToThread(&thread_);
    QObject::connect(sink_, &QVideoSink::videoFrameChanged, sink_,
                     [this](const QVideoFrame& frame) { frameRendered(frame); }, Qt::DirectConnection);
    thread_.start();
}

FrameRelay::~FrameRelay() {
    thread_.quit();
    thread_.wait();
    // Deleted only after wait(): with the thread ended, the sink has no event loop left that could
    // be using it.
    delete sink_;
}

QVideoSink* FrameRelay::setOutput(QObject* output) {
    auto* sink = qobject_cast<QVideoSink*>(output);
    if (sink == nullptr && output != nullptr)
        QMetaObject::invokeMethod(output, "videoSink", Q_RETURN_ARG(QVideoSink*, sink));
    output_ = sink;
    return sink;
}

void FrameRelay::frameRendered(const QVideoFrame& frame) {
    QMutexLocker lock(&mutex_);
    newest_ = frame;
    // Three frames arriving before the hand-over runs queue one call, which shows the third.
    if (std::exchange(handOverAsked_, true))
        return;
    QMetaObject::invokeMethod(&windowsSide_, [this] { handOver(); }, Qt::QueuedConnection);
}

void FrameRelay::handOver() {
    QVideoFrame frame;
    {
        // Released before the output takes the frame, so slow painting does not block
        // frameRendered().
        QMutexLocker lock(&mutex_);
        frame = std::exchange(newest_, QVideoFrame());
        handOverAsked_ = false;
    }
    if (!output_)
        return;
    output_->setVideoFrame(frame);
    if (handedOver_)
        handedOver_(frame);
}

}  // namespace platform

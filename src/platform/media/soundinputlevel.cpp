#include "platform/media/soundinputlevel.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>

#include "platform/logging.h"
#include "platform/media/pulselibrary.h"
#include "platform/media/soundoutput.h"
#include "platform/media/soundserver.h"

namespace platform {

namespace {

// The server's peak detection hands over one sample per measuring moment: the loudest of the
// moment. 25 moments a second let a meter follow speech without flicker.
constexpr pa_sample_spec PeakSpec{PA_SAMPLE_FLOAT32NE, 25, 1};

}  // namespace

// One measurement's stream; lives from start() to stop().
struct SoundInputLevel::Stream {
    SoundInputLevel* owner = nullptr;
    quint64 generation = 0;
    pa_stream* stream = nullptr;
};

SoundInputLevel::SoundInputLevel(QObject* parent) : QObject(parent) {
}

SoundInputLevel::~SoundInputLevel() {
    stop();
}

bool SoundInputLevel::start(const QString& inputName) {
    stop();
    SoundServer& server = SoundServer::instance();
    // Not waited for: a server that has not taken the connection yet is one that does not answer
    // now, and the measurement's stream is asked for without waiting for its answer.
    errorText_.clear();
    if (server.connection(&errorText_) != SoundServer::Connection::Ready) {
        if (errorText_.isEmpty())
            errorText_ = soundSystemNoAnswerReason();
        return false;
    }

    SoundServer::Lock lock;
    auto* measure = new Stream;
    measure->owner = this;
    measure->generation = ++generation_;
    measure->stream = pulse().pa_stream_new(server.context(), "level meter", &PeakSpec, nullptr);
    if (!measure->stream) {
        errorText_ = server.lastError();
        delete measure;
        return false;
    }
    pulse().pa_stream_set_state_callback(measure->stream, &SoundInputLevel::onStateChanged, measure);
    pulse().pa_stream_set_read_callback(measure->stream, &SoundInputLevel::onReadable, measure);
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(-1);
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = sizeof(float);  // each peak as soon as it is measured
    const auto flags =
        static_cast<pa_stream_flags_t>(PA_STREAM_PEAK_DETECT | PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    if (pulse().pa_stream_connect_record(measure->stream, inputName.toUtf8().constData(), &buffer, flags) < 0) {
        errorText_ = server.lastError();
        SoundServer::releaseStream(measure->stream, false);
        delete measure;
        return false;
    }
    stream_ = measure;
    return true;
}

void SoundInputLevel::stop() {
    if (!stream_)
        return;
    SoundServer::Lock lock;
    Stream* measure = stream_;
    stream_ = nullptr;
    ++generation_;  // reports of this measurement already on their way are dropped
    SoundServer::releaseStream(measure->stream, true);
    delete measure;
}

// The callbacks run on the server's thread with its lock held; stop() takes the same lock before
// it ends a measurement, so the measurement and its owner are alive while they run.
void SoundInputLevel::onStateChanged(pa_stream* stream, void* userdata) {
    auto* measure = static_cast<Stream*>(userdata);
    const pa_stream_state_t state = pulse().pa_stream_get_state(stream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
        measure->owner->post(measure->generation, 0.0, SoundServer::instance().lastError());
}

void SoundInputLevel::onReadable(pa_stream* stream, size_t, void* userdata) {
    auto* measure = static_cast<Stream*>(userdata);
    double peak = -1.0;  // none read
    const void* data = nullptr;
    size_t length = 0;
    while (pulse().pa_stream_peek(stream, &data, &length) == 0 && length > 0) {
        // No data with a length is a gap in the input: it is let go like samples.
        if (data) {
            const auto* samples = static_cast<const float*>(data);
            for (size_t i = 0; i < length / sizeof(float); ++i)
                peak = std::max(peak, static_cast<double>(std::fabs(samples[i])));
        }
        pulse().pa_stream_drop(stream);
    }
    if (peak >= 0.0)
        measure->owner->post(measure->generation, std::min(peak, 1.0), {});
}

void SoundInputLevel::post(quint64 generation, double peak, const QString& failure) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, peak, failure] {
            if (generation != generation_)
                return;
            if (failure.isEmpty()) {
                emit levelChanged(peak);
                return;
            }
            stop();
            errorText_ = failure;
            qCWarning(lcPlatform).noquote() << "The sound server ended a level measurement:" << failure;
            emit failed(failure);
        },
        Qt::QueuedConnection);
}

}  // namespace platform

#include "platform/media/pcmoutput.h"

#include <QMetaObject>
#include <optional>

#include "platform/logging.h"
#include "platform/media/soundserver.h"
#include "platform/media/pulselibrary.h"

namespace platform {

namespace {

// What the server keeps of a play ahead of its output: enough that a play goes on without a gap
// while this process waits a second for a core on an overloaded machine (a quarter of a second
// was heard to break up there). A play still starts at once: its samples are in memory and the
// first request is filled whole; a pause or a stop lets the buffered samples go.
constexpr pa_usec_t BufferUs = 1'000'000;
// Silence after the last sample: the server says a play has drained once its last sample has gone
// to the output, which may still be playing it when the play is let go; what the letting go cuts
// off is then this silence.
constexpr pa_usec_t TrailingSilenceUs = 60'000;

QByteArray withTrailingSilence(const QByteArray& samples, const pa_sample_spec& sampleSpec) {
    const auto bytes = static_cast<qsizetype>(pulse().pa_usec_to_bytes(TrailingSilenceUs, &sampleSpec));
    // Unsigned 8-bit samples are silent at their middle value, the others at zero.
    return samples + QByteArray(bytes, sampleSpec.format == PA_SAMPLE_U8 ? char(0x80) : char(0));
}

std::optional<pa_sample_format_t> sampleFormatOf(const WavFormat& format) {
    switch (format.bitsPerSample) {
        case 8: return PA_SAMPLE_U8;
        case 16: return PA_SAMPLE_S16LE;
        case 24: return PA_SAMPLE_S24LE;
        case 32: return PA_SAMPLE_S32LE;
        default: return std::nullopt;
    }
}

std::optional<pa_sample_spec> sampleSpecOf(const WavFormat& format) {
    const auto sampleFormat = sampleFormatOf(format);
    if (!format.isPcm() || !sampleFormat || openPulseLibrary() == nullptr)
        return std::nullopt;
    pa_sample_spec sampleSpec{*sampleFormat, format.sampleRate, static_cast<uint8_t>(format.channels)};
    if (format.channels == 0 || format.channels > PA_CHANNELS_MAX || !pulse().pa_sample_spec_valid(&sampleSpec) ||
        pulse().pa_frame_size(&sampleSpec) != format.blockAlign)
        return std::nullopt;
    return sampleSpec;
}

}  // namespace

// One play's stream and the samples it hands the server; lives from start() to stop().
struct PcmOutput::Stream {
    PcmOutput* owner = nullptr;
    quint64 generation = 0;
    pa_stream* stream = nullptr;
    pa_sample_spec sampleSpec{};
    QByteArray samples;
    qsizetype written = 0;
    pa_operation* drain = nullptr;
    bool drained = false;
    bool taken = false;  // the server has taken the stream (it was ready)
};

PcmOutput::PcmOutput(QObject* parent) : QObject(parent) {
}

PcmOutput::~PcmOutput() {
    stop();
}

bool PcmOutput::canPlay(const WavFormat& format) {
    return sampleSpecOf(format).has_value();
}

bool PcmOutput::start(const WavFormat& format, const QByteArray& samples, qint64 startMs) {
    stop();
    const auto sampleSpec = sampleSpecOf(format);
    if (!sampleSpec) {
        errorText_ = QStringLiteral("The sound server cannot play this sample format");
        return false;
    }
    // The caller has seen the server answer (connectSoundOutput): a play never waits for it here.
    SoundServer& server = SoundServer::instance();
    switch (server.connection(&errorText_)) {
        case SoundServer::Connection::Ready: break;
        case SoundServer::Connection::Waiting:
            errorText_ = QStringLiteral("the sound server has not answered yet");
            return false;
        case SoundServer::Connection::Failed: return false;
    }
    errorText_.clear();
    failedUnanswered_ = false;
    startMs_ = startMs;
    stoppedAt_ = startMs;
    lengthMs_ = wavBytesToMs(format, samples.size());

    SoundServer::Lock lock;
    auto* play = new Stream;
    play->owner = this;
    play->generation = ++generation_;
    play->sampleSpec = *sampleSpec;
    play->samples = withTrailingSilence(samples, *sampleSpec);
    pa_channel_map channels;
    pulse().pa_channel_map_init_extend(&channels, sampleSpec->channels, PA_CHANNEL_MAP_WAVEEX);
    play->stream = pulse().pa_stream_new(server.context(), "sound", &play->sampleSpec, &channels);
    if (!play->stream) {
        errorText_ = SoundServer::instance().lastError();
        delete play;
        return false;
    }
    pulse().pa_stream_set_state_callback(play->stream, &PcmOutput::onStateChanged, play);
    pulse().pa_stream_set_write_callback(play->stream, &PcmOutput::onWritable, play);
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(pulse().pa_usec_to_bytes(BufferUs, &play->sampleSpec));
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    pa_cvolume volume;
    pulse().pa_cvolume_set(&volume, sampleSpec->channels, pulse().pa_sw_volume_from_linear(volume_));
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pulse().pa_stream_connect_playback(play->stream, nullptr, &buffer, flags, &volume, nullptr) < 0) {
        errorText_ = SoundServer::instance().lastError();
        SoundServer::releaseStream(play->stream, false);
        delete play;
        return false;
    }
    stream_ = play;
    return true;
}

void PcmOutput::stop() {
    if (!stream_)
        return;
    SoundServer::Lock lock;
    stoppedAt_ = positionLocked();
    Stream* play = stream_;
    stream_ = nullptr;
    ++generation_;  // reports of this play already on their way are dropped
    if (play->drain) {
        pulse().pa_operation_cancel(play->drain);
        pulse().pa_operation_unref(play->drain);
    }
    SoundServer::releaseStream(play->stream, true);
    delete play;
}

bool PcmOutput::waitsForServer() const {
    if (!stream_)
        return false;
    SoundServer::Lock lock;
    const pa_stream_state_t state = pulse().pa_stream_get_state(stream_->stream);
    return state == PA_STREAM_UNCONNECTED || state == PA_STREAM_CREATING;
}

qint64 PcmOutput::position() const {
    if (!stream_)
        return stoppedAt_;
    SoundServer::Lock lock;
    return positionLocked();
}

qint64 PcmOutput::positionLocked() const {
    if (stream_->drained)
        return startMs_ + lengthMs_;
    pa_usec_t played = 0;
    if (pulse().pa_stream_get_time(stream_->stream, &played) < 0)
        return startMs_;  // the server has not told its timing yet
    return startMs_ + qMin(static_cast<qint64>(played / 1000), lengthMs_);
}

void PcmOutput::setVolume(double level) {
    volume_ = qBound(0.0, level, 1.0);
    if (!stream_)
        return;
    SoundServer::Lock lock;
    applyVolumeLocked();
}

void PcmOutput::applyVolumeLocked() {
    if (pulse().pa_stream_get_state(stream_->stream) != PA_STREAM_READY)
        return;  // the volume given at connection holds until then
    pa_cvolume volume;
    pulse().pa_cvolume_set(&volume, stream_->sampleSpec.channels, pulse().pa_sw_volume_from_linear(volume_));
    if (pa_operation* operation = pulse().pa_context_set_sink_input_volume(
            SoundServer::instance().context(), pulse().pa_stream_get_index(stream_->stream), &volume, nullptr, nullptr))
        pulse().pa_operation_unref(operation);
}

// The callbacks run on the server's thread with its lock held; stop() takes the same lock before
// it ends a play, so the play and its owner are alive while they run.
void PcmOutput::onStateChanged(pa_stream* stream, void* userdata) {
    auto* play = static_cast<Stream*>(userdata);
    const pa_stream_state_t state = pulse().pa_stream_get_state(stream);
    if (state == PA_STREAM_READY)
        play->taken = true;
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
        play->owner->post(play->generation, false, SoundServer::instance().lastError(), play->taken);
}

void PcmOutput::onWritable(pa_stream* stream, size_t bytes, void* userdata) {
    auto* play = static_cast<Stream*>(userdata);
    const qsizetype left = play->samples.size() - play->written;
    const qsizetype count = qMin(static_cast<qsizetype>(bytes), left);
    if (count > 0 &&
        pulse().pa_stream_write(stream, play->samples.constData() + play->written, static_cast<size_t>(count),
                                nullptr, 0, PA_SEEK_RELATIVE) == 0)
        play->written += count;
    // Draining also starts a play shorter than the server's start-up buffer.
    if (play->written == play->samples.size() && !play->drain)
        play->drain = pulse().pa_stream_drain(stream, &PcmOutput::onDrained, play);
}

void PcmOutput::onDrained(pa_stream*, int success, void* userdata) {
    auto* play = static_cast<Stream*>(userdata);
    if (!success)
        return;
    play->drained = true;
    play->owner->post(play->generation, true, {});
}

void PcmOutput::post(quint64 generation, bool played, const QString& reason, bool answered) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, played, reason, answered] {
            if (generation != generation_)
                return;
            stop();
            if (played) {
                emit finished();
            } else {
                errorText_ = reason;
                failedUnanswered_ = !answered;
                qCWarning(lcPlatform).noquote() << "The sound server ended a play:" << reason;
                emit failed(reason);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace platform

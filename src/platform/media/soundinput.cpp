#include "platform/media/soundinput.h"

#include <QByteArray>
#include <cmath>

#include "platform/media/soundserver.h"
#include "platform/media/pulselibrary.h"

namespace platform {

namespace {

// What the server told of one input.
struct InputInfo {
    bool found = false;
    bool monitor = false;
    QString description;
    pa_cvolume volume{};
};

// The name of the server's default input; empty when it has none. Under the server's lock.
QByteArray defaultInputNameLocked(bool* answered) {
    QByteArray name;
    *answered = SoundServer::instance().finish(pulse().pa_context_get_server_info(
        SoundServer::instance().context(),
        [](pa_context*, const pa_server_info* info, void* out) {
            if (info && info->default_source_name)
                *static_cast<QByteArray*>(out) = info->default_source_name;
        },
        &name));
    return name;
}

// The input of that name as the server has it now. Under the server's lock.
InputInfo inputInfoLocked(const QByteArray& name, bool* answered) {
    InputInfo input;
    *answered = SoundServer::instance().finish(pulse().pa_context_get_source_info_by_name(
        SoundServer::instance().context(), name.constData(),
        [](pa_context*, const pa_source_info* info, int eol, void* out) {
            if (eol != 0 || !info)
                return;
            auto* input = static_cast<InputInfo*>(out);
            input->found = true;
            input->monitor = info->monitor_of_sink != PA_INVALID_INDEX;
            input->description = QString::fromUtf8(info->description ? info->description : info->name);
            input->volume = info->volume;
        },
        &input));
    return input;
}

int percentOf(pa_volume_t volume) {
    return static_cast<int>(std::lround(100.0 * volume / PA_VOLUME_NORM));
}

pa_volume_t volumeOf(int percent) {
    return static_cast<pa_volume_t>(std::lround(qBound(0, percent, 100) * double(PA_VOLUME_NORM) / 100.0));
}

}  // namespace

SoundInput defaultSoundInput() {
    SoundInput result;
    SoundServer& server = SoundServer::instance();
    if (!server.connect(&result.reason))
        return result;
    SoundServer::Lock lock;
    result.state = SoundInput::State::NoInput;
    bool answered = false;
    const QByteArray name = defaultInputNameLocked(&answered);
    if (!answered) {
        result.reason = server.lastError();
        return result;
    }
    if (name.isEmpty()) {
        result.reason = QStringLiteral("the sound server has no default input");
        return result;
    }
    const InputInfo input = inputInfoLocked(name, &answered);
    if (!input.found || input.monitor) {
        result.reason = input.found ? QStringLiteral("the default input hears only what the server plays")
                                    : server.lastError();
        return result;
    }
    result.state = SoundInput::State::Found;
    result.name = QString::fromUtf8(name);
    result.description = input.description;
    result.volumePercent = percentOf(pulse().pa_cvolume_max(&input.volume));
    return result;
}

bool setSoundInputVolume(const QString& name, int percent, QString* why) {
    SoundServer& server = SoundServer::instance();
    QString problem;
    if (!server.connect(&problem)) {
        if (why)
            *why = problem;
        return false;
    }
    SoundServer::Lock lock;
    const QByteArray id = name.toUtf8();
    bool answered = false;
    InputInfo input = inputInfoLocked(id, &answered);
    if (!input.found) {
        if (why)
            *why = server.lastError();
        return false;
    }
    // Scaling keeps the channels' balance; an input at silence gets the level on every channel.
    pulse().pa_cvolume_scale(&input.volume, volumeOf(percent));
    int success = 0;
    answered = server.finish(pulse().pa_context_set_source_volume_by_name(
        server.context(), id.constData(), &input.volume,
        [](pa_context*, int ok, void* out) { *static_cast<int*>(out) = ok; }, &success));
    if (answered && success)
        return true;
    if (why)
        *why = server.lastError();
    return false;
}

}  // namespace platform

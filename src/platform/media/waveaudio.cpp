/*
 * Turns command names and calls into one execute() of the derived device, and handles what
 * surrounds it: the arguments meant for a single command, the error texts and the `done`
 * notification. run() is the way in for the named commands and the shortcuts alike.
 */
#include "platform/media/waveaudio.h"

#include <QMetaObject>

#include "platform/logging.h"

namespace platform {

namespace {

std::optional<MciCommand> commandByName(const QString& name) {
    static const struct {
        const char* name;
        MciCommand command;
    } commands[] = {
        {"open", MciCommand::Open}, {"play", MciCommand::Play},   {"pause", MciCommand::Pause},
        {"stop", MciCommand::Stop}, {"seek", MciCommand::Seek},   {"record", MciCommand::Record},
        {"save", MciCommand::Save}, {"close", MciCommand::Close}, {"prev", MciCommand::Prev},
    };
    const QString key = name.trimmed().toLower();
    for (const auto& entry : commands) {
        if (key == QLatin1String(entry.name))
            return entry.command;
    }
    return std::nullopt;
}

}  // namespace

bool WaveAudio::command(const QString& name) {
    const auto known = commandByName(name);
    // An unknown name does not reach run(), so the arguments set for the next command stay and no
    // `done` is sent.
    if (!known)
        return fail(QStringLiteral("Unknown command \"%1\"").arg(name));
    return run(*known);
}

bool WaveAudio::run(MciCommand command) {
    // Taken and cleared before the command runs, so that arguments set while it is busy are kept
    // for the one after it.
    const CommandArguments arguments = next_;
    next_ = CommandArguments{};
    lastError_.clear();
    noOutputReason_.clear();
    const bool ok = execute(command, arguments);
    const bool reportsItsEnd = command == MciCommand::Play || command == MciCommand::Record;
    // A Play or Record that failed to start has no end to report, so its failure is sent from
    // here.
    if (arguments.notify && (!ok || !reportsItsEnd))
        notifyDone(ok ? mci::NotifySuccessful : mci::NotifyFailure);
    return ok;
}

void WaveAudio::notifyDone(int notifyCode) {
    QMetaObject::invokeMethod(
        this, [this, notifyCode] { emit done(notifyCode); }, Qt::QueuedConnection);
}

bool WaveAudio::failForNoOutput(const QString& reason, const QString& why) {
    fail(reason);
    // Set after fail(), which clears it.
    noOutputReason_ = why;
    return false;
}

bool WaveAudio::fail(const QString& reason) {
    noOutputReason_.clear();
    lastError_ = reason;
    qCWarning(lcPlatform).noquote() << "Sound device:" << reason;
    return false;
}

}  // namespace platform

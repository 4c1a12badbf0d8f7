/*
 * Finds the sound server's default input and sets an input's level through a chain of asynchronous
 * questions, with one on its way at a time. begin() starts a task, and goOn() takes it from
 * connecting through ask() to lookedUp() or volumeSet(). goOn() is driven by the look_ timer and
 * by the callbacks, which write into answers_ on the server's thread and queue a call to the
 * owner. A lookup asks for the default name and then for that input; a level asks for the input
 * and then sets it.
 */
#include "platform/media/soundinput.h"

#include <QByteArray>
#include <QMetaObject>
#include <cmath>

#include "platform/media/pulselibrary.h"
#include "platform/media/soundoutput.h"
#include "platform/media/soundserver.h"

namespace platform {

namespace {

// How often a task looks whether the server has taken its connection, and whether its limit has
// passed; each answer to a question wakes it at once.
constexpr int LookIntervalMs = 100;

// PA_VOLUME_NORM counts as 100, and an amplified input gives more: 98304 against a norm of 65536
// comes out as 150.
int percentOf(pa_volume_t volume) {
    return static_cast<int>(std::lround(100.0 * volume / PA_VOLUME_NORM));
}

// Percentages outside 0 to 100 are clamped: 150 gives PA_VOLUME_NORM (65536), and 50 gives 32768.
pa_volume_t volumeOf(int percent) {
    return static_cast<pa_volume_t>(std::lround(qBound(0, percent, 100) * double(PA_VOLUME_NORM) / 100.0));
}

}  // namespace

// What the server answered, as its callbacks write it: on the server's thread with its lock
// held, read under the same lock. The object's destructor cancels the question on its way under
// that lock, so no callback runs for it afterwards.
struct DefaultSoundInput::Answers {
    DefaultSoundInput* owner = nullptr;
    bool failed = false;  // the server answered with an error
    QByteArray defaultName;
    bool found = false;
    bool monitor = false;
    QString description;
    pa_cvolume volume{};

    // Queued, because this runs on the server's thread with the lock held: goOn() has to run on
    // the owner's thread, where the task's fields are used, and it takes the lock itself.
    void wakeOwner() {
        QMetaObject::invokeMethod(
            owner, [target = owner] { target->goOn(); }, Qt::QueuedConnection);
    }
};

DefaultSoundInput::DefaultSoundInput(QObject* parent)
    : QObject(parent), answers_(std::make_unique<Answers>()) {
    answers_->owner = this;
    look_.setInterval(LookIntervalMs);
    connect(&look_, &QTimer::timeout, this, &DefaultSoundInput::goOn);
}

DefaultSoundInput::~DefaultSoundInput() {
    dropOperation();
}

// A lookup takes the place of whatever task is running. A level still in wantedVolume_ stays there
// and is sent from lookedUp().
void DefaultSoundInput::lookUp() {
    dropOperation();
    begin(Task::LookUp);
}

void DefaultSoundInput::setVolume(const QString& name, int percent) {
    // Replaces a level still waiting: with 40 on its way, asking for 50 and then 60 sends 60 next.
    wantedVolume_ = std::pair(name, percent);
    if (task_ == Task::None)
        begin(Task::SetVolume);
}

void DefaultSoundInput::begin(Task task) {
    if (task == Task::SetVolume) {
        // The level moves out of wantedVolume_, so one asked for meanwhile cannot change the task
        // under way.
        settingVolume_ = *wantedVolume_;
        wantedVolume_.reset();
    }
    task_ = task;
    step_ = Step::Connecting;
    waited_ = false;
    since_.start();
    look_.start();
    // The first look happens at once, so a refused connection emits its signal before the call
    // that began the task returns.
    goOn();
}

void DefaultSoundInput::goOn() {
    if (task_ == Task::None)
        return;
    // since_ starts in begin(), not with each question, so the limit covers the whole task.
    if (since_.hasExpired(SoundServer::AnswerLimitMs)) {
        giveUp();
        return;
    }
    if (step_ == Step::Connecting) {
        QString why;
        switch (SoundServer::instance().connection(&why)) {
            case SoundServer::Connection::Waiting: waited_ = true; return;
            case SoundServer::Connection::Failed: giveUp(why); return;
            case SoundServer::Connection::Ready: break;
        }
        // A level names its input itself, but the input is still asked about first, because
        // SettingVolume scales the volume it has now.
        if (!ask(task_ == Task::LookUp ? Step::AskingDefault : Step::AskingInput))
            giveUp(SoundServer::instance().lastError());
        return;
    }
    pa_operation_state_t state = PA_OPERATION_RUNNING;
    QString error;
    {
        SoundServer::Lock lock;
        if (operation_)
            state = pulse().pa_operation_get_state(operation_);
        if (state == PA_OPERATION_RUNNING) {
            waited_ = true;
            return;
        }
        // operation_ is not null here, as a missing one leaves `state` at RUNNING. A finished
        // question calls back no more, so answers_ is read below without the lock.
        pulse().pa_operation_unref(operation_);
        operation_ = nullptr;
        if (answers_->failed)
            error = SoundServer::instance().lastError();
    }
    if (state == PA_OPERATION_CANCELLED) {  // the connection went with the question
        waited_ = true;
        giveUp();
        return;
    }
    SoundInput input;
    input.state = SoundInput::State::NoInput;
    switch (step_) {
        case Step::Connecting: break;
        case Step::AskingDefault:
            if (answers_->failed) {
                waited_ = true;  // a server that answers tells its default input
                giveUp(error);
            } else if (answers_->defaultName.isEmpty()) {
                input.reason = QStringLiteral("the sound server has no default input");
                lookedUp(input);
            } else if (!ask(Step::AskingInput)) {
                giveUp(SoundServer::instance().lastError());
            }
            return;
        case Step::AskingInput:
            if (task_ == Task::SetVolume) {
                if (!answers_->found)
                    volumeSet(false, error);
                else if (!ask(Step::SettingVolume))
                    volumeSet(false, SoundServer::instance().lastError());
                return;
            }
            if (!answers_->found || answers_->monitor) {
                input.reason = answers_->found
                                   ? QStringLiteral("the default input hears only what the server plays")
                                   : error;
            } else {
                input.state = SoundInput::State::Found;
                input.name = QString::fromUtf8(answers_->defaultName);
                input.description = answers_->description;
                input.volumePercent = percentOf(pulse().pa_cvolume_max(&answers_->volume));
            }
            lookedUp(input);
            return;
        case Step::SettingVolume: volumeSet(!answers_->failed, error); return;
    }
}

bool DefaultSoundInput::ask(Step step) {
    SoundServer& server = SoundServer::instance();
    SoundServer::Lock lock;
    step_ = step;
    // The steps share one answers_, so an error left by an earlier question must not be taken for
    // this one's.
    answers_->failed = false;
    pa_context* context = server.context();
    switch (step) {
        case Step::Connecting: return true;
        case Step::AskingDefault:
            // A reply without a default name leaves this empty, which goOn() reports as NoInput.
            answers_->defaultName.clear();
            operation_ = pulse().pa_context_get_server_info(
                context,
                [](pa_context*, const pa_server_info* info, void* out) {
                    auto* answers = static_cast<Answers*>(out);
                    if (!info)
                        answers->failed = true;
                    else if (info->default_source_name)
                        answers->defaultName = info->default_source_name;
                    answers->wakeOwner();
                },
                answers_.get());
            break;
        case Step::AskingInput: {
            answers_->found = false;
            const QByteArray name =
                task_ == Task::LookUp ? answers_->defaultName : settingVolume_.first.toUtf8();
            operation_ = pulse().pa_context_get_source_info_by_name(
                context, name.constData(),
                [](pa_context*, const pa_source_info* info, int eol, void* out) {
                    auto* answers = static_cast<Answers*>(out);
                    // The reply comes as a list: eol is 0 with an entry, positive at the end and
                    // negative on an error. The owner is woken at the end or the error, not at the
                    // entry.
                    if (eol < 0)
                        answers->failed = true;
                    if (eol == 0 && info) {
                        answers->found = true;
                        answers->monitor = info->monitor_of_sink != PA_INVALID_INDEX;
                        answers->description =
                            QString::fromUtf8(info->description ? info->description : info->name);
                        // `info` is valid only during the callback, so what goOn() needs later is
                        // copied.
                        answers->volume = info->volume;
                    }
                    if (eol != 0)
                        answers->wakeOwner();
                },
                answers_.get());
            break;
        }
        case Step::SettingVolume: {
            // Scaling keeps the channels' balance; an input at silence gets the level on every
            // channel.
            pa_cvolume volume = answers_->volume;
            // The loudest channel gets the wanted level and the others follow in proportion:
            // channels at 32768 and 65536 set to 50 percent become 16384 and 32768.
            pulse().pa_cvolume_scale(&volume, volumeOf(settingVolume_.second));
            operation_ = pulse().pa_context_set_source_volume_by_name(
                context, settingVolume_.first.toUtf8().constData(), &volume,
                [](pa_context*, int ok, void* out) {
                    auto* answers = static_cast<Answers*>(out);
                    answers->failed = !ok;
                    answers->wakeOwner();
                },
                answers_.get());
            break;
        }
    }
    // Null means the question was not sent: no callback will come, so the caller has to end the
    // task.
    return operation_ != nullptr;
}

void DefaultSoundInput::lookedUp(const SoundInput& input) {
    // Cleared before the signal, so a slot can begin another task from within it. If it does, the
    // check after the signal leaves the waiting level to the end of that task.
    task_ = Task::None;
    look_.stop();
    emit found(input);
    if (task_ == Task::None && wantedVolume_)
        begin(Task::SetVolume);
}

// Success emits nothing; the caller hears of a level only through volumeNotSet().
void DefaultSoundInput::volumeSet(bool done, const QString& why) {
    task_ = Task::None;
    look_.stop();
    if (!done)
        emit volumeNotSet(why);
    if (task_ == Task::None && wantedVolume_)
        begin(Task::SetVolume);
}

// A server that kept the task waiting and then failed it is one that does not answer; one that
// refused at once is not running.
void DefaultSoundInput::giveUp(const QString& why) {
    dropOperation();
    // A connection refused at the first look gives NoServer with the server's reason; one that was
    // Waiting at first and Failed at a later look gives NoAnswer with the general reason.
    const bool answers = !waited_ && !since_.hasExpired(SoundServer::AnswerLimitMs);
    const QString reason = answers && !why.isEmpty() ? why : soundSystemNoAnswerReason();
    if (task_ == Task::SetVolume) {
        wantedVolume_.reset();  // a later level would only wait as long again
        volumeSet(false, reason);
        return;
    }
    SoundInput input;
    input.state = answers ? SoundInput::State::NoServer : SoundInput::State::NoAnswer;
    input.reason = reason;
    lookedUp(input);
}

void DefaultSoundInput::dropOperation() {
    // Without a question pulse() is not called, so destroying an unused object does not open the
    // library.
    if (!operation_)
        return;
    SoundServer::Lock lock;
    // Dropping the reference alone would not stop the callback, which would then write into
    // answers_ after a new task had begun or the object had gone.
    pulse().pa_operation_cancel(operation_);
    pulse().pa_operation_unref(operation_);
    operation_ = nullptr;
}

}  // namespace platform

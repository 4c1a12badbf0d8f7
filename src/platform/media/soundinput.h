#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

struct pa_operation;

namespace platform {

// The microphone a program hears when it names none: the sound server's default input (its
// default source). A monitor input, which hears what the server plays, is no microphone: where
// the server has nothing else it offers one as its default, and the learner has no microphone.
struct SoundInput {
    enum class State {
        NoServer,  // no sound server runs
        NoAnswer,  // the server did not answer within its limit (stopped, or far too busy)
        NoInput,
        Found,
    };
    State state = State::NoServer;
    QString name;         // the server's name for the input
    QString description;  // what the learner knows it by
    // The input's level in percent of its normal level (100); the loudest channel's, where the
    // channels differ.
    int volumePercent = 0;
    QString reason;  // why there is no input, from the server
};

// The default input and its volume, asked of the sound server (SoundServer) without waiting for
// it on the calling thread: a server that stands still answers nothing, and the windows must go
// on meanwhile. Each ask is answered by a signal, once the server has answered or has not within
// its limit (SoundServer::AnswerLimitMs); the questions on their way go with the object.
class DefaultSoundInput : public QObject {
    Q_OBJECT
public:
    explicit DefaultSoundInput(QObject* parent = nullptr);
    ~DefaultSoundInput() override;

    // Asks for the server's default input: found() brings it.
    void lookUp();
    // Sets the input's level to `percent` of its normal level (0 to 100); the channels keep
    // their balance. Levels asked for while the server has not answered an earlier one are not
    // each sent: the last one is, once it has. volumeNotSet() when the server refused or did
    // not answer.
    void setVolume(const QString& name, int percent);
    // A question of this object is on its way and the server has not answered it yet.
    bool waitsForServer() const { return task_ != Task::None; }

signals:
    void found(const platform::SoundInput& input);
    void volumeNotSet(const QString& why);

private:
    enum class Task { None, LookUp, SetVolume };
    enum class Step { Connecting, AskingDefault, AskingInput, SettingVolume };
    struct Answers;

    void begin(Task task);
    // Takes the task on as far as the server has answered; asked by a timer and at each answer.
    void goOn();
    bool ask(Step step);
    void lookedUp(const SoundInput& input);
    void volumeSet(bool done, const QString& why);
    // Ends the task, the server not having answered; `why` when it refused at once.
    void giveUp(const QString& why = {});
    void dropOperation();

    Task task_ = Task::None;
    Step step_ = Step::Connecting;
    std::unique_ptr<Answers> answers_;  // written by the server's thread under its lock
    pa_operation* operation_ = nullptr;
    QElapsedTimer since_;  // when the task began
    bool waited_ = false;  // the server has kept the task waiting
    QTimer look_;
    // The level to set: the input's name and the percentage, once the task on its way is done.
    std::optional<std::pair<QString, int>> wantedVolume_;
    std::pair<QString, int> settingVolume_;
};

}  // namespace platform

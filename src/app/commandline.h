#pragma once
#include <QCommandLineOption>
#include <QString>
#include <optional>

class QCommandLineParser;

namespace app {

// What the player's command line asks for: the edition to start, the pack to start it as
// (its build's pack when none), whether to start it as the page editor, whether voice commands
// are available in the run, or the developer's program list instead.
struct ProgramChoice {
    int edition = 1;
    std::optional<qint16> pack;
    bool design = false;
    // Voice commands available, which no edition had: the learner turns them on in the settings.
    bool voiceCommands = false;
    bool selectProgram = false;
};

struct ProgramChoiceRead {
    std::optional<ProgramChoice> choice;
    QString error;  // why the command line asks for nothing that can start
};

// The player's options on a command-line parser: "--edition", "--pack", "--design",
// "--voice-commands" and "--select-program".
class ProgramOptions {
public:
    ProgramOptions();

    void addTo(QCommandLineParser& parser) const;
    // The choice of a parser that has read the command line; an edition outside 1 to 30, a
    // pack the edition does not come in, or a pack or design mode with the developer's list is
    // an error.
    ProgramChoiceRead read(const QCommandLineParser& parser) const;

private:
    QCommandLineOption edition_;
    QCommandLineOption pack_;
    QCommandLineOption design_;
    QCommandLineOption voiceCommands_;
    QCommandLineOption selectProgram_;
};

}  // namespace app

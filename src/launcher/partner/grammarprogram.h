#pragma once
#include <QString>

namespace core {
class CourseDisc;
class MessageBoxes;
class RegistryAccess;
}  // namespace core

namespace launcher {

// Starts another program without waiting for it and without a shell.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // True when the program was started.
    virtual bool startDetached(const QString& program) = 0;
};

// The real starter: QProcess with an empty argument list.
class ProcessStarter : public ProgramStarter {
public:
    bool startDetached(const QString& program) override;
};

// The partner packs' grammar element: the maker's separate grammar program, started from the
// folder its installer left in the registry, once its disc ("Grammar...") is in a drive.
// The course's DataRoot is left alone: the grammar disc is only looked for, so later course
// reads still go to the course data. A missing registry value, a program that is not there
// or cannot run here, and a failed start each give one message naming the path.
class GrammarProgram {
public:
    GrammarProgram(core::CourseDisc& disc, core::MessageBoxes& messages, core::RegistryAccess& registry,
                   ProgramStarter& starter);

    // Looks for the disc (prompting until it is there; Cancel ends at once), reads the
    // folder, and starts the program found there.
    void start();

    static constexpr const char* DiscLabel = "Grammar";
    static constexpr const char* RegistryKey = "SoftWare\\Zentro Vale\\";
    static constexpr const char* RegistryValue = "ExePath";
    static constexpr const char* ProgramName = "Zentrova.exe";

private:
    bool waitForDisc();
    void refuse(const QString& text);

    core::CourseDisc& disc_;
    core::MessageBoxes& messages_;
    core::RegistryAccess& registry_;
    ProgramStarter& starter_;
};

}  // namespace launcher

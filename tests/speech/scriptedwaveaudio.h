/*
 * Replaces a wave device in tests: execute() writes down the name of each command that reaches it
 * and changes a mode number, so a test can check the order of commands and the resulting state
 * without sound hardware.
 */
#pragma once
#include <QFile>
#include <QStringList>

#include "platform/files/winpath.h"
#include "platform/media/waveaudio.h"

namespace speech {

// A device that keeps the commands it was given and moves its mode as a real one would. Only
// an existing file opens.
class ScriptedWaveAudio : public platform::WaveAudio {
public:
    QStringList commands;
    qint64 soundLength = 4500;

    int mode() const override { return mode_; }
    qint64 position() const override { return 0; }
    // Nothing open reports length 0, whatever soundLength holds; a test may change soundLength to
    // stand for another sound.
    qint64 length() const override { return mode_ == platform::mci::ModeNotOpen ? 0 : soundLength; }
    void setOutputLevel(double) override {}

protected:
    bool execute(platform::MciCommand command, const CommandArguments&) override {
        using C = platform::MciCommand;
        static const char* const names[] = {"Open",   "Play", "Pause", "Stop", "Seek",
                                            "Record", "Save", "Close", "Prev"};
        // The command's numeric value is the index, so the table has to keep the enumerators'
        // order. The name is noted before the checks below, so a refused command appears in the
        // list too.
        commands.append(QString::fromLatin1(names[static_cast<int>(command)]));
        if (command == C::Open) {
            const QString native = platform::resolvePath(fileName());
            if (native.isEmpty() || !QFile::exists(native))
                return fail(QStringLiteral("no file"));
            mode_ = platform::mci::ModeStopped;
            return true;
        }
        // Close is handled before the check for an open device, so closing twice or closing an
        // unopened device succeeds.
        if (command == C::Close) {
            mode_ = platform::mci::ModeNotOpen;
            return true;
        }
        if (mode_ == platform::mci::ModeNotOpen)
            return fail(QStringLiteral("not open"));
        switch (command) {
            case C::Play: mode_ = platform::mci::ModePlaying; break;
            case C::Pause: mode_ = platform::mci::ModePaused; break;
            case C::Stop: mode_ = platform::mci::ModeStopped; break;
            case C::Record: mode_ = platform::mci::ModeRecording; break;
            // Seek, Save and Prev are noted and succeed but leave the mode as it is.
            default: break;
        }
        return true;
    }

private:
    int mode_ = platform::mci::ModeNotOpen;
};

}  // namespace speech

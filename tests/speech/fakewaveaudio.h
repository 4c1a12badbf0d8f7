#pragma once
#include <QFile>
#include <QStringList>

#include "platform/files/winpath.h"
#include "platform/media/waveaudio.h"

namespace speech {

// A wave-audio device that opens any file that exists, "plays" until the test ends the play
// (finishPlay) and keeps every command it was given.
class FakeWaveAudio : public platform::WaveAudio {
public:
    QStringList commands;
    qint64 fakePosition = 0;
    qint64 fakeLength = 1000;
    int fakeMode = platform::mci::ModeNotOpen;
    bool playPending = false;

    int mode() const override { return fakeMode; }
    qint64 position() const override { return fakePosition; }
    qint64 length() const override { return fakeLength; }
    void setOutputLevel(double) override {}

    // The play ends: `done` follows, as on the device.
    void finishPlay() {
        playPending = false;
        fakeMode = platform::mci::ModeStopped;
        notifyDone(platform::mci::NotifySuccessful);
    }
    void position(qint64 ms) {
        fakePosition = ms;
        emit statusUpdate();
    }

protected:
    bool execute(platform::MciCommand command, const CommandArguments& arguments) override {
        switch (command) {
            case platform::MciCommand::Open:
                commands << QStringLiteral("open ") + fileName();
                if (!QFile::exists(platform::resolvePath(fileName())))
                    return fail(QStringLiteral("File not found: %1").arg(fileName()));
                fakeMode = platform::mci::ModeStopped;
                return true;
            case platform::MciCommand::Play:
                commands << QStringLiteral("play");
                fakeMode = platform::mci::ModePlaying;
                playPending = arguments.notify;
                return true;
            case platform::MciCommand::Close:
                commands << QStringLiteral("close");
                fakeMode = platform::mci::ModeNotOpen;
                return true;
            case platform::MciCommand::Record: commands << QStringLiteral("record"); return true;
            case platform::MciCommand::Save: commands << QStringLiteral("save"); return true;
            default: return true;
        }
    }
};

}  // namespace speech

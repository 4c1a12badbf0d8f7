#pragma once
#include "platform/media/clipplayer.h"
#include "platform/media/waveaudio.h"

namespace testsupport {

// A wave-audio device that plays nothing: every command fails at once. For windows whose
// sounds no test listens to.
class SilentWaveAudio : public platform::WaveAudio {
public:
    int mode() const override { return platform::mci::ModeNotOpen; }
    qint64 position() const override { return 0; }
    qint64 length() const override { return 0; }
    void setOutputLevel(double) override {}

protected:
    bool execute(platform::MciCommand, const CommandArguments&) override {
        return fail(QStringLiteral("no sound in this test"));
    }
};

// The program's clip player on a silent device.
inline std::unique_ptr<platform::ClipPlayer> silentClipPlayer() {
    return std::make_unique<platform::ClipPlayer>(std::make_unique<SilentWaveAudio>());
}

}  // namespace testsupport

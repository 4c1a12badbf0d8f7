#pragma once
#include <QObject>
#include <QString>
#include <memory>

#include "platform/media/mediamodule.h"
#include "platform/speech/speechengines.h"

class QTemporaryFile;

namespace platform {

// The agent character's voice: the text spoken by espeak-ng and played on Qt Multimedia (through
// the media module).
// `finished` follows the end of each speech, also when it was stopped or could not play, so
// that the listener never waits for a voice that does not come.
class SpeechVoice : public QObject {
    Q_OBJECT
public:
    explicit SpeechVoice(QObject* parent = nullptr);
    ~SpeechVoice() override;

    // False when espeak-ng gives no sound for the text; the voice then stays silent.
    bool speak(const QString& text);
    void stop();
    bool isSpeaking() const { return speaking_; }

signals:
    void finished();

private:
    void end();

    std::unique_ptr<MediaPlayerPort> player_;  // none when the media module does not load
    std::unique_ptr<QTemporaryFile> file_;  // the speech as a WAV file while it plays
    bool speaking_ = false;
};

}  // namespace platform

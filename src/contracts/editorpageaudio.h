#pragma once
#include <QPoint>
#include <QString>
#include <optional>

#include "contracts/recorder.h"

namespace contracts {

// The page audio as the page editor uses it: the speaker the editor keys chose, stopping it,
// letting go of its file, the audio bar on a recording, what the recorder plays, the script
// line's menu at a point of the page surface.
class EditorPageAudio {
public:
    virtual ~EditorPageAudio() = default;

    virtual int selectedRole() const = 0;
    virtual void setSelectedRole(int role) = 0;
    // A Record's recorder takes the audio: the page's last mouse button becomes the left and the
    // page's sound stops.
    virtual void stopPageAudioForRecorder() = 0;
    virtual void closePageAudio() = 0;
    virtual void resetAudioBarFor(const QString& recordName) = 0;
    virtual std::optional<RecorderPageAudio> recorderPageAudio() = 0;
    virtual void showScriptLineMenu(int index, const QPoint& surfacePoint) = 0;
};

}  // namespace contracts

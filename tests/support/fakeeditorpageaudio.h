#pragma once
#include <QStringList>

#include "contracts/editorpageaudio.h"

namespace testsupport {

// The page audio as the page editor uses it, without a page window: the speaker chosen, and
// each other call noted in `calls` ("closePageAudio", "showScriptLineMenu 3 20 30"). It has no
// sound device for a recorder.
class FakeEditorPageAudio : public contracts::EditorPageAudio {
public:
    int selectedRole() const override { return role; }
    void setSelectedRole(int chosen) override { role = chosen; }
    void stopPageAudioForRecorder() override { calls << QStringLiteral("stopPageAudioForRecorder"); }
    void closePageAudio() override { calls << QStringLiteral("closePageAudio"); }
    void resetAudioBarFor(const QString& recordName) override {
        calls << QStringLiteral("resetAudioBarFor ") + recordName;
    }
    std::optional<contracts::RecorderPageAudio> recorderPageAudio() override { return std::nullopt; }
    void showScriptLineMenu(int index, const QPoint& surfacePoint) override {
        calls << QStringLiteral("showScriptLineMenu %1 %2 %3")
                     .arg(index)
                     .arg(surfacePoint.x())
                     .arg(surfacePoint.y());
    }

    int role = 0;
    QStringList calls;
};

}  // namespace testsupport

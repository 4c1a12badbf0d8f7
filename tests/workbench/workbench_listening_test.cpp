// The workbench listens to script lines on the program's clip player, to a private sound
// server whose output is recorded: each line is heard from its start to its end.
#include <QFileInfo>

#include "coursedata/coursedatafixture.h"
#include "platform/media/wavformat.h"
#include "support/fakemessageboxes.h"
#include "support/fakevolumes.h"
#include "support/heardsound.h"
#include "support/privatepulseserver.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"
#include "workbench/workbenchservices.h"

namespace {

constexpr int RecordingRate = 44100;
constexpr int TonePeak = 8191;  // the tone fixtures' quarter of full scale

class ScriptLineListening : public testsupport::WithPulseServer<CoursedataFixture> {};

// "Get Corvelle Sound Scripts" plays each line's part and goes on once it has been heard; the
// first line of a sound starts at 0 and is heard to its end, not the whole sound.
TEST_F(ScriptLineListening, EachLineIsHeardFromItsStartToItsEnd) {
    const QString sound = workspace.writeFile(
        QStringLiteral("line.wav"), testsupport::toneWav(platform::WavFormat::pcm(22050, 1, 16), 2000));
    testsupport::FakeMessageBoxes boxes;
    testsupport::FakeVolumes volumes;
    const workbench::WorkbenchServices services =
        workbench::systemWorkbenchServices(boxes, *settings, *paths, volumes);
    const struct {
        const char* name;
        qint64 from;
        qint64 to;
    } cases[] = {
        {"the first line, from the start", 0, 400},
        {"a later line", 1000, 1500},
    };
    testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString recording = workspace.filePath(QStringLiteral("heard%1.wav").arg(index++));
        ASSERT_TRUE(server.startRecording(recording, RecordingRate));
        EXPECT_TRUE(services.playSegment(sound, c.from, c.to));
        // The recording lags the output: it holds the end once it has grown by a good while more.
        const qint64 size = QFileInfo(recording).size();
        EXPECT_TRUE(testsupport::waitFor([&] { return QFileInfo(recording).size() > size + RecordingRate; }));
        ASSERT_TRUE(server.stopRecording());
        const testsupport::Heard heard = testsupport::heardIn(recording, TonePeak);
        EXPECT_NEAR(heard.spanMs, c.to - c.from, 20);
        EXPECT_NEAR(heard.level, TonePeak, TonePeak / 10);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <cmath>

#include "fakewaveaudio.h"
#include "platform/charts/flatchartmodule.h"
#include "platform/charts/module/flatchartdrawing.h"
#include "speech/pronunciation/formcomparevoice.h"
#include "speech/pronunciation/loudnesschartview.h"
#include "speech/pronunciation/pronunciationwindows.h"
#include "support/chartviews.h"
#include "support/fakemessageboxes.h"
#include "support/modulefolder.h"
#include "support/programstatefixture.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

namespace speech {
namespace {

class CompareVoiceTest : public testsupport::ProgramStateFixture {
protected:
    void SetUp() override {
        ProgramStateFixture::SetUp();
        core::appState().paths.tempFolder = workspace.filePath(QStringLiteral("temp/"));
        workspace.makeFolder(QStringLiteral("temp"));
        core::appState().paths.dataRoot = workspace.folderText();
        // The word: 1.2 s at 22.05 kHz, 16 bits; the template: 22.05 kHz, 8 bits, a moment of sound.
        wordSound = workspace.writeFile(QStringLiteral("words/goodbye.wav"),
                                        testsupport::toneWav(platform::WavFormat::pcm(22050, 1, 16), 1200));
        workspace.writeFile(QStringLiteral("123.tzh/Wav/sample22K8.wav"),
                            testsupport::toneWav(platform::WavFormat::pcm(22050, 1, 8), 600));
    }

    VoiceComparisonServices services() {
        VoiceComparisonServices s{*paths,
                                  [this] {
                                      auto device = std::make_unique<FakeWaveAudio>();
                                      devices.push_back(device.get());
                                      return device;
                                  },
                                  [this](const QString& word, const QString&) {
                                      asked.append(word);
                                      return word == QStringLiteral("goodbye") ? wordSound : QString();
                                  }};
        return s;
    }
    FakeWaveAudio& recorder() const { return *devices.at(0); }
    FakeWaveAudio& player() const { return *devices.at(1); }
    QString myVoice() const { return workspace.filePath(QStringLiteral("temp/MyVoice.wav")); }

    QString wordSound;
    QStringList asked;
    std::vector<FakeWaveAudio*> devices;
};

TEST_F(CompareVoiceTest, TheWordIsShownPlayedAndCharted) {
    workspace.writeFile(QStringLiteral("temp/MyVoice.wav"), "an earlier recording");
    FormCompareVoice window(services());
    window.load(QStringLiteral(" good-bye.wav "));
    EXPECT_EQ(window.labelWord()->text(), QStringLiteral("good-bye"));
    EXPECT_EQ(asked, QStringList{QStringLiteral("goodbye")});
    EXPECT_EQ(player().commands.last(), QStringLiteral("play"));
    EXPECT_FALSE(QFile::exists(myVoice()));
    const VoiceChart& chart = window.comparison().chart();
    EXPECT_EQ(chart.rowCount, 26);
    ASSERT_EQ(chart.series.size(), 1u);
    EXPECT_GT(chart.series[0][1], 0);

    // Compare before any recording: the word's series and an empty one.
    emit window.cmdCompare()->clicked();
    ASSERT_EQ(window.comparison().chart().series.size(), 2u);
    EXPECT_TRUE(window.comparison().chart().series[1].empty());
}

// The labels a value axis shows: its ticks from the anchor every interval over its range, each
// written as a whole number as the axis's "%d" format writes it.
QStringList tickLabels(const QValueAxis& axis) {
    QStringList labels;
    if (axis.tickType() != QValueAxis::TicksDynamic || axis.tickInterval() <= 0)
        return labels;
    for (double value = axis.tickAnchor(); value <= axis.max() + 1e-9; value += axis.tickInterval())
        if (value >= axis.min() - 1e-9)
            labels << QString::number(static_cast<qint64>(value));
    return labels;
}

// Both axes of the loudness charts count whole things: their labels are whole numbers, each
// once, few enough to read, and the highest curve stays under the top label.
TEST(LoudnessChartAxes, TickLabelsAreWholeNumbersEachOnce) {
    for (const int rowCount : {0, 2, 3, 5, 26, 40}) {
        for (const double peak : {0.0, 1.0, 7.0, 905.0, 32767.0}) {
            QChartView view;
            std::vector<double> rows(static_cast<size_t>(rowCount), 0.0);
            if (!rows.empty())
                rows[rows.size() / 2] = peak;
            platform::drawFlatChart(
                *view.chart(), loudnessFlatChart(rowCount, {{QStringLiteral("Model"), Qt::green, rows}}));
            const QList<QAbstractAxis*> axes = view.chart()->axes();
            ASSERT_EQ(axes.size(), 2);
            for (QAbstractAxis* abstract : axes) {
                const auto* axis = qobject_cast<QValueAxis*>(abstract);
                ASSERT_NE(axis, nullptr);
                const QStringList labels = tickLabels(*axis);
                SCOPED_TRACE(QStringLiteral("%1 rows, peak %2: %3")
                                 .arg(rowCount)
                                 .arg(peak)
                                 .arg(labels.join(u','))
                                 .toStdString());
                EXPECT_GE(labels.size(), 2);
                EXPECT_LE(labels.size(), 10);
                EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
                EXPECT_EQ(axis->tickInterval(), std::floor(axis->tickInterval()));
                EXPECT_EQ(axis->tickAnchor(), std::floor(axis->tickAnchor()));
            }
            if (rowCount > 0) {
                EXPECT_GE(qobject_cast<QValueAxis*>(view.chart()->axes(Qt::Vertical).front())->max(), peak);
            }
        }
    }
}

// The loudness charts come from the program's module in the program folder (on the test
// programs' library path), at their place; without a module, a note there says that the chart
// cannot be drawn, and showing series on it does nothing.
TEST(LoudnessChartModule, ViewFromTheModuleOrANoteWithoutIt) {
    platform::FlatChartModule* module = platform::programFlatCharts();
    ASSERT_NE(module, nullptr);
    QWidget window;
    const QRect place(10, 20, 300, 200);
    for (platform::FlatChartModule* from : {module, static_cast<platform::FlatChartModule*>(nullptr)}) {
        SCOPED_TRACE(from != nullptr ? "module" : "no module");
        QWidget* view = makeLoudnessChart(from, &window, QStringLiteral("MSChart1"), place);
        EXPECT_EQ(view->parentWidget(), &window);
        EXPECT_EQ(view->objectName(), QStringLiteral("MSChart1"));
        EXPECT_EQ(view->geometry(), place);
        if (from != nullptr) {
            ASSERT_NE(qobject_cast<QChartView*>(view), nullptr);
            module->draw(*view, loudnessFlatChart(3, {{QStringLiteral("Model"), Qt::green, {1, 2, 3}}}));
            EXPECT_EQ(testsupport::chartOf(view)->series().size(), 1);
        } else {
            ASSERT_NE(qobject_cast<QLabel*>(view), nullptr);
            EXPECT_EQ(qobject_cast<QLabel*>(view)->text(), QStringLiteral("The chart cannot be drawn."));
        }
    }
}

// A recording left running stops by itself when the limit runs out, is saved and played back;
// the buttons wait, disabled, until the playback has ended.
TEST_F(CompareVoiceTest, TheLimitEndsARecordingWhichThenPlaysBack) {
    FormCompareVoice window(services());
    window.load(QStringLiteral("good-bye.wav"));
    EXPECT_EQ(window.comparison().recordingLimit().interval(), 10000);
    window.comparison().recordingLimit().setInterval(30);
    emit window.cmdRecord()->clicked();
    EXPECT_EQ(window.cmdRecord()->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(QFile::exists(myVoice()));  // the template's copy
    EXPECT_TRUE(recorder().commands.contains(QStringLiteral("record")));
    EXPECT_FALSE(recorder().commands.contains(QStringLiteral("save")));

    ASSERT_TRUE(testsupport::waitFor([&] { return recorder().playPending; }));
    EXPECT_TRUE(recorder().commands.contains(QStringLiteral("save")));
    EXPECT_FALSE(window.cmdRecord()->isEnabled());
    EXPECT_FALSE(window.cmdCompare()->isEnabled());
    QTest::qWait(50);  // the playback is not cut short, nor the buttons given back early
    EXPECT_FALSE(window.cmdPlayMyVoice()->isEnabled());

    recorder().finishPlay();
    ASSERT_TRUE(testsupport::waitFor([&] { return window.cmdRecord()->isEnabled(); }));
    EXPECT_EQ(window.cmdRecord()->text(), QStringLiteral("Record"));
    EXPECT_TRUE(window.cmdPlayMainVoice()->isEnabled());

    emit window.cmdCompare()->clicked();
    const VoiceChart& chart = window.comparison().chart();
    ASSERT_EQ(chart.series.size(), 2u);
    EXPECT_FALSE(chart.series[1].empty());
    EXPECT_GT(chart.series[1][1], 0);
}

TEST_F(CompareVoiceTest, StopEndsTheRecordingAtOnce) {
    FormCompareVoice window(services());
    window.load(QStringLiteral("good-bye.wav"));
    emit window.cmdRecord()->clicked();
    emit window.cmdRecord()->clicked();
    EXPECT_FALSE(window.comparison().recordingLimit().isActive());
    EXPECT_TRUE(recorder().commands.contains(QStringLiteral("save")));
    EXPECT_TRUE(window.comparison().busy());
    // Closing now leaves the window without a held cursor or a running device.
    window.reject();
    EXPECT_FALSE(window.comparison().busy());
}

// A word without a sound: nothing plays and the chart stays empty.
TEST_F(CompareVoiceTest, AWordWithoutASound) {
    FormCompareVoice window(services());
    window.load(QStringLiteral("hello.wav"));
    EXPECT_FALSE(player().commands.contains(QStringLiteral("play")));
    EXPECT_EQ(window.comparison().chart().rowCount, 0);
}

// The child side of the test below: the voice comparison opened through the program's
// pronunciation windows where the module of its loudness chart is missing. Skipped when the
// program runs on its own.
TEST_F(CompareVoiceTest, ModuleFolderChildOpensTheComparisonWithoutItsChartModule) {
    if (!testsupport::enterModuleFolder())
        GTEST_SKIP() << "runs only as the child of another test";
    testsupport::FakeMessageBoxes messages;
    PronunciationWindows windows(messages, {}, [this] { return services(); });
    QString chartShown;
    windows.setShownHook([&](QWidget& window) {
        if (auto* note = window.findChild<QLabel*>(QStringLiteral("MSChart1")))
            chartShown = note->text();
        static_cast<FormCompareVoice&>(window).reject();
    });
    windows.showCompareVoice(QStringLiteral("good-bye.wav"));
    EXPECT_EQ(chartShown, QStringLiteral("The chart cannot be drawn."));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(messages.shown[0].plain);
    EXPECT_TRUE(messages.shown[0].text.startsWith(
        QStringLiteral("The loudness charts cannot be drawn: their module is not available: the module "
                       "cp_charts is in none of the folders ") +
        testsupport::childModuleFolder()))
        << messages.shown[0].text.toStdString();
}

TEST_F(CompareVoiceTest, AComparisonWithoutItsChartModuleSaysWhyInTheProgramsBox) {
    testsupport::ModuleFolder folder;
    EXPECT_TRUE(folder.runChild("CompareVoiceTest.ModuleFolderChildOpensTheComparisonWithoutItsChartModule"));
}

}  // namespace
}  // namespace speech

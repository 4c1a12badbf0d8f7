// The speech class's event log on the real decoder: a line espeak-ng says and white noise, fed
// to the recogniser as the microphone would give them.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>

#include "fedrecognizer.h"
#include "platform/components/components.h"
#include "speech/recognition/sr.h"
#include "spokenfixtures.h"

namespace speech {
namespace {

struct LogLine {
    int level = 0;  // indentation level
    QString name;
    QString parameters;
};

std::vector<LogLine> parsed(const QStringList& lines) {
    std::vector<LogLine> parsedLines;
    for (const QString& line : lines) {
        const qsizetype blanks = line.size() - line.trimmed().size();
        const QString text = line.trimmed();
        const qsizetype space = text.indexOf(u' ');
        parsedLines.push_back({int(blanks / 4), space < 0 ? text : text.left(space),
                               space < 0 ? QString() : text.mid(space + 1)});
    }
    return parsedLines;
}

TEST(SpeechEventLogSpokenTest, ALineAndNoiseAreLoggedAsTheyAreHeard) {
    const QString problem = platform::speechRecognizerProblem();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    const std::vector<qint16> line = testsupport::spokenSentence(QStringLiteral("Where is the station?"));
    ASSERT_FALSE(line.empty()) << "espeak-ng is not installed (scripts/setup installs it)";

    FedRecognizer* recognizer = nullptr;
    SR sr(fedRecognizerServices(recognizer));
    QSignalSpy shown(&sr, &SR::hypothesis);  // as the sentence window shows the words heard so far
    sr.srSentence = QStringLiteral("Where is the station?");
    ASSERT_TRUE(sr.init()) << sr.reason().toStdString();
    ASSERT_NE(recognizer, nullptr);
    recognizer->hear(line);
    recognizer->hear(testsupport::whiteNoise());
    sr.stopSR();

    const std::string all = sr.eventLog().text().toStdString();
    const std::vector<LogLine> log = parsed(sr.eventLog().lines());
    ASSERT_GE(log.size(), 2u) << all;
    EXPECT_EQ(log.front().name, QStringLiteral("StartStream")) << all;
    EXPECT_EQ(log.back().name, QStringLiteral("EndStream")) << all;

    // Each kind at its level: a stream holds sounds, a sound holds its phrase and hypotheses.
    const QMap<QString, int> levels{{QStringLiteral("StartStream"), 0}, {QStringLiteral("EndStream"), 0},
                                    {QStringLiteral("SoundStart"), 1},  {QStringLiteral("SoundEnd"), 1},
                                    {QStringLiteral("Recognition"), 1}, {QStringLiteral("FalseRecognition"), 1},
                                    {QStringLiteral("PhraseStart"), 2}, {QStringLiteral("Hypothesis"), 2}};
    QMap<QString, int> counts;
    const QRegularExpression number(QStringLiteral("^\\[(Level|Value)=(\\d+)\\]$"));
    for (size_t i = 0; i < log.size(); ++i) {
        const LogLine& entry = log[i];
        ++counts[entry.name];
        if (levels.contains(entry.name)) {
            EXPECT_EQ(entry.level, levels[entry.name]) << i << "\n" << all;
        }
        if (entry.name == QStringLiteral("PhraseStart")) {
            // The phrase begins with the sound.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(log[i - 1].name, QStringLiteral("SoundStart")) << i << "\n" << all;
        }
        if (entry.name == QStringLiteral("AudioLevel")) {
            const auto match = number.match(entry.parameters);
            ASSERT_TRUE(match.hasMatch()) << i << "\n" << all;
            EXPECT_LE(match.captured(2).toInt(), 100);
        }
        if (entry.name == QStringLiteral("Interference")) {
            ASSERT_TRUE(number.match(entry.parameters).hasMatch()) << i << "\n" << all;
        }
        if (entry.parameters == QStringLiteral("[Value=1]")) {
            // Noise: the sound that follows it ends in a rejection, which carries the phrase the
            // search came nearest to (the grammar's one), or none when no path reached its end.
            ASSERT_LT(i + 2, log.size());
            EXPECT_EQ(log[i + 1].name, QStringLiteral("SoundEnd")) << i << "\n" << all;
            EXPECT_TRUE(QStringList({QStringLiteral("[Text=]"), QStringLiteral("[Text=Where is the station?]")})
                            .contains(log[i + 2].parameters))
                << i << "\n" << all;
            EXPECT_EQ(log[i + 2].name, QStringLiteral("FalseRecognition")) << i << "\n" << all;
        }
    }
    // Every phrase ends in one result; the line is recognised, the noise is not.
    EXPECT_EQ(counts[QStringLiteral("PhraseStart")], counts[QStringLiteral("SoundStart")]) << all;
    EXPECT_EQ(counts[QStringLiteral("PhraseStart")],
              counts[QStringLiteral("Recognition")] + counts[QStringLiteral("FalseRecognition")])
        << all;
    EXPECT_TRUE(sr.eventLog().lines().contains(
        QStringLiteral("    Recognition [Text=Where is the station?, RecoType=0]")))
        << all;
    EXPECT_GE(counts[QStringLiteral("Hypothesis")], 1) << all;
    EXPECT_EQ(shown.size(), counts[QStringLiteral("Hypothesis")]) << all;
    EXPECT_GE(counts[QStringLiteral("AudioLevel")], 5) << all;
    // The spoken line begins with digital silence; the noise is sound without words.
    EXPECT_TRUE(sr.eventLog().lines().contains(QStringLiteral("    Interference [Value=2]"))) << all;
    EXPECT_GE(counts[QStringLiteral("FalseRecognition")], 1) << all;
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const LogLine& entry) {
        return entry.name == QStringLiteral("Interference") && entry.parameters == QStringLiteral("[Value=1]");
    })) << all;
}

}  // namespace
}  // namespace speech

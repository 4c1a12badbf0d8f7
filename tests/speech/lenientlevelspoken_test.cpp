// The easy role-play level on the real decoder, as the role-play windows set up the speech
// object: its own line is taken as at the other levels; a clearly different sentence, noise and
// silence are not, because the search that followed them as they came went with other speech
// rather than with the line.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "fedrecognizer.h"
#include "platform/components/components.h"
#include "speech/recognition/sr.h"
#include "speech/sentence/sentencewindowcontroller.h"
#include "spokenfixtures.h"

namespace speech {
namespace {

// Whether the speech object of a role-play window at `level` recognises `samples` as `sentence`.
bool recognises(const QString& level, const QString& sentence, const std::vector<qint16>& samples) {
    FedRecognizer* recognizer = nullptr;
    SR sr(fedRecognizerServices(recognizer));
    sr.srSentence = sentence;
    sr.justRolePlay = rolePlayLevel(level).justRolePlay;
    if (!sr.init() || !recognizer) {
        ADD_FAILURE() << sr.reason().toStdString();
        return false;
    }
    QSignalSpy recognised(&sr, &SR::phraseRecognized);
    recognizer->hear(samples);
    return !recognised.isEmpty();
}

TEST(LenientLevelSpokenTest, TakesItsOwnLineAndNothingElse) {
    const QString problem = platform::speechRecognizerProblem();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    enum Sound { Spoken, Noise, Silence };
    struct Case {
        const char* sentence;
        Sound sound;
        const char* said;  // by espeak-ng
        const char* voice;
        int speed;
        bool strict;   // recognised at levels 2 and 3
        bool lenient;  // recognised at level 1 and with no level chosen
    };
    const Case cases[] = {
        {"Where is the station?", Spoken, "Where is the station?", "en-us", 130, true, true},
        {"Where is the station?", Spoken, "The weather is nice today.", "en-us", 130, false, false},
        {"Where is the station?", Noise, nullptr, nullptr, 0, false, false},
        {"Where is the station?", Silence, nullptr, nullptr, 0, false, false},
    };
    for (const Case& c : cases) {
        std::vector<qint16> samples = c.sound == Noise     ? testsupport::whiteNoise()
                                      : c.sound == Silence ? testsupport::silence()
                                                           : testsupport::spokenSentence(QString::fromUtf8(c.said),
                                                                                         QString::fromUtf8(c.voice), c.speed);
        ASSERT_FALSE(samples.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
        const std::string what = std::string(c.sentence) + " / " + (c.said ? c.said : c.sound == Noise ? "noise" : "silence");
        const QString sentence = QString::fromUtf8(c.sentence);
        EXPECT_EQ(recognises(QStringLiteral("2"), sentence, samples), c.strict) << what << " at level 2";
        EXPECT_EQ(recognises(QStringLiteral("3"), sentence, samples), c.strict) << what << " at level 3";
        EXPECT_EQ(recognises(QStringLiteral("1"), sentence, samples), c.lenient) << what << " at level 1";
        EXPECT_EQ(recognises(QString(), sentence, samples), c.lenient) << what << " with no level chosen";
    }
}

}  // namespace
}  // namespace speech

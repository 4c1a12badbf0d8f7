// The easy role-play level on the real decoder, as the role-play windows set up the speech
// object: its own line is taken as at the other levels, and so is its own line said a little too
// unlike the model for the other levels' rule, when the search that followed it as it came ended
// on the line; a clearly different sentence, noise and silence are not, because that search went
// with other speech rather than with the line.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "fedrecognizer.h"
#include "platform/components/components.h"
#include "speech/recognition/sr.h"
#include "speech/sentence/sentencewindowcontroller.h"
#include "spokenfixtures.h"

namespace speech {
namespace {

// Whether the speech object of a role-play window at `level` recognises `samples` as `sentence`,
// after it heard `before` (a try of the learner's before this one) if that is given.
bool recognises(const QString& level, const QString& sentence, const std::vector<qint16>& samples,
                const std::vector<qint16>& before = {}) {
    FedRecognizer* recognizer = nullptr;
    SR sr(fedRecognizerServices(recognizer));
    sr.srSentence = sentence;
    sr.justRolePlay = rolePlayLevel(level).justRolePlay;
    if (!sr.init() || !recognizer) {
        ADD_FAILURE() << sr.reason().toStdString();
        return false;
    }
    recognizer->hear(before);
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
    // The learner's try before: another sentence, in the voice of the case. The decoder has
    // then learnt the voice, as in a role play where the learner has spoken before.
    const char* const SaidBefore = "The weather is nice today.";
    const Case cases[] = {
        {"Where is the station?", Spoken, "Where is the station?", "en-us", 130, true, true},
        {"Where is the station?", Spoken, "The weather is nice today.", "en-us", 130, false, false},
        {"Where is the station?", Noise, nullptr, "en-us", 0, false, false},
        {"Where is the station?", Silence, nullptr, "en-us", 0, false, false},
        // A fast British voice whose line the other levels narrowly reject: in the benchmark,
        // where the decoder had heard the voice before too, the words' fit was -87.5 against the
        // limit of -85, and the search that followed the voice ended on the line.
        {"What time is it?", Spoken, "What time is it?", "en-gb-x-rp+f4", 190, false, true},
        {"What time is it?", Spoken, "Where is the station?", "en-gb-x-rp+f4", 190, false, false},
        {"What time is it?", Noise, nullptr, "en-gb-x-rp+f4", 0, false, false},
        {"What time is it?", Silence, nullptr, "en-gb-x-rp+f4", 0, false, false},
    };
    for (const Case& c : cases) {
        const QString voice = QString::fromUtf8(c.voice);
        const int speed = c.speed > 0 ? c.speed : 130;
        const std::vector<qint16> before =
            testsupport::spokenSentence(QString::fromUtf8(SaidBefore), voice, speed);
        std::vector<qint16> samples =
            c.sound == Noise     ? testsupport::whiteNoise()
            : c.sound == Silence ? testsupport::silence()
                                 : testsupport::spokenSentence(QString::fromUtf8(c.said), voice, speed);
        ASSERT_FALSE(samples.empty() || before.empty())
            << "espeak-ng is not installed (scripts/setup installs it)";
        const std::string what = std::string(c.sentence) + " / " +
                                 (c.said             ? c.said
                                  : c.sound == Noise ? "noise"
                                                     : "silence");
        const QString sentence = QString::fromUtf8(c.sentence);
        for (const bool first : {true, false}) {
            // Heard first in the window, and after the learner's try before (the voice of the
            // narrow case fits the model well enough only once the decoder has heard it).
            if (first && c.strict != c.lenient)
                continue;
            const std::vector<qint16>& heardBefore = first ? std::vector<qint16>{} : before;
            const std::string when = first ? " (heard first)" : " (after another try)";
            EXPECT_EQ(recognises(QStringLiteral("2"), sentence, samples, heardBefore), c.strict)
                << what << " at level 2" << when;
            EXPECT_EQ(recognises(QStringLiteral("3"), sentence, samples, heardBefore), c.strict)
                << what << " at level 3" << when;
            EXPECT_EQ(recognises(QStringLiteral("1"), sentence, samples, heardBefore), c.lenient)
                << what << " at level 1" << when;
            EXPECT_EQ(recognises(QString(), sentence, samples, heardBefore), c.lenient)
                << what << " with no level chosen" << when;
        }
    }
}

// A window that holds the speech object as the sentence and pronunciation windows do, but
// connects to its events only after `Init` (and sets the level after it, as they do): the
// lenient level judges by the last words heard all the same, and the window is told them. The
// fast British voice of the table above, whose line only the lenient level takes.
TEST(LenientLevelSpokenTest, AWindowThatConnectsAfterInitGetsTheLenientDecision) {
    const QString problem = platform::speechRecognizerProblem();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    const QString voice = QStringLiteral("en-gb-x-rp+f4");
    const QString sentence = QStringLiteral("What time is it?");
    const std::vector<qint16> before =
        testsupport::spokenSentence(QStringLiteral("The weather is nice today."), voice, 190);
    const std::vector<qint16> own = testsupport::spokenSentence(sentence, voice, 190);
    const std::vector<qint16> other =
        testsupport::spokenSentence(QStringLiteral("Where is the station?"), voice, 190);
    ASSERT_FALSE(before.empty() || own.empty() || other.empty())
        << "espeak-ng is not installed (scripts/setup installs it)";
    struct Window {
        int recognised = 0;
        int falseRecognised = 0;
        QStringList shown;  // the words heard so far
    };
    for (const bool ownLine : {true, false}) {
        SCOPED_TRACE(ownLine ? "its own line" : "another sentence");
        FedRecognizer* recognizer = nullptr;
        SR sr(fedRecognizerServices(recognizer));
        sr.srSentence = sentence;
        ASSERT_TRUE(sr.init()) << sr.reason().toStdString();
        ASSERT_NE(recognizer, nullptr);
        sr.justRolePlay = rolePlayLevel(QStringLiteral("1")).justRolePlay;
        Window window;
        QObject::connect(&sr, &SR::phraseRecognized, [&window] { ++window.recognised; });
        QObject::connect(&sr, &SR::phraseFalseRecognized, [&window] { ++window.falseRecognised; });
        QObject::connect(&sr, &SR::hypothesis,
                         [&window](const QString& words) { window.shown.append(words); });
        recognizer->hear(before);
        window = {};
        recognizer->hear(ownLine ? own : other);
        if (ownLine) {
            EXPECT_EQ(window.recognised, 1);
            EXPECT_EQ(window.falseRecognised, 0);
            EXPECT_FALSE(window.shown.isEmpty());
        } else {
            EXPECT_EQ(window.recognised, 0);
            EXPECT_GE(window.falseRecognised, 1);
        }
    }
}

}  // namespace
}  // namespace speech

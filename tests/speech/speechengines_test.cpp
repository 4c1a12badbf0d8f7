// The speech engines' module: found in the program folder and used through its interface, and
// a plain reason when the module asked for is missing or is another module.
#include "platform/speech/speechengines.h"

#include <gtest/gtest.h>

#include "platform/speech/espeakphonemes.h"

namespace platform {
namespace {

TEST(SpeechEnginesModule, AModuleThatIsMissingOrHoldsNoEnginesGivesItsReason) {
    struct Case {
        const char* name;
        const char* reasonHolds;
    };
    const Case cases[] = {
        {"cp_no_such_speech_engines", "cp_no_such_speech_engines is in none of the folders"},
        // The charts' module is a module of the program too, of another interface.
        {"cp_charts3d", "cp_charts3d is no speech engines' module"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_EQ(loadSpeechEnginesModule(QString::fromLatin1(c.name), error), nullptr);
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.reasonHolds))) << error.toStdString();
    }
}

TEST(SpeechEnginesModule, TheProgramsModuleSpeaksAndPronounces) {
    QString error;
    ASSERT_NE(programSpeechEngines(error), nullptr) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    const SynthesizedSpeech speech = synthesizeSpeech(QStringLiteral("good morning"));
    EXPECT_GT(speech.sampleRate, 0);
    // Some tenths of a second at least.
    EXPECT_GT(speech.samples.size(), size_t(speech.sampleRate / 5));
    EXPECT_FALSE(pronunciationFromEspeak(QStringLiteral("velmorax")).isEmpty());
}

}  // namespace
}  // namespace platform

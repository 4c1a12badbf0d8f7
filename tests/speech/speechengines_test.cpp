// The speech engines' module: found in the program folder and used through its interface, and
// a plain reason when the module asked for is missing or is another module.
#include "platform/speech/speechengines.h"

#include <gtest/gtest.h>

#include "platform/speech/espeakphonemes.h"
#include "support/programmodules.h"

namespace platform {
namespace {

TEST(SpeechEnginesModule, AModuleThatIsMissingOrHoldsNoEnginesGivesItsReason) {
    testsupport::expectMissingAndOtherModulesRefused(loadSpeechEnginesModule, "cp_no_such_speech_engines",
                                                     "cp_charts3d", "speech engines' module");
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

// The voice-command hub on the real decoder: a word espeak-ng says, fed to the hub's
// recogniser, presses the button it is registered for.
#include <gtest/gtest.h>

#include "fedrecognizer.h"
#include "platform/components/components.h"
#include "platform/speech/speechdecoder.h"
#include "skins/messageform/programmessageboxes.h"
#include "speech/voicecommand/voicecommandhub.h"
#include "spokenfixtures.h"
#include "support/waiting.h"

namespace speech {
namespace {

TEST(VoiceCommandSpokenTest, SpokenOkPressesTheMessageBoxOk) {
    const QString problem = platform::speechRecognizerProblem();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    const std::vector<qint16> ok = testsupport::spokenSentence(QStringLiteral("ok"));
    ASSERT_FALSE(ok.empty()) << "espeak-ng is not installed (scripts/setup installs it)";

    FedRecognizer* recognizer = nullptr;
    const SrServices services = fedRecognizerServices(recognizer);
    VoiceCommandHub hub(services, nullptr);

    // The message box's words and its buttons, as the box binds them.
    QObject box;
    QList<int> pressed;
    contracts::VoiceCommandBinding binding;
    binding.window = &box;
    binding.actions[QStringLiteral("click MyButtons")] = [&pressed](int index) { pressed << index; };
    hub.bind(skins::ProgramMessageBoxes::VoiceFormId, binding);
    hub.setVoiceCommand(skins::ProgramMessageBoxes::voiceWords(), skins::ProgramMessageBoxes::VoiceFormId,
                        true);
    ASSERT_NE(recognizer, nullptr);

    recognizer->hear(ok);
    ASSERT_TRUE(testsupport::waitFor([&] { return !pressed.isEmpty(); }))
        << hub.log().join(u'\n').toStdString();
    EXPECT_EQ(pressed, QList<int>{0});
    EXPECT_EQ(hub.labelPhrase(), QStringLiteral("Ok"));
}

}  // namespace
}  // namespace speech

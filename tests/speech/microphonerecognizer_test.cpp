// The recogniser on a real sound input: a private PulseAudio server (its own program, as Qt
// connects to the sound server once per process) whose loopback input hears what is played to
// its null sink; espeak-ng's sentence is played there and heard through QAudioSource.
#include "platform/speech/microphonerecognizer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "platform/components/components.h"
#include "speech/recognition/commandgrammar.h"
#include "spokenfixtures.h"
#include "support/privatepulseserver.h"
#include "support/waiting.h"

namespace platform {
namespace {

using testsupport::PrivatePulseServer;

// The sentence goes from a file through the server's loopback input to the recogniser, and the
// test waits for the index of the phrase it matched. The server is declared first and so destroyed
// last, which keeps the input alive as long as the recogniser exists.
TEST(MicrophoneRecognizerTest, ASentencePlayedIntoTheInputIsRecognised) {
    ASSERT_TRUE(speechRecognizerProblem().isEmpty()) << speechRecognizerProblem().toStdString();
    PrivatePulseServer server;
    const QString serverError = server.start();
    ASSERT_TRUE(serverError.isEmpty()) << serverError.toStdString();
    QTemporaryDir folder;
    const QString sentence =
        testsupport::spokenSentenceFile(QStringLiteral("Where is the station?"), folder.path());
    ASSERT_FALSE(sentence.isEmpty()) << "espeak-ng is not installed (scripts/setup installs it)";

    QString error;
    const auto engines = installedSpeechEngines();
    ASSERT_FALSE(engines.empty());
    auto recognizer =
        MicrophoneRecognizer::create(engines.back(), PrivatePulseServer::LoopbackInputId, &error);
    ASSERT_TRUE(recognizer) << error.toStdString();
    // Two of the three phrases are not played, so the index checked at the end shows that the
    // right phrase was picked, not just that something was recognised.
    const speech::CommandGrammar grammar(
        QStringLiteral("I (really) like it./Close window/Where is the station?"));
    ASSERT_TRUE(recognizer->loadGrammar(grammar.toJsgf(), grammar.spokenForms(), &error))
        << error.toStdString();
    // Stays at -1 until an utterance matches a phrase; utterances that end unrecognised leave it
    // alone, so the wait below goes on past them.
    int phraseHeard = -1;
    RecognizerEvents events;
    events.utteranceEnded = [&](bool recognised, const QString&, int phraseIndex,
                                const std::vector<qint16>&) {
        if (recognised)
            phraseHeard = phraseIndex;
    };
    recognizer->setEvents(std::move(events));
    // Listening starts before the playback, or the beginning of the sentence could be lost.
    ASSERT_TRUE(recognizer->startListening(&error)) << error.toStdString();
    ASSERT_TRUE(server.play(sentence));
    EXPECT_TRUE(testsupport::waitFor([&] { return phraseHeard >= 0; }));
    recognizer->stopListening();
    EXPECT_EQ(phraseHeard, 3);
}

TEST(MicrophoneRecognizerTest, AMissingInputGivesAPlainReason) {
    ASSERT_TRUE(speechRecognizerProblem().isEmpty()) << speechRecognizerProblem().toStdString();
    QString error;
    // An unknown input id does not make create fail: the recogniser is made, and the error comes
    // only from startListening, with its reason.
    auto recognizer = MicrophoneRecognizer::create(installedSpeechEngines().back(), "no_such_input", &error);
    ASSERT_TRUE(recognizer) << error.toStdString();
    EXPECT_FALSE(recognizer->startListening(&error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace platform

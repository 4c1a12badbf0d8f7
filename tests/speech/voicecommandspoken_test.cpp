// The voice-command hub on the real decoder: a word espeak-ng says, fed to the hub's
// recogniser, presses the button it is registered for.
#include <gtest/gtest.h>

#include <span>

#include "platform/components/components.h"
#include "platform/speech/speechdecoder.h"
#include "skins/messageform/programmessageboxes.h"
#include "speech/voicecommand/voicecommandhub.h"
#include "spokenfixtures.h"
#include "support/waiting.h"

namespace speech {
namespace {

// A recogniser over the real decoder that hears the samples the test feeds it, as the
// microphone recogniser hears its input.
class FedRecognizer : public platform::SpeechRecognizer {
public:
    explicit FedRecognizer(std::unique_ptr<platform::SpeechDecoder> decoder) : decoder_(std::move(decoder)) {
        platform::SpeechDecoder::Listener listener;
        listener.utteranceEnded = [this](const platform::DecodedUtterance& u) {
            if (listening_ && events_.utteranceEnded)
                events_.utteranceEnded(u.recognised, u.words, u.phraseIndex, u.audio);
        };
        decoder_->setListener(std::move(listener));
    }
    void setEvents(platform::RecognizerEvents events) override { events_ = std::move(events); }
    bool loadGrammar(const QString& jsgf, const QStringList& phrases, QString* error) override {
        return decoder_->setGrammar(jsgf, phrases, error);
    }
    bool setFreeDictation(bool on, QString* error) override { return decoder_->setFreeDictation(on, error); }
    bool startListening(QString*) override {
        listening_ = true;
        return true;
    }
    void stopListening() override { listening_ = false; }

    // In pieces of 20 ms, as the microphone gives them.
    void hear(const std::vector<qint16>& samples) {
        for (std::size_t at = 0; at < samples.size(); at += 882)
            decoder_->feed(std::span(samples).subspan(at, std::min<std::size_t>(882, samples.size() - at)));
        decoder_->finish();
    }

private:
    std::unique_ptr<platform::SpeechDecoder> decoder_;
    platform::RecognizerEvents events_;
    bool listening_ = false;
};

TEST(VoiceCommandSpokenTest, SpokenOkPressesTheMessageBoxOk) {
    const QString problem = platform::speechRecognizerProblem();
    if (!problem.isEmpty())
        GTEST_SKIP() << problem.toStdString();
    const std::vector<qint16> ok = testsupport::spokenSentence(QStringLiteral("ok"));
    if (ok.empty())
        GTEST_SKIP() << "espeak-ng is not installed";

    FedRecognizer* recognizer = nullptr;
    SrServices services;
    services.engines = [] {
        return std::vector<platform::SpeechEngine>{
            {QStringLiteral("PocketSphinx en-us model"), QString(), platform::defaultSpeechModelFolder()}};
    };
    services.makeRecognizer = [&recognizer](const platform::SpeechEngine& engine,
                                            QString* error) -> std::unique_ptr<platform::SpeechRecognizer> {
        std::unique_ptr<platform::SpeechDecoder> decoder =
            platform::SpeechDecoder::create(engine.modelFolder, error);
        if (!decoder)
            return nullptr;
        auto made = std::make_unique<FedRecognizer>(std::move(decoder));
        recognizer = made.get();
        return made;
    };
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

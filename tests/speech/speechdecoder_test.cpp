#include "platform/speech/speechdecoder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QSignalSpy>

#include "platform/speech/espeakphonemes.h"
#include "speech/recognition/commandgrammar.h"
#include "realdecoder.h"
#include "spokenfixtures.h"

namespace platform {
namespace {

// The real decoder on the model of this machine (scripts/setup installs it), fed sentences
// that espeak-ng speaks at test time.
class SpeechDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::createRealDecoder(decoder_);
        if (HasFatalFailure())
            return;
        SpeechDecoder::Listener listener;
        // The words heard so far are the utterance's: a new one starts with none.
        listener.speechStarted = [this] { lastHypothesis_.clear(); };
        listener.hypothesis = [this](const QString& words, qint64) { lastHypothesis_ = words; };
        listener.utteranceEnded = [this](const DecodedUtterance& u) {
            utterances_.push_back(u);
            hypothesesAtEnd_.push_back(lastHypothesis_);
        };
        decoder_->setListener(std::move(listener));
    }

    void loadGrammar(const QString& list) {
        const speech::CommandGrammar grammar(list);
        QString error;
        ASSERT_TRUE(decoder_->setGrammar(grammar.toJsgf(), grammar.spokenForms(), &error))
            << error.toStdString();
    }

    // The utterances heard in the samples.
    std::vector<DecodedUtterance> hear(const std::vector<qint16>& samples) {
        utterances_.clear();
        hypothesesAtEnd_.clear();
        // In pieces of 20 ms, as the microphone gives them.
        for (size_t at = 0; at < samples.size(); at += 882)
            decoder_->feed(std::span(samples).subspan(at, std::min<size_t>(882, samples.size() - at)));
        decoder_->finish();
        return utterances_;
    }

    std::unique_ptr<SpeechDecoder> decoder_;
    std::vector<DecodedUtterance> utterances_;
    QString lastHypothesis_;
    std::vector<QString> hypothesesAtEnd_;  // the last hypothesis before each utterance ended
};

const QString RolePlayLines =
    QStringLiteral("I (really) like it./Close window/Yes, I do./Where is the station?/Play my voice");

TEST_F(SpeechDecoderTest, EveryLineSpokenIsRecognised) {
    loadGrammar(RolePlayLines);
    struct Case {
        const char* text;
        int phraseIndex;
    };
    const Case lines[] = {
        {"I really like it.", 1}, {"Close window", 2}, {"Yes, I do.", 3}, {"Where is the station?", 4}};
    for (const char* voice : {"en-us", "en-us+f3"}) {
        for (int speed : {130, 200}) {
            for (const Case& line : lines) {
                const auto spoken = testsupport::spokenSentence(QString::fromUtf8(line.text),
                                                                QString::fromUtf8(voice), speed);
                ASSERT_FALSE(spoken.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
                const auto heard = hear(spoken);
                ASSERT_EQ(heard.size(), 1u) << line.text << " " << voice << " " << speed;
                EXPECT_TRUE(heard[0].recognised)
                    << line.text << " " << voice << " " << speed << " fit " << heard[0].fit.utterance << " "
                    << heard[0].fit.weakestWord;
                EXPECT_EQ(heard[0].phraseIndex, line.phraseIndex)
                    << line.text << " " << voice << " " << speed;
                // The words shown while it was said end on the phrase heard, or on none where the
                // search that followed it went with other speech; never on another phrase.
                EXPECT_TRUE(hypothesesAtEnd_[0].isEmpty() || hypothesesAtEnd_[0] == heard[0].words)
                    << line.text << " " << voice << " " << speed << ": " << hypothesesAtEnd_[0].toStdString();
                // The utterance's own audio at 44.1 kHz: at least the spoken part.
                EXPECT_GT(heard[0].audio.size(), 44100u / 2) << line.text;
            }
        }
    }
}

// People's recordings (pocketsphinx-testdata) against a grammar of their sentences: each is
// recognised, and the words shown while it was said end on its sentence.
TEST_F(SpeechDecoderTest, RecordedSentencesAreRecognisedAndShownAsSaid) {
    loadGrammar(
        QStringLiteral("Go forward ten meters/Go somewhere and do something/Two nine three four zero"));
    struct Case {
        const char* file;
        int phraseIndex;
    };
    for (const Case c :
         {Case{"goforward.raw", 1}, Case{"something.raw", 2}, Case{"tidigits/dhd.2934z.raw", 3}}) {
        SCOPED_TRACE(c.file);
        const auto recorded =
            testsupport::recordedSentence(testsupport::recordingsFolder() + QString::fromUtf8(c.file));
        ASSERT_FALSE(recorded.empty())
            << "pocketsphinx-testdata is not installed (scripts/setup installs it)";
        const auto heard = hear(recorded);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_TRUE(heard[0].recognised) << "fit " << heard[0].fit.utterance << " " << heard[0].fit.weakestWord;
        EXPECT_EQ(heard[0].phraseIndex, c.phraseIndex) << heard[0].words.toStdString();
        EXPECT_EQ(hypothesesAtEnd_[0].toStdString(), heard[0].words.toStdString());
    }
}

TEST_F(SpeechDecoderTest, NoiseSilenceAndOtherSentencesAreRejected) {
    loadGrammar(RolePlayLines);
    for (const char* voice : {"en-us", "en-us+f3"}) {
        const auto other = testsupport::spokenSentence(QStringLiteral("The weather is nice today."),
                                                       QString::fromUtf8(voice), 130);
        ASSERT_FALSE(other.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
        for (const DecodedUtterance& u : hear(other))
            EXPECT_FALSE(u.recognised)
                << voice << " heard " << u.words.toStdString() << " fit " << u.fit.utterance << " "
                << u.fit.weakestWord;
    }
    for (const DecodedUtterance& u : hear(testsupport::whiteNoise()))
        EXPECT_FALSE(u.recognised) << "noise heard as " << u.words.toStdString();
    EXPECT_TRUE(hear(testsupport::silence()).empty());
}

// The worst cases of a grammar of one sentence, as the sentence window builds it at the
// role-play levels "1" and "2": a short reply against other short sentences, one-word lines
// against other sentences, and silence. The grammar's search forces its one phrase onto every
// utterance: only the phrase's fit against free speech tells them apart. A one-word line
// against a longer sentence that holds its sounds ("Hello." for "No, I don't.") fits about as
// well as the line said, and the silences around the word, mostly true silence, hide the speech
// they take: the line's fit against any phones said tells it.
TEST_F(SpeechDecoderTest, AOneSentenceGrammarHearsOnlyItsSentence) {
    enum Sound { Spoken, Silence };
    enum Heard { Accepted, Rejected };
    struct Case {
        const char* expected;
        Sound sound;
        const char* said;  // spoken by espeak-ng
        const char* voice;
        int speed;
        Heard heard;
    };
    const Case cases[] = {
        {"Yes, I do.", Spoken, "Yes, I do.", "en-us", 130, Accepted},
        {"Yes, I do.", Spoken, "Yes, I do.", "en-us+f3", 190, Accepted},
        {"Yes, I do.", Spoken, "No, I don't.", "en-us", 130, Rejected},
        {"Yes, I do.", Spoken, "I don't know.", "en-us+f3", 130, Rejected},
        {"Yes, I do.", Spoken, "Good night.", "en-us", 130, Rejected},
        {"Yes, I do.", Spoken, "Where is the bus?", "en-us", 190, Rejected},
        {"Hello.", Spoken, "Hello.", "en-us", 130, Accepted},
        {"Hello.", Spoken, "Good night.", "en-us", 130, Rejected},
        {"Hello.", Spoken, "Can you help me, please?", "en-us", 130, Rejected},
        {"Hello.", Spoken, "No, I don't.", "en-us", 130, Rejected},
        {"No.", Spoken, "No.", "en-us", 130, Accepted},
        {"No.", Spoken, "Can you help me, please?", "en-us", 130, Rejected},
        {"No.", Silence, nullptr, nullptr, 0, Rejected},
    };
    for (const Case& c : cases) {
        loadGrammar(QString::fromUtf8(c.expected));
        std::vector<qint16> samples;
        if (c.sound == Spoken) {
            samples = testsupport::spokenSentence(QString::fromUtf8(c.said), QString::fromUtf8(c.voice), c.speed);
            ASSERT_FALSE(samples.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
        } else {
            samples = testsupport::silence();
        }
        const std::string what = std::string(c.expected) + " / " + (c.said ? c.said : "silence") +
                                 " " + (c.voice ? c.voice : "") + " " + std::to_string(c.speed);
        const auto heard = hear(samples);
        int recognised = 0;
        std::string fits;
        for (size_t i = 0; i < heard.size(); ++i) {
            recognised += heard[i].recognised;
            fits += " [words " + std::to_string(heard[i].fit.words) + ", word " +
                    std::to_string(heard[i].fit.weakestWord) + ", gap " + std::to_string(heard[i].fit.weakestGap) +
                    ", against free phones " + std::to_string(heard[i].fit.againstFreePhones) + "]";
            // The search that followed the utterance as it came went with other speech: the
            // words heard last are not the sentence, which the lenient level would take.
            if (c.heard == Rejected) {
                EXPECT_NE(hypothesesAtEnd_[i].toStdString(), speech::spokenForm(QString::fromUtf8(c.expected)).toStdString())
                    << what;
            }
        }
        EXPECT_EQ(recognised, c.heard == Accepted ? 1 : 0) << what << fits;
    }
}

// The rejection rule on voices and people it was not chosen on: two more synthesisers besides
// espeak-ng and a person's recordings (alsa-utils' speaker test, pocketsphinx-testdata), each
// against a grammar as the role play builds them: the expected line alone, or the whole
// dialogue. The sentence said is accepted as its own phrase; another line of the dialogue, a
// sentence that is none of its lines, a one-word line's neighbours, the line inside longer
// speech, silence, noise and coughs are not. A missing synthesiser or recording fails the test:
// scripts/setup installs them.
TEST_F(SpeechDecoderTest, TheRejectionRuleHoldsForOtherVoicesAndPeople) {
    using testsupport::Synthesiser;
    const QString dialogue = QStringLiteral(
        "Excuse me, is this seat free?/I would like a cup of tea./Where did you buy that coat?/"
        "She lives in a small village./No./About three years.");
    enum class Sound { Synthesised, SpeakerTest, TestData, Silence, Noise, Coughs };
    struct Case {
        const char* grammar;  // a line, or nullptr: the whole dialogue
        Sound sound;
        Synthesiser synthesiser;
        const char* voice;
        const char* said;  // spoken, or the recording's name
        int phraseIndex;   // 0: rejected
    };
    const Case cases[] = {
        // The line said, alone and among the dialogue's lines.
        {"She lives in a small village.", Sound::Synthesised, Synthesiser::Flite, "rms",
         "She lives in a small village.", 1},
        {nullptr, Sound::Synthesised, Synthesiser::Festival, "kal_diphone", "Where did you buy that coat?", 3},
        {nullptr, Sound::Synthesised, Synthesiser::Flite, "slt", "No.", 5},
        {"Front Left", Sound::SpeakerTest, {}, nullptr, "Front_Left", 1},
        {"Go forward ten meters", Sound::TestData, {}, nullptr, "goforward.raw", 1},
        // Another line of the dialogue, or other speech, forced onto the line.
        {"She lives in a small village.", Sound::Synthesised, Synthesiser::Flite, "rms",
         "Where did you buy that coat?", 0},
        {"Where did you buy that coat?", Sound::Synthesised, Synthesiser::Festival, "kal_diphone",
         "I would like a cup of tea.", 0},
        {"She lives in a small village.", Sound::SpeakerTest, {}, nullptr, "Rear_Center", 0},
        {nullptr, Sound::Synthesised, Synthesiser::Flite, "slt", "The weather is nice today.", 0},
        {"Go forward ten meters", Sound::TestData, {}, nullptr, "something.raw", 0},
        // A sentence that shares a word with the line.
        {"Where did you buy that coat?", Sound::Synthesised, Synthesiser::Flite, "awb", "Where is the station?", 0},
        // A one-word line against other short answers.
        {"No.", Sound::Synthesised, Synthesiser::Flite, "slt", "Yes.", 0},
        {"No.", Sound::Synthesised, Synthesiser::Festival, "kal_diphone", "Hello.", 0},
        // The line inside longer speech.
        {"No.", Sound::Synthesised, Synthesiser::Flite, "rms", "No, I have never been to London.", 0},
        {"About three years.", Sound::Synthesised, Synthesiser::Festival, "kal_diphone",
         "I have lived here for about three years now with my family.", 0},
        // Nothing said.
        {"No.", Sound::Silence, {}, nullptr, "silence", 0},
        {"She lives in a small village.", Sound::Noise, {}, nullptr, "noise", 0},
        {nullptr, Sound::Coughs, {}, nullptr, "coughs", 0},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.grammar ? c.grammar : "the dialogue") + " / " + c.said + " (" +
                                 (c.voice ? c.voice : "") + ")";
        SCOPED_TRACE(what);
        std::vector<qint16> samples;
        switch (c.sound) {
        case Sound::Synthesised:
            samples = testsupport::synthesizedSentence(c.synthesiser, QString::fromUtf8(c.said),
                                                       QString::fromUtf8(c.voice));
            break;
        case Sound::SpeakerTest:
            samples = testsupport::recordedSentence(testsupport::speakerTestFolder() + QString::fromUtf8(c.said) +
                                                    QStringLiteral(".wav"));
            break;
        case Sound::TestData:
            samples = testsupport::recordedSentence(testsupport::recordingsFolder() + QString::fromUtf8(c.said));
            break;
        case Sound::Silence: samples = testsupport::silence(); break;
        case Sound::Noise: samples = testsupport::noise(testsupport::NoiseColour::Brown, 6000, 2.0, 7); break;
        case Sound::Coughs: samples = testsupport::coughs(2, 1); break;
        }
        ASSERT_FALSE(samples.empty()) << "no speech for this case: run scripts/setup";
        loadGrammar(c.grammar ? QString::fromUtf8(c.grammar) : dialogue);
        int recognised = 0;
        std::string heard;
        for (const DecodedUtterance& u : hear(samples)) {
            recognised += u.recognised;
            if (u.recognised) {
                EXPECT_EQ(u.phraseIndex, c.phraseIndex) << u.words.toStdString();
            }
            heard += " [" + (u.recognised ? u.words : u.nearestWords).toStdString() + ": fit " +
                     std::to_string(u.fit.utterance) + ", word " + std::to_string(u.fit.weakestWord) + ", gap " +
                     std::to_string(u.fit.weakestGap) + "]";
        }
        EXPECT_EQ(recognised, c.phraseIndex > 0 ? 1 : 0) << heard;
    }
}

// A grammar of one short word against other single words, as a learner answers a one-word line:
// another word of a few phones may fit the word nearly as well as the likeliest sound of each
// frame does ("June" for "eight", "five" for "three", "Monday" for "one" passed so), but not as
// well as the phones said. The word said is accepted, in two synthesisers' voices. Many words still pass for each other ("thirty" for "thirteen",
// "no" for "oh", "Monday" for "Friday"): the speech benchmark's word set counts them.
TEST_F(SpeechDecoderTest, AOneWordGrammarTellsOtherWordsApart) {
    using testsupport::Synthesiser;
    struct Case {
        const char* expected;
        const char* said;
        Synthesiser synthesiser;
        const char* voice;
    };
    const Case cases[] = {
        {"eight", "eight", Synthesiser::Flite, "rms"}, {"eight", "June", Synthesiser::Flite, "rms"},
        {"three", "three", Synthesiser::Flite, "slt"}, {"three", "five", Synthesiser::Flite, "slt"},
        {"one", "one", Synthesiser::Flite, "slt"},     {"one", "Monday", Synthesiser::Flite, "slt"},
        {"table", "table", Synthesiser::Flite, "slt"}, {"book", "book", Synthesiser::Flite, "rms"},
        {"at", "two", Synthesiser::Flite, "slt"},      {"zero", "June", Synthesiser::EspeakNg, "en-us"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.expected) + " / " + c.said + " (" + c.voice + ")";
        SCOPED_TRACE(what);
        const std::vector<qint16> samples =
            testsupport::synthesizedSentence(c.synthesiser, QString::fromUtf8(c.said), QString::fromUtf8(c.voice));
        ASSERT_FALSE(samples.empty()) << "no speech for this case: run scripts/setup";
        loadGrammar(QString::fromUtf8(c.expected));
        int recognised = 0;
        std::string heard;
        for (const DecodedUtterance& u : hear(samples)) {
            recognised += u.recognised;
            heard += " [words " + std::to_string(u.fit.words) + ", against free phones " +
                     std::to_string(u.fit.againstFreePhones) + "]";
        }
        EXPECT_EQ(recognised, std::string(c.expected) == c.said ? 1 : 0) << heard;
    }
}

// A listener without a hypothesis function is not told the words heard so far, and that is all:
// the decisions are the same either way.
TEST_F(SpeechDecoderTest, DecisionsDoNotDependOnTheWordsHeardSoFarBeingTaken) {
    const char* const said[] = {"Where is the station?", "Close window", "The weather is nice today."};
    std::vector<qint16> samples;
    for (const char* text : said) {
        const auto spoken = testsupport::spokenSentence(QString::fromUtf8(text));
        ASSERT_FALSE(spoken.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
        samples.insert(samples.end(), spoken.begin(), spoken.end());
        samples.insert(samples.end(), 44100, 0);
    }
    std::vector<DecodedUtterance> heard[2];
    int hypotheses[2] = {0, 0};
    for (const bool taken : {false, true}) {
        SetUp();  // a new decoder: the same start for both
        loadGrammar(RolePlayLines);
        SpeechDecoder::Listener listener;
        listener.utteranceEnded = [&heard, taken](const DecodedUtterance& u) { heard[taken].push_back(u); };
        if (taken)
            listener.hypothesis = [&hypotheses](const QString&, qint64) { ++hypotheses[1]; };
        decoder_->setListener(std::move(listener));
        hear(samples);
    }
    EXPECT_GT(hypotheses[1], 0);
    ASSERT_EQ(heard[0].size(), std::size(said));
    ASSERT_EQ(heard[1].size(), heard[0].size());
    for (size_t i = 0; i < heard[0].size(); ++i) {
        SCOPED_TRACE(said[i]);
        EXPECT_EQ(heard[0][i].recognised, heard[1][i].recognised);
        EXPECT_EQ(heard[0][i].phraseIndex, heard[1][i].phraseIndex);
        EXPECT_EQ(heard[0][i].words, heard[1][i].words);
        // The same passes decided, frame by frame.
        EXPECT_EQ(heard[0][i].fit.utterance, heard[1][i].fit.utterance);
        EXPECT_EQ(heard[0][i].fit.weakestWord, heard[1][i].fit.weakestWord);
    }
    EXPECT_TRUE(heard[0][0].recognised && heard[0][1].recognised && !heard[0][2].recognised);
}

// Each decoder dithers from a generator of its own: a decoder that hears its input while
// another decoder, made after it, hears other speech in between decides as a decoder alone does,
// to the last figure. (The library's dither drew on one generator for the process, which every
// new decoder reseeded and every decoder's input drew on.)
TEST_F(SpeechDecoderTest, ADecisionDoesNotDependOnWhatOtherDecodersHear) {
    const auto spoken = testsupport::spokenSentence(QStringLiteral("Where is the station?"));
    const auto other = testsupport::spokenSentence(QStringLiteral("The weather is nice today."));
    ASSERT_FALSE(spoken.empty() || other.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
    loadGrammar(RolePlayLines);
    const std::vector<DecodedUtterance> alone = hear(spoken);
    ASSERT_EQ(alone.size(), 1u);

    SetUp();  // a new decoder, as `alone` was
    std::unique_ptr<SpeechDecoder> first = std::move(decoder_);
    SetUp();  // the second decoder, made after the first
    std::unique_ptr<SpeechDecoder> second = std::move(decoder_);
    const speech::CommandGrammar grammar(RolePlayLines);
    QString error;
    ASSERT_TRUE(first->setGrammar(grammar.toJsgf(), grammar.spokenForms(), &error));
    ASSERT_TRUE(second->setGrammar(grammar.toJsgf(), grammar.spokenForms(), &error));
    std::vector<DecodedUtterance> beside;
    SpeechDecoder::Listener listener;
    listener.utteranceEnded = [&beside](const DecodedUtterance& u) { beside.push_back(u); };
    first->setListener(std::move(listener));
    second->setListener({});
    // In turns of 20 ms, as two windows' microphones would give them.
    for (size_t at = 0; at < std::max(spoken.size(), other.size()); at += 882) {
        if (at < spoken.size())
            first->feed(std::span(spoken).subspan(at, std::min<size_t>(882, spoken.size() - at)));
        if (at < other.size())
            second->feed(std::span(other).subspan(at, std::min<size_t>(882, other.size() - at)));
    }
    first->finish();
    second->finish();
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_EQ(beside[0].recognised, alone[0].recognised);
    EXPECT_EQ(beside[0].words, alone[0].words);
    EXPECT_EQ(beside[0].fit.utterance, alone[0].fit.utterance);
    EXPECT_EQ(beside[0].fit.words, alone[0].fit.words);
    EXPECT_EQ(beside[0].fit.weakestWord, alone[0].fit.weakestWord);
    EXPECT_EQ(beside[0].fit.weakestGap, alone[0].fit.weakestGap);
    EXPECT_EQ(beside[0].audio, alone[0].audio);
}

TEST_F(SpeechDecoderTest, CloseWindowIsTheSecondCommand) {
    loadGrammar(QStringLiteral("Ok/Close window"));
    const auto spoken = testsupport::spokenSentence(QStringLiteral("close window"));
    ASSERT_FALSE(spoken.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
    const auto heard = hear(spoken);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].recognised);
    EXPECT_EQ(heard[0].phraseIndex, 2);
}

// A program busy for a while (a sound played to its end, a loaded machine) takes seconds of
// the microphone at once: an utterance that begins and ends inside one batch is heard as well.
TEST_F(SpeechDecoderTest, AnUtteranceWithinOneBatchIsHeard) {
    loadGrammar(QStringLiteral("Ok/Close window"));
    const auto spoken = testsupport::spokenSentence(QStringLiteral("close window"));
    ASSERT_FALSE(spoken.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
    std::vector<qint16> batch = testsupport::silence();
    batch.insert(batch.end(), spoken.begin(), spoken.end());
    batch.insert(batch.end(), 44100, 0);
    utterances_.clear();
    decoder_->feed(batch);
    ASSERT_EQ(utterances_.size(), 1u);  // before the stream ends
    EXPECT_TRUE(utterances_[0].recognised);
    EXPECT_EQ(utterances_[0].phraseIndex, 2);
    // The utterance's audio is its own: the lead-in and the speech, not the whole batch.
    EXPECT_LT(utterances_[0].audio.size(), spoken.size() + 44100u);
    decoder_->finish();
    EXPECT_EQ(utterances_.size(), 1u);
}

// A new decoder's voice activity took its first second for speech, whatever it held: a learner
// who waited a moment before speaking got a false recognition, and the sentence was cut in two
// (the second half once heard as "ok"). Whatever comes before the sentence, a new decoder hears
// one utterance: the sentence.
TEST_F(SpeechDecoderTest, ANewDecoderHearsNothingBeforeTheFirstSentence) {
    const auto spoken = testsupport::spokenSentence(QStringLiteral("close window"));
    ASSERT_FALSE(spoken.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
    struct Case {
        const char* before;
        double spread;   // of the white noise before and under the sentence; 0: digital silence
        double seconds;  // before the sentence
    };
    for (const Case c : {Case{"nothing", 0, 0}, Case{"digital silence", 0, 1.5}, Case{"a quiet room", 30, 1.5},
                         Case{"a louder room", 300, 2}}) {
        SCOPED_TRACE(c.before);
        SetUp();  // a new decoder
        loadGrammar(QStringLiteral("Ok/Close window"));
        const size_t lead = size_t(c.seconds * 44100);
        std::vector<qint16> samples(lead + spoken.size(), 0);
        if (c.spread > 0)
            samples = testsupport::noise(testsupport::NoiseColour::White, c.spread, samples.size() / 44100.0, 3);
        for (size_t i = 0; i < spoken.size() && lead + i < samples.size(); ++i)
            samples[lead + i] = qint16(std::clamp(samples[lead + i] + spoken[i], -32768, 32767));
        const auto heard = hear(samples);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_TRUE(heard[0].recognised);
        EXPECT_EQ(heard[0].phraseIndex, 2);
    }
}

// The recogniser's listener may end the stream, or drop the decoder, when it hears what it
// waited for: the rest of the batch, which holds a second utterance, is not heard then.
TEST_F(SpeechDecoderTest, AListenerMayEndTheStreamOrDropTheDecoderInTheMiddleOfABatch) {
    loadGrammar(QStringLiteral("Ok/Close window"));
    const auto spoken = testsupport::spokenSentence(QStringLiteral("close window"));
    ASSERT_FALSE(spoken.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
    std::vector<qint16> batch = spoken;
    batch.insert(batch.end(), spoken.begin(), spoken.end());
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "dropped" : "ended");
        utterances_.clear();
        SpeechDecoder::Listener listener;
        listener.utteranceEnded = [this, drop](const DecodedUtterance& u) {
            utterances_.push_back(u);
            if (drop)
                decoder_.reset();
            else
                decoder_->finish();
        };
        decoder_->setListener(std::move(listener));
        decoder_->feed(batch);
        ASSERT_EQ(utterances_.size(), 1u);
        EXPECT_TRUE(utterances_[0].recognised);
        EXPECT_EQ(decoder_ == nullptr, drop);
    }
}

// Along with the utterances the decoder tells the input's level, block by block, and what stands
// in the way of hearing: digital silence, clipping, and sound in which no word was found.
TEST_F(SpeechDecoderTest, TheInputsLevelAndInterferencesAreTold) {
    loadGrammar(RolePlayLines);
    const auto spoken = testsupport::spokenSentence(QStringLiteral("Where is the station?"));
    ASSERT_FALSE(spoken.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
    std::vector<qint16> tooLoud = spoken;
    for (qint16& sample : tooLoud)
        sample = static_cast<qint16>(std::clamp(sample * 40, -32768, 32767));
    const struct {
        const char* name;
        std::vector<qint16> samples;
        bool startsSilent;
        bool clips;
        std::optional<bool> words;  // none: either (clipped this hard, a line may lose its words)
    } cases[] = {
        {"a line said", spoken, true, false, true},
        {"a line said too loud", tooLoud, true, true, std::nullopt},
        {"white noise", testsupport::whiteNoise(), false, false, false},
        {"silence", testsupport::silence(), true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What the decoder told, in order: "level", "no signal", "too loud", "noise", and
        // "heard" or "nothing" for an utterance with or without words.
        QStringList told;
        std::vector<int> levels;
        SpeechDecoder::Listener listener;
        listener.audioLevel = [&](int level) {
            told << QStringLiteral("level");
            levels.push_back(level);
        };
        listener.interference = [&](Interference kind) {
            told << (kind == Interference::NoSignal  ? QStringLiteral("no signal")
                     : kind == Interference::TooLoud ? QStringLiteral("too loud")
                                                     : QStringLiteral("noise"));
        };
        listener.utteranceEnded = [&](const DecodedUtterance& u) {
            told << (u.words.isEmpty() ? QStringLiteral("nothing") : QStringLiteral("heard"));
        };
        decoder_->setListener(std::move(listener));
        for (size_t at = 0; at < c.samples.size(); at += 882)
            decoder_->feed(std::span(c.samples).subspan(at, std::min<size_t>(882, c.samples.size() - at)));
        decoder_->finish();

        // One level a block at most, each a change, within 0 … 100.
        EXPECT_LE(levels.size(), c.samples.size() / InputLevelMeter::BlockSamples);
        EXPECT_EQ(std::adjacent_find(levels.begin(), levels.end()), levels.end());
        for (const int level : levels)
            EXPECT_TRUE(level >= 0 && level <= 100) << level;
        // Digital silence is told as soon as it starts: the spoken fixtures begin with it.
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(told.mid(0, 2) == QStringList({QStringLiteral("level"), QStringLiteral("no signal")}),
                  c.startsSilent);
        EXPECT_EQ(levels.front() == 0, c.startsSilent);
        EXPECT_EQ(*std::max_element(levels.begin(), levels.end()) >= 100, c.clips);
        EXPECT_EQ(told.contains(QStringLiteral("too loud")), c.clips);
        // Noise is told just before each utterance in which no word was found, and only there.
        const std::string all = told.join(u',').toStdString();
        for (qsizetype i = 0; i < told.size(); ++i) {
            if (told[i] == QStringLiteral("noise")) {
                EXPECT_EQ(told.value(i + 1), QStringLiteral("nothing")) << all;
            }
            if (told[i] == QStringLiteral("nothing")) {
                EXPECT_EQ(told.value(i - 1), QStringLiteral("noise")) << all;
            }
        }
        if (c.words) {
            EXPECT_EQ(told.contains(QStringLiteral("heard")), *c.words) << all;
        }
        // Sound makes the level rise; white noise is sound in which no word is found.
        EXPECT_EQ(*std::max_element(levels.begin(), levels.end()) > 5, c.samples != testsupport::silence());
        if (c.samples == testsupport::whiteNoise()) {
            EXPECT_TRUE(told.contains(QStringLiteral("noise"))) << all;
        }
    }
}

TEST_F(SpeechDecoderTest, AWordMissingFromTheDictionaryGetsAPronunciation) {
    loadGrammar(QStringLiteral("Open Velmorax/Close window"));
    QString error;
    // Nothing can pronounce a word without a letter of English.
    EXPECT_FALSE(decoder_->setGrammar(QStringLiteral("#JSGF V1.0;\ngrammar g;\npublic <p> = жж;\n"),
                                      {QStringLiteral("жж")}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("жж"))) << error.toStdString();
    // No grammar is active after the refusal: a line of the old one is not heard.
    const auto spoken = testsupport::spokenSentence(QStringLiteral("Close window"));
    if (!spoken.empty()) {
        EXPECT_TRUE(hear(spoken).empty());
    }
}

TEST(EspeakPhonemesTest, PhonemesMapToTheModelsPhones) {
    EXPECT_EQ(cmuPhonesFromEspeak(QStringLiteral("h_@_l_'oU")), QStringLiteral("HH AH L OW"));
    EXPECT_EQ(cmuPhonesFromEspeak(QStringLiteral("tS_'3:_tS dZ_'V_dZ")), QStringLiteral("CH ER CH JH AH JH"));
    EXPECT_TRUE(cmuPhonesFromEspeak(QStringLiteral("x_'y")).isEmpty());
    EXPECT_FALSE(pronunciationFromEspeak(QStringLiteral("velmorax")).isEmpty());
}

TEST(SpeechDecoderModelTest, AMissingModelGivesAPlainReason) {
    QString error;
    EXPECT_FALSE(SpeechDecoder::create(QStringLiteral("/nonexistent/model"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("speech model is missing"))) << error.toStdString();
}

}  // namespace
}  // namespace platform

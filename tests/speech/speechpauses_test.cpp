// Where an utterance ends: a line said with pauses is heard whole on the real decoder, whether
// its listener takes the words heard so far or not, and so through the speech object whoever
// holds it; a whole phrase ends at the usual short pause, and a long silence ends the turn.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>
#include <span>

#include "fedrecognizer.h"
#include "platform/speech/engines/phraseprogress.h"
#include "platform/speech/speechdecoder.h"
#include "realdecoder.h"
#include "speech/recognition/commandgrammar.h"
#include "speech/recognition/srlistener.h"
#include "spokenfixtures.h"

namespace platform {
namespace {

TEST(PhraseProgressTest, TheWordsHeardSoFarAgainstThePhrases) {
    const QStringList phrases = {QStringLiteral("yes"), QStringLiteral("yes i do"),
                                 QStringLiteral("i bought it in london last winter")};
    struct Case {
        const char* words;
        PhraseProgress progress;
    };
    const Case cases[] = {
        {"", PhraseProgress::Outside},
        {"i bought it", PhraseProgress::Beginning},
        {"i bought it in london last winter", PhraseProgress::Complete},
        // A whole phrase that also begins a longer one is whole: the turn may end.
        {"yes", PhraseProgress::Complete},
        {"yes i", PhraseProgress::Beginning},
        // Word by word: "i bo" is no beginning, nor are words after a whole phrase.
        {"i bo", PhraseProgress::Outside},
        {"yes i do yes", PhraseProgress::Outside},
        {"bought it", PhraseProgress::Outside},
    };
    for (const Case& c : cases)
        EXPECT_EQ(phraseProgress(QString::fromUtf8(c.words), phrases), c.progress) << c.words;
}

// The pieces of a sentence as espeak-ng says them, with `pause` seconds of silence between
// them, as the microphone gives them: half a second of silence before, a second after. The
// silence is digital, as a muted input or a microphone's noise gate gives it.
std::vector<qint16> saidWithPauses(const QStringList& pieces, double pause, const QString& voice = QStringLiteral("en-us"),
                                   int wordsPerMinute = 160) {
    constexpr size_t Before = 44100 / 2;  // the silence spokenSentence puts around a sentence
    constexpr size_t After = 44100;
    std::vector<qint16> samples(Before, 0);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const std::vector<qint16> piece = testsupport::spokenSentence(pieces[i], voice, wordsPerMinute);
        if (piece.size() <= Before + After)
            return {};
        samples.insert(samples.end(), piece.begin() + Before, piece.end() - After);
        if (i + 1 < pieces.size())
            samples.insert(samples.end(), size_t(pause * 44100), 0);
    }
    samples.insert(samples.end(), After, 0);
    return samples;
}

// What a pause in a person's line holds: the room's own sound, or digital silence, as a
// microphone's noise gate gives it.
enum class Quiet { Room, Gated };

// A person's recording ("go forward ten meters", pocketsphinx-testdata) with `pause` seconds of
// quiet put between "go" and "forward" and between "ten" and "meters", where an alignment of
// the recording on its sentence found the words to meet (0.64 s and 1.53 s into it). Empty when
// the recording cannot be read.
std::vector<qint16> personsLineWithPauses(double pause, Quiet quiet) {
    const std::vector<qint16> recorded =
        testsupport::recordedSentence(testsupport::recordingsFolder() + QStringLiteral("goforward.raw"));
    if (recorded.empty())
        return {};
    constexpr size_t Start = 44100 / 2;  // the silence recordedSentence puts before the recording
    // The recording's first 0.4 s hold no speech: the room.
    const std::vector<qint16> room(recorded.begin() + Start, recorded.begin() + Start + 44100 * 4 / 10);
    std::vector<qint16> said;
    size_t from = 0;
    for (const double at : {0.64, 1.53}) {
        const size_t place = Start + size_t(at * 44100);
        said.insert(said.end(), recorded.begin() + from, recorded.begin() + place);
        for (size_t i = 0; i < size_t(pause * 44100); ++i)
            said.push_back(quiet == Quiet::Room ? room[i % room.size()] : qint16(0));
        from = place;
    }
    said.insert(said.end(), recorded.begin() + from, recorded.end());
    return said;
}

class SpeechPausesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::createRealDecoder(decoder_);
        if (HasFatalFailure())
            return;
    }

    // The utterances heard in `samples` against the phrase list, by a listener that takes the
    // words heard so far (as the sentence window does) or not.
    std::vector<DecodedUtterance> hear(const QString& phraseList, const std::vector<qint16>& samples,
                                       bool wordsShown = true) {
        const speech::CommandGrammar grammar(phraseList);
        QString error;
        EXPECT_TRUE(decoder_->setGrammar(grammar.toJsgf(), grammar.spokenForms(), &error)) << error.toStdString();
        std::vector<DecodedUtterance> heard;
        SpeechDecoder::Listener listener;
        if (wordsShown)
            listener.hypothesis = [](const QString&, qint64) {};
        listener.utteranceEnded = [&heard](const DecodedUtterance& u) { heard.push_back(u); };
        decoder_->setListener(std::move(listener));
        for (size_t at = 0; at < samples.size(); at += 882)
            decoder_->feed(std::span(samples).subspan(at, std::min<size_t>(882, samples.size() - at)));
        decoder_->finish();
        return heard;
    }

    std::unique_ptr<SpeechDecoder> decoder_;
};

const QString Line = QStringLiteral("I bought it in London last winter.");
const QStringList LinePieces = {QStringLiteral("I bought it"), QStringLiteral("in London"),
                                QStringLiteral("last winter")};

// A learner who hesitates twice while reading a long line: one utterance, the line recognised,
// its audio holding the whole line with the pauses; heard so by a listener that takes the words
// heard so far and by one that does not.
TEST_F(SpeechPausesTest, ALineSaidWithPausesIsHeardWhole) {
    for (const double pause : {0.5, 1.0, 1.5}) {
        const std::vector<qint16> said = saidWithPauses(LinePieces, pause);
        ASSERT_FALSE(said.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
        for (const bool wordsShown : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 s pauses, %2")
                             .arg(pause)
                             .arg(wordsShown ? "words taken" : "no words taken")
                             .toStdString());
            for (const QString& grammar :
                 {Line, Line + QStringLiteral("/About three years./See you next week.")}) {
                const auto heard = hear(grammar, said, wordsShown);
                ASSERT_EQ(heard.size(), 1u) << grammar.toStdString();
                EXPECT_TRUE(heard[0].recognised)
                    << heard[0].nearestWords.toStdString() << " fit " << heard[0].fit.words;
                EXPECT_EQ(heard[0].phraseIndex, 1);
                EXPECT_GT(heard[0].audio.size(), size_t(2 * pause * 44100));
            }
        }
    }
}

// Lines said fast, or in a voice the model fits less well, with pauses of digital silence: the
// search that follows the learner is then often on its path of other speech when the pause
// comes, and after such a pause the front end's noise removal takes the next words for noise.
// Each line is still heard whole and recognised, and the same sound is not a clearly different
// line.
TEST_F(SpeechPausesTest, ALineSaidFastWithSilentPausesIsHeardWhole) {
    struct Case {
        const char* line;
        QStringList pieces;
        const char* voice;
        int wordsPerMinute;
    };
    const Case cases[] = {
        {"She lives in a small village.", {"She lives", "in a small", "village"}, "en-us", 190},
        {"Yes, please sit down.", {"Yes,", "please sit", "down"}, "en-us", 190},
        {"She lives in a small village.", {"She lives", "in a small", "village"}, "en-gb-x-rp+f4", 130},
    };
    for (const Case& c : cases) {
        for (const double pause : {0.5, 1.0, 1.5}) {
            SCOPED_TRACE(QStringLiteral("%1 (%2 %3) with %4 s pauses")
                             .arg(QString::fromUtf8(c.line), QString::fromUtf8(c.voice))
                             .arg(c.wordsPerMinute)
                             .arg(pause)
                             .toStdString());
            const std::vector<qint16> said =
                saidWithPauses(c.pieces, pause, QString::fromUtf8(c.voice), c.wordsPerMinute);
            ASSERT_FALSE(said.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
            const auto heard = hear(QString::fromUtf8(c.line), said);
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_TRUE(heard[0].recognised) << heard[0].nearestWords.toStdString() << " fit " << heard[0].fit.words;
            for (const DecodedUtterance& u : hear(QStringLiteral("How long have you lived here?"), said))
                EXPECT_FALSE(u.recognised) << u.nearestWords.toStdString() << " fit " << u.fit.words;
        }
    }
}

// A person's line with pauses of the room's own sound or of a noise gate's silence, heard by a
// listener that takes the words heard so far and by one that does not.
TEST_F(SpeechPausesTest, APersonsLineSaidWithPausesIsHeardWhole) {
    for (const Quiet quiet : {Quiet::Room, Quiet::Gated}) {
        for (const double pause : {0.5, 1.0, 1.5}) {
            const std::vector<qint16> said = personsLineWithPauses(pause, quiet);
            ASSERT_FALSE(said.empty())
                << "pocketsphinx-testdata is not installed (scripts/setup installs it)";
            for (const bool wordsShown : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1 s pauses of %2, %3")
                                 .arg(pause)
                                 .arg(quiet == Quiet::Room ? "the room" : "a noise gate")
                                 .arg(wordsShown ? "words taken" : "no words taken")
                                 .toStdString());
                const auto heard = hear(QStringLiteral("Go forward ten meters/Go somewhere and do something"),
                                        said, wordsShown);
                ASSERT_EQ(heard.size(), 1u);
                EXPECT_TRUE(heard[0].recognised)
                    << heard[0].nearestWords.toStdString() << " fit " << heard[0].fit.words;
                EXPECT_EQ(heard[0].phraseIndex, 1);
            }
        }
    }
}

// The role-play test listens at levels 2 and 3 in voice-command mode, not lenient, through the
// speech listener of the windows outside the speech library; a holder of it that takes no words
// heard so far hears a line said with pauses of a second whole all the same: one recognition of
// the line, nothing falsely recognised. A synthesised voice and a person.
TEST_F(SpeechPausesTest, TheRolePlayTestsListenerHearsAPausedLineWhole) {
    struct Case {
        const char* what;
        std::vector<qint16> said;
        QString line;
        QString others;
    };
    const Case cases[] = {
        {"espeak-ng", saidWithPauses(LinePieces, 1.0), Line,
         QStringLiteral("About three years./See you next week.")},
        {"a person", personsLineWithPauses(1.0, Quiet::Gated), QStringLiteral("Go forward ten meters"),
         QStringLiteral("Go somewhere and do something/See you next week.")},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.said.empty())
            << c.what << ": espeak-ng or pocketsphinx-testdata is not installed (scripts/setup)";
        for (const bool wordsShown : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (wordsShown ? ", words taken" : ", no words taken"));
            QStringList recognised;
            int falseRecognised = 0;
            contracts::HeardSpeech heard{[&recognised](const QString& phrase) { recognised.append(phrase); },
                                         [&falseRecognised](const QString&) { ++falseRecognised; },
                                         {}};
            if (wordsShown)
                heard.hypothesis = [](const QString&, qint64) {};
            speech::FedRecognizer* recognizer = nullptr;
            speech::SrListener listener(speech::fedRecognizerServices(recognizer), std::move(heard));
            ASSERT_TRUE(listener.listen({.sentence = c.line,
                                         .wordCommands = c.line + u'/' + c.others + u'/',
                                         .voiceCommand = true,
                                         .justRolePlay = false}))
                << listener.reason().toStdString();
            ASSERT_NE(recognizer, nullptr);
            recognizer->hear(c.said);
            EXPECT_EQ(recognised, QStringList{c.line});
            EXPECT_EQ(falseRecognised, 0);
        }
    }
}

// A whole phrase ends the utterance at the usual short pause: the same command said twice with
// a pause of a second and a half between is heard twice.
TEST_F(SpeechPausesTest, AWholePhraseEndsAtTheUsualPause) {
    const std::vector<qint16> said =
        saidWithPauses({QStringLiteral("Close window"), QStringLiteral("Close window")}, 1.5);
    ASSERT_FALSE(said.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
    const auto heard = hear(QStringLiteral("Close window/Play my voice"), said);
    ASSERT_EQ(heard.size(), 2u);
    for (const DecodedUtterance& u : heard) {
        EXPECT_TRUE(u.recognised);
        EXPECT_EQ(u.phraseIndex, 1);
    }
}

// The longest pause ends the turn: a learner who says the beginning of the line and goes on
// only after four seconds gets two utterances, neither the line; the first holds no more than
// the beginning and the short pause after it.
TEST_F(SpeechPausesTest, ALongSilenceEndsTheTurn) {
    const std::vector<qint16> said =
        saidWithPauses({LinePieces[0], LinePieces[1] + u' ' + LinePieces[2]}, 4.0);
    ASSERT_FALSE(said.empty()) << "espeak-ng is not installed (scripts/setup installs it)";
    const auto heard = hear(Line, said);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[0].recognised);
    EXPECT_FALSE(heard[1].recognised);
    EXPECT_LT(heard[0].audio.size(), size_t(3 * 44100));
}

}  // namespace
}  // namespace platform

/*
 * These tests drive `SR`, the speech object, through a `Harness` that supplies its services and,
 * once a recogniser has been made, points at it through `fake`. A test sets the sentence or the
 * word list, calls `init`, then calls the fake's event callbacks by hand, as a recogniser would,
 * and reads the outcome from the signals, the event log or the saved files. The later tests cover
 * what surrounds a decision: the choice of engine, failures of `init`, stopping, the microphone
 * window and recordings. The order matters, as `harness.fake` can be null before `init` and a
 * later `init` makes it point at another recogniser.
 */
#include "speech/recognition/sr.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <optional>

#include "fakerecognizer.h"
#include "platform/media/wavformat.h"
#include "support/editionbehaviours.h"
#include "support/learnerdatatakenover.h"
#include "support/logcapture.h"
#include "support/tempworkspace.h"

namespace speech {
namespace {

// The outcomes are told by two separate signals, so a row names the one that must be raised, and
// the tests also check that the other stays silent.
enum class Heard { Recognised, False };

// Feeds one finished utterance to a fresh speech object for each row. The recogniser's own verdict
// comes first: the same words and index pass with `true` and fail with `false`.
TEST(SrTest, SentenceRule) {
    struct Case {
        const char* sentence;
        const char* wordCommands;
        bool voiceCommand;
        bool recognised;  // what the recogniser decided
        const char* words;
        int phraseIndex;
        Heard expected;
    };
    const Case cases[] = {
        {"I (really) like it.", "", false, true, "like it", 0, Heard::Recognised},
        {"I (really) like it.", "", false, true, "like them", 0, Heard::False},
        {"I (really) like it.", "", false, true, "  LIKE IT ", 0, Heard::Recognised},
        {"I (really) like it.", "", false, true, "", 0, Heard::False},
        {"I (really) like it.", "", false, true, "i really like it", 1, Heard::Recognised},
        {"I (really) like it.", "", false, false, "i really like it", 1, Heard::False},
        {"Close window", "", true, true, "whatever", 0, Heard::Recognised},
        // Several lines: only the expected line's own phrase counts.
        {"Yes, I do.", "Yes./Yes, I do./No./", false, true, "yes", 1, Heard::False},
        {"Yes, I do.", "Yes./Yes, I do./No./", false, true, "yes i do", 2, Heard::Recognised},
        {"Yes, I do.", "Yes./Yes, I do./No./", true, true, "yes", 1, Heard::Recognised},
    };
    for (const Case& c : cases) {
        // A new harness and speech object for each row keep the signals and the recogniser of one
        // row out of the next.
        Harness harness;
        SR sr(harness.services());
        sr.srSentence = QString::fromUtf8(c.sentence);
        sr.srWordCommands = QString::fromUtf8(c.wordCommands);
        ASSERT_TRUE(sr.init()) << sr.reason().toStdString();
        // Set only after `init`, so the mode has to be read when the utterance ends and not be
        // fixed while the grammar is built.
        sr.voiceCommand = c.voiceCommand;
        QSignalSpy recognised(&sr, &SR::phraseRecognized);
        QSignalSpy falseRecognised(&sr, &SR::phraseFalseRecognized);
        harness.fake->events.utteranceEnded(c.recognised, QString::fromUtf8(c.words), c.phraseIndex, {});
        // Both counts are compared with exact numbers, so an utterance that raised both signals,
        // neither, or one of them twice would fail.
        EXPECT_EQ(recognised.size(), c.expected == Heard::Recognised ? 1 : 0)
            << c.sentence << " / " << c.words;
        EXPECT_EQ(falseRecognised.size(), c.expected == Heard::False ? 1 : 0)
            << c.sentence << " / " << c.words;
    }
}

// A rejected utterance can still be accepted in two ways: by the last words the search followed,
// when `justRolePlay` is set, or by an edition in which every false recognition counts. The second
// way needs only a phrase carried by the rejection, not the followed words.
TEST(SrTest, FalseRecognitionIsJudgedAgainInLenientModes) {
    struct Case {
        bool justRolePlay;
        bool everyOneCounts;  // an edition where every false recognition counts
        bool shown;           // a window that shows the words heard so far
        QStringList followed;  // the words the recogniser's search followed, as they changed
        const char* nearest;   // the phrase the rejection carries
        Heard expected;
    };
    const QString whole = QStringLiteral("i really like it");
    const QString part = QStringLiteral("i really");
    // With `justRolePlay`, {part, whole} ends on the full sentence and passes, {part} stops at "i
    // really" and fails, and a last empty entry undoes the whole sentence heard before it. Without
    // either leniency the same {part, whole} is rejected.
    const Case cases[] = {
        {true, false, true, {part, whole}, "i really like it", Heard::Recognised},
        // No holder takes the words heard so far: the lenient level judges by the last of them
        // all the same.
        {true, false, false, {part, whole}, "i really like it", Heard::Recognised},
        {true, false, true, {part}, "i really like it", Heard::False},
        {false, false, true, {part, whole}, "i really like it", Heard::False},
        // The search went over to other speech at the end: the sentence was not the last heard.
        {true, false, true, {part, whole, QString()}, "i really like it", Heard::False},
        {true, false, true, {}, "i really like it", Heard::False},
        {false, true, true, {QString()}, "i really like it", Heard::Recognised},
        {false, true, false, {}, "i really like it", Heard::Recognised},
        {false, true, true, {}, "", Heard::False},  // nothing said is never recognised
    };
    for (const Case& c : cases) {
        // The holder sets the level and connects to the words before `Init`, or after it (as
        // the sentence window sets the level): the same decisions.
        for (const bool afterInit : {false, true}) {
            Harness harness;
            // Names the one behaviour this test varies, which `editionWith` sets to the row's
            // value.
            constexpr auto column = &core::EditionBehaviour::everyFalseRecognitionCounts;
            harness.edition = testsupport::editionWith(column, c.everyOneCounts).behaviour();
            SR sr(harness.services());
            // An optional spy makes the connection itself a variable: while it is empty nothing is
            // connected to `hypothesis`, and `emplace` connects at the moment the row asks for.
            std::optional<QSignalSpy> shown;
            // Captures by reference, so the same steps can run on either side of `init` and act on
            // this round's `sr` and `shown`.
            const auto holderSetsUp = [&] {
                if (c.shown)
                    shown.emplace(&sr, &SR::hypothesis);
                sr.justRolePlay = c.justRolePlay;
            };
            sr.srSentence = QStringLiteral("I (really) like it");
            if (!afterInit)
                holderSetsUp();
            ASSERT_TRUE(sr.init());
            if (afterInit)
                holderSetsUp();
            QSignalSpy recognised(&sr, &SR::phraseRecognized);
            QSignalSpy falseRecognised(&sr, &SR::phraseFalseRecognized);
            const QString nearest = QString::fromUtf8(c.nearest);
            // The final `false` verdict is what the lenient modes have to overturn. Index 0 goes
            // with an empty phrase and 1 with the grammar's only phrase, so the two arguments
            // never contradict each other.
            harness.fake->hear(c.followed, false, nearest, nearest.isEmpty() ? 0 : 1);
            const std::string what = c.followed.join(u'|').toStdString() +
                                     (c.everyOneCounts ? " (every one)" : "") +
                                     (afterInit ? " (set up after Init)" : " (set up before Init)");
            EXPECT_EQ(recognised.size(), c.expected == Heard::Recognised ? 1 : 0) << what;
            EXPECT_EQ(falseRecognised.size(), c.expected == Heard::False ? 1 : 0) << what;
            // The size is tested again because `EXPECT_EQ` doesn't end the test, and reading the
            // first entry of an empty spy would be out of range.
            if (c.expected == Heard::Recognised && recognised.size() == 1) {
                // The text handed out is the sentence in its own spelling, with the brackets gone:
                // the recogniser's "i really like it" comes back with its capital letter.
                EXPECT_EQ(recognised.at(0).at(0).toString(), QStringLiteral("I really like it")) << what;
            }
        }
    }
}

// The speech object takes the words heard so far from the recogniser whoever holds it, and
// hands them, spelt as the grammar spells them, to a holder connected before `Init` or after it.
TEST(SrTest, TheWordsHeardSoFarReachAHolderConnectedBeforeOrAfterInit) {
    for (const bool afterInit : {false, true}) {
        Harness harness;
        SR sr(harness.services());
        std::optional<QSignalSpy> spy;
        if (!afterInit)
            spy.emplace(&sr, &SR::hypothesis);
        sr.srSentence = QStringLiteral("Close window");
        ASSERT_TRUE(sr.init());
        if (afterInit)
            spy.emplace(&sr, &SR::hypothesis);
        // Checked before the call below, which needs a callback to be there. It must be set even
        // when no holder was connected during `init`, or a holder that connects later would hear
        // nothing.
        ASSERT_TRUE(harness.fake->events.hypothesis) << afterInit;
        harness.fake->events.hypothesis(QStringLiteral("close"), 200);
        ASSERT_EQ(spy->size(), 1) << afterInit;
        // The fake says "close" in the grammar's lower case and the holder receives "Close", spelt
        // as in "Close window". Part of a phrase is enough for this.
        EXPECT_EQ(spy->at(0).at(0).toString(), QStringLiteral("Close")) << afterInit;
    }
}

// The engine named in the argument goes before the one in the setting. When neither names a listed
// engine exactly, the last engine that has a description is taken.
TEST(SrTest, EngineChoice) {
    // The two entries without a description are placed so that one is the very last of the list.
    // Choosing "the last listed" must therefore step over it to reach the en-gb model.
    const std::vector<platform::SpeechEngine> two{
        {QStringLiteral("PocketSphinx en-us model"), QStringLiteral("5prealpha"), {}},
        {QString(), QStringLiteral("1"), {}},
        {QStringLiteral("PocketSphinx en-gb model"), QStringLiteral("5prealpha"), {}},
        {QString(), QStringLiteral("1"), {}}};
    struct Case {
        const char* argument;
        const char* setting;
        const char* chosen;
    };
    const Case cases[] = {
        {"PocketSphinx en-us model", "PocketSphinx en-gb model", "PocketSphinx en-us model"},
        {"", "PocketSphinx en-us model", "PocketSphinx en-us model"},
        {"", "", "PocketSphinx en-gb model"},  // the default name matches none: the last listed
        {"pocketsphinx en-us model", "", "PocketSphinx en-gb model"},  // an exact match only
    };
    for (const Case& c : cases) {
        Harness harness;
        harness.engines = two;
        harness.setting = QString::fromUtf8(c.setting);
        SR sr(harness.services());
        sr.srSentence = QStringLiteral("Ok");
        ASSERT_TRUE(sr.init(QString::fromUtf8(c.argument)));
        EXPECT_EQ(sr.engineDescription(), QString::fromUtf8(c.chosen)) << c.argument << "/" << c.setting;
    }
    // Filling the list needs no `init`: a speech object that exists only for this one call is
    // enough.
    Harness harness;
    harness.engines = two;
    QStringList items{QStringLiteral("earlier")};
    QStringList versions{QStringLiteral("0")};
    SR(harness.services()).fillSrEngineListBox(items, versions);
    // New entries are appended and "earlier" stays first. The nameless engines are left out of
    // both lists, so a description and its version keep the same position.
    EXPECT_EQ(items, QStringList({QStringLiteral("earlier"), QStringLiteral("PocketSphinx en-us model"),
                                  QStringLiteral("PocketSphinx en-gb model")}));
    EXPECT_EQ(versions,
              QStringList({QStringLiteral("0"), QStringLiteral("5prealpha"), QStringLiteral("5prealpha")}));
}

// Each row breaks one thing and leaves the others working, so the reason given can come only from
// that failure.
TEST(SrTest, InitSaysWhyItCannotListen) {
    struct Case {
        bool noEngine;
        bool refuseGrammar;
        bool noMicrophone;
        const char* reason;
    };
    const Case cases[] = {
        {true, false, false, "No speech engine is installed"},
        {false, true, false, "The grammar could not be loaded"},
        {false, false, true, "There is no sound input"},
    };
    for (const Case& c : cases) {
        Harness harness;
        if (c.noEngine)
            harness.engines.clear();
        harness.refuseGrammar = c.refuseGrammar;
        harness.noMicrophone = c.noMicrophone;
        SR sr(harness.services());
        sr.srSentence = QStringLiteral("Ok");
        EXPECT_FALSE(sr.init()) << c.reason;
        // Only the start of the reason is compared, so further text may follow it.
        EXPECT_TRUE(sr.reason().startsWith(QString::fromUtf8(c.reason))) << sr.reason().toStdString();
        // Where `init` fails before a recogniser is made, there is none to ask. Where one was
        // made, it must not be left listening after the failure.
        if (harness.fake) {
            EXPECT_FALSE(harness.fake->listening);
        }
    }
}

TEST(SrTest, InitBuildsTheGrammarAndChecksTheEngineOncePerRun) {
    Harness harness;
    SR first(harness.services());
    first.srSentence = QStringLiteral(" I like it. ");
    ASSERT_TRUE(first.init());
    EXPECT_EQ(first.srSentence, QStringLiteral("I like it./"));
    // The recogniser gets the phrase in lower case and without the full stop, while the speech
    // object keeps the original spelling for what it reports.
    EXPECT_EQ(harness.fake->phrases, QStringList{QStringLiteral("i like it")});
    EXPECT_TRUE(harness.fake->listening);

    // A second speech object on the same harness stands for another window in the same run. Its
    // `init` makes a new recogniser, and `harness.fake` refers to that one from here on.
    SR second(harness.services());
    second.srWordCommands = QStringLiteral("Ok/Close window");
    second.srSentence = QStringLiteral("Unchanged");
    ASSERT_TRUE(second.init());
    // With a word list given, the grammar comes from that list, and the sentence isn't normalised:
    // no slash is added to it.
    EXPECT_EQ(second.srSentence, QStringLiteral("Unchanged"));
    // Two objects were initialised and the engine was checked once, so the result of the check has
    // to be shared between objects.
    EXPECT_EQ(harness.checks, 1);

    second.setDisableMic(true);
    EXPECT_FALSE(harness.fake->listening);
    second.setDisableMic(false);
    EXPECT_TRUE(harness.fake->listening);
    second.stopSR();
    EXPECT_FALSE(harness.fake->listening);

    // No microphone window is wired into these services, so the request ends in the message box.
    second.displayMicWizard(QStringLiteral("MicTraining"));
    EXPECT_EQ(harness.boxes, QStringList{QStringLiteral("UI Not Supported")});
}

// Qt's sound input runs a nested event loop as it stops, in which a window that comes up may
// register its words, which makes the recogniser anew: the recogniser that is stopping stays
// until it has stopped, and what it says on its way out is not taken for the new one's.
TEST(SrTest, ARecogniserMadeAnewWhileTheOldOneStopsOutlivesItsStop) {
    Harness harness;
    SR sr(harness.services());
    sr.voiceCommand = true;
    sr.srWordCommands = QStringLiteral("Ok/Close window");
    ASSERT_TRUE(sr.init());
    FakeRecognizer* old = harness.fake;
    // These are copies of shared flags, so they can still be read after the recogniser itself has
    // been freed; `old` must not be followed by then.
    const std::shared_ptr<bool> oldAlive = old->alive;
    const std::shared_ptr<bool> oldFinished = old->finishedStopping;
    QSignalSpy recognised(&sr, &SR::phraseRecognized);
    // Runs inside the old recogniser's stop, as the nested event loop would. A failed `ASSERT` in
    // here leaves only the lambda, and the rest of the test still runs.
    old->whileStopping = [&] {
        sr.srWordCommands = QStringLiteral("Next page/Back");
        ASSERT_TRUE(sr.init());
        ASSERT_NE(harness.fake, old);
        ASSERT_TRUE(*oldAlive);
        // The old recogniser reports its phrase 1, "ok". Taken for the new grammar, index 1 would
        // point at "Next page", so the event has to be dropped and not looked up.
        old->events.utteranceEnded(true, QStringLiteral("ok"), 1, {});
    };
    // Starts the whole nested sequence: when this call returns, the word list has been replaced
    // and the new recogniser made.
    sr.stopSR();
    EXPECT_TRUE(*oldFinished);
    EXPECT_FALSE(*oldAlive);  // freed once its stop returned
    EXPECT_EQ(recognised.count(), 0);
    EXPECT_EQ(harness.fake->phrases, (QStringList{QStringLiteral("next page"), QStringLiteral("back")}));

    // The new recogniser's events must still arrive. Its phrase 2 is "back", reported in the
    // list's spelling "Back", and the count of one shows that nothing of the old one slipped in.
    harness.fake->events.utteranceEnded(true, QStringLiteral("back"), 2, {});
    ASSERT_EQ(recognised.count(), 1);
    EXPECT_EQ(recognised.at(0).at(0).toString(), QStringLiteral("Back"));
}

// A microphone set-up window that notes how it was shown and whether the recogniser listened
// meanwhile.
struct FakeMicrophoneSetup : contracts::MicrophoneSetup {
    // Not owned. It has to be set before the window is shown, because showing it reads the
    // recogniser's state through this pointer.
    Harness* harness = nullptr;
    QStringList titles;
    std::vector<bool> listeningMeanwhile;
    void showMicrophoneSetup(const QString& title) override {
        titles.append(title);
        // Samples the state at the moment of showing. Without a recogniser the entry is false, the
        // same as for one that isn't listening.
        listeningMeanwhile.push_back(harness->fake && harness->fake->listening);
    }
};

TEST(SrTest, OnlyTheMicrophoneDialogIsOfferedAndTheRecogniserIsDeafWhileItIsOpen) {
    // Muted and Stopped both leave the recogniser silent, but by different calls. Closing the
    // window must not start listening in either case.
    enum class Before { Listening, Muted, Stopped };
    struct Case {
        const char* uiType;
        bool windowWired;
        Before before;
        bool windowShown;  // else "UI Not Supported"
    };
    const Case cases[] = {
        {"MicTraining", true, Before::Listening, true},
        {"MicTraining", true, Before::Muted, true},
        {"MicTraining", true, Before::Stopped, true},
        {"UserTraining", true, Before::Listening, false},
        {"MicTraining", false, Before::Listening, false},
        {"UserTraining", false, Before::Listening, false},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.uiType) + (c.windowWired ? " wired " : " not wired ") +
                                 std::to_string(static_cast<int>(c.before));
        Harness harness;
        FakeMicrophoneSetup window;
        window.harness = &harness;
        SrServices services = harness.services();
        // Without this assignment the services keep what the harness gave them, and the same
        // request leads to the message box.
        if (c.windowWired)
            services.microphoneSetup = &window;
        SR sr(services);
        sr.srSentence = QStringLiteral("I like it");
        ASSERT_TRUE(sr.init());
        if (c.before == Before::Muted)
            sr.setDisableMic(true);
        if (c.before == Before::Stopped)
            sr.stopSR();

        sr.displayMicWizard(QString::fromLatin1(c.uiType));
        if (c.windowShown) {
            // The window gets a title made for the user and not the type that was asked for.
            EXPECT_EQ(window.titles, QStringList{QStringLiteral("My App's Additional Training")}) << name;
            // One entry with the value false proves two things: the window was shown once, and the
            // recogniser was already deaf when it came up.
            EXPECT_EQ(window.listeningMeanwhile, std::vector<bool>{false}) << name;
            EXPECT_TRUE(harness.boxes.isEmpty()) << name;
        } else {
            EXPECT_TRUE(window.titles.isEmpty()) << name;
            EXPECT_EQ(harness.boxes, QStringList{QStringLiteral("UI Not Supported")}) << name;
        }
        // The recogniser listens afterwards exactly as before.
        EXPECT_EQ(harness.fake->listening, c.before == Before::Listening) << name;
    }
}

// Sets the recogniser listening for "I like it", saving what it hears.
void listenAndSave(SR& sr) {
    sr.srSentence = QStringLiteral("I like it");
    // A failure here returns from this helper only. The calling test goes on, and would then use a
    // recogniser that may be missing.
    ASSERT_TRUE(sr.init());
    // Set after `init`: saving is decided when an utterance ends, so it can be switched on while
    // already listening.
    sr.saveAudioFile = true;
}

TEST(SrTest, SavedUtteranceIsPaddedAndPendingUntilTheHolderDecides) {
    testsupport::TempWorkspace workspace;
    Harness harness;
    SR sr(harness.services());
    listenAndSave(sr);
    sr.addSilentToRecognizedSpeech = true;
    sr.recordedWaveFileName =
        workspace.writeFile(QStringLiteral("line_1200.wav"), QByteArray("the learner's earlier recording"));

    const std::vector<qint16> audio(1000, 1234);  // 2,000 bytes of samples
    harness.fake->events.utteranceEnded(true, QStringLiteral("i like it"), 1, audio);
    // The new recording goes to a file of its own, so the learner's earlier one remains until the
    // holder accepts the new one.
    const QString pending = sr.pendingWaveFileName();
    QFile file(pending);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The header takes 44 bytes, each pad 44,100 and the samples 2,000, which makes 90,244. At
    // 44,100 Hz, mono and 16 bits, a second is 88,200 bytes, so each pad is half a second of
    // silence.
    ASSERT_EQ(bytes.size(), 44 + 2 * 44100 + 2000);
    // Reads four bytes with the lowest first, as WAV stores its lengths. The cast to `quint8`
    // keeps a byte above 127 from being widened as a negative number.
    const auto lengthAt = [&](int offset) {
        return quint32(quint8(bytes[offset])) | quint32(quint8(bytes[offset + 1])) << 8 |
               quint32(quint8(bytes[offset + 2])) << 16 | quint32(quint8(bytes[offset + 3])) << 24;
    };
    // The length at offset 4 counts everything after itself, 90,236 bytes, and the one at offset
    // 40 counts the sample data, 90,200 bytes. Both must include the two pads, or a player would
    // cut the end off.
    EXPECT_EQ(lengthAt(4), quint32(bytes.size() - 8));
    EXPECT_EQ(lengthAt(40), quint32(bytes.size() - 44));
    EXPECT_EQ(bytes.mid(44, 44100), QByteArray(44100, '\0'));
    // The sample 1234 is 0x04D2, stored low byte first, and it must start directly after the first
    // pad.
    EXPECT_EQ(bytes.mid(44 + 44100, 2), QByteArray("\xd2\x04", 2));
    EXPECT_EQ(bytes.right(44100), QByteArray(44100, '\0'));
    const auto format = platform::parseWavFormatChunk(bytes.mid(20, 16));
    ASSERT_TRUE(format);
    EXPECT_EQ(format->sampleRate, 44100u);
    EXPECT_EQ(format->channels, 1);
    EXPECT_EQ(format->bitsPerSample, 16);

    // The learner's recording stays until the holder keeps the new one.
    QFile kept(sr.recordedWaveFileName);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the learner's earlier recording"));
    kept.close();
    // Accepting puts the new recording in place of the old one under the same name, and the
    // pending file is gone afterwards.
    ASSERT_TRUE(sr.acceptRecording());
    EXPECT_EQ(QFileInfo(sr.recordedWaveFileName).size(), bytes.size());
    EXPECT_FALSE(QFile::exists(pending));
}

// A recording of the learner in learner data that another program took meanwhile (the lock file
// deleted, or the folder replaced, and what stands there now locked by that program) is not written there, whether the folder was lost
// before the utterance or between it and the holder's keeping it, and also where the data is
// reached through a link, by the lock or by the recording: the learner's earlier recording
// stays, no other file is left beside it, and the log names that program.
TEST(SrTest, NoRecordingIsWrittenIntoLearnerDataAnotherProgramTook) {
    using Linked = testsupport::LinkedLearnerData;
    using Taken = testsupport::LearnerDataTakenOver;
    for (const testsupport::WayAndLoss& each : testsupport::eachWayAndLoss()) {
        const Linked::Way& way = each.way;
        const Taken::Loss loss = each.loss;
        // The two moments reach different writes: the first stops the pending file from being
        // made, the second stops an existing pending file from replacing the recording.
        for (const bool lostBeforeTheUtterance : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << way.name << ", " << Taken::lossName(loss) << ", "
                         << (lostBeforeTheUtterance ? "lost before the utterance"
                                                    : "lost before the recording is kept"));
            testsupport::TempWorkspace workspace;
            const Linked linked(workspace.path());
            ASSERT_TRUE(linked.made());
            Harness harness;
            SR sr(harness.services());
            listenAndSave(sr);
            // Written through the real path before the data is taken over, so there is something
            // that a wrong write would destroy.
            workspace.writeFile(QStringLiteral("real/Res/default/line_1200.wav"),
                                QByteArray("the earlier recording"));
            // The recording and the lock each get their path from `way`, so one may go through a
            // link while the other doesn't. Both must still be understood as the same learner
            // data.
            sr.recordedWaveFileName = linked.forWrites(way, QStringLiteral("Res/default/line_1200.wav"));
            testsupport::LearnerDataTakenOver data(linked.forLock(way, QStringLiteral("Res")));
            ASSERT_TRUE(data.keep());
            // Capturing starts after the data is held and before it is lost, so the lines checked
            // below come from the loss and the writes refused after it.
            testsupport::LogCapture log;
            if (lostBeforeTheUtterance) {
                ASSERT_TRUE(data.takeOver(loss));
            }
            harness.fake->events.utteranceEnded(true, QStringLiteral("i like it"), 1,
                                                std::vector<qint16>(1000, 1234));
            // The pending file is the proof of when the loss was noticed: it is there only if the
            // data was still held as the utterance ended.
            EXPECT_EQ(QFile::exists(sr.pendingWaveFileName()), !lostBeforeTheUtterance);
            if (!lostBeforeTheUtterance) {
                ASSERT_TRUE(data.takeOver(loss));
            }
            // Accepting fails in both orders, either because nothing is pending or because the
            // data was lost since.
            EXPECT_FALSE(sr.acceptRecording());
            EXPECT_EQ(workspace.readFile(QStringLiteral("real/Res/default/line_1200.wav")),
                      QByteArray("the earlier recording"));
            EXPECT_TRUE(log.lines().join(u'\n').contains(
                QLatin1String(testsupport::LearnerDataTakenOver::OtherProgram)))
                << log.lines().join(u'\n').toStdString();
            // Here no pending file was ever made, so the folder must hold the earlier recording
            // alone. Hidden files are listed too, so a leftover with a leading dot would show.
            if (lostBeforeTheUtterance) {
                EXPECT_EQ(QDir(workspace.filePath(QStringLiteral("real/Res/default")))
                              .entryList(QDir::Files | QDir::Hidden),
                          QStringList{QStringLiteral("line_1200.wav")});
            }
        }
    }
}

TEST(SrTest, EventLogIndentsAndKeepsItsLastLines) {
    Harness harness;
    SR sr(harness.services());
    QSignalSpy shown(&sr, &SR::hypothesis);  // a window that shows the words heard so far
    sr.srSentence = QStringLiteral("Ok");
    ASSERT_TRUE(sr.init());
    // A reference into the current recogniser, good only while that one lives: another `init`
    // would need it fetched again.
    auto& events = harness.fake->events;
    events.streamStarted();
    events.soundStarted();
    events.hypothesis(QStringLiteral("ok"), 200);
    events.soundEnded();
    events.utteranceEnded(true, QStringLiteral("ok"), 1, {});
    events.utteranceEnded(false, QString(), 0, {});
    events.streamEnded();
    // Four blanks mark a level: events of the stream are at the first, and those between the start
    // and end of a sound at the second. The recognition comes after the sound's end, so it stands
    // at the first level again. Lines end in a carriage return and a line feed.
    EXPECT_EQ(sr.eventLog().text(), QStringLiteral("StartStream\r\n"
                                                   "    SoundStart\r\n"
                                                   "        Hypothesis [Text=Ok]\r\n"
                                                   "    SoundEnd\r\n"
                                                   "    Recognition [Text=Ok, RecoType=0]\r\n"
                                                   "    FalseRecognition [Text=]\r\n"
                                                   "EndStream [Stream Released=True]\r\n"));
    // Seven lines are in the log already, so 1,207 have been raised by the end, and the log must
    // hold no more than `MaxLines` of them.
    for (int i = 0; i < 1200; ++i)
        events.hypothesis(QStringLiteral("ok"), i);
    EXPECT_EQ(sr.eventLog().lines().size(), SpeechEventLog::MaxLines);
}

// Each event the recogniser raises has its line, in the log's form and at its level.
TEST(SrTest, EveryRaisedEventIsLoggedInItsForm) {
    Harness harness;
    SR sr(harness.services());
    QSignalSpy shown(&sr, &SR::hypothesis);  // a window that shows the words heard so far
    sr.srSentence = QStringLiteral("Ok");
    ASSERT_TRUE(sr.init());
    auto& events = harness.fake->events;
    events.streamStarted();
    // The level is raised three times on purpose: before, during and after a sound. The same event
    // is indented by where it happens, so 0 and 100 stand at the first level and 37 at the second.
    events.audioLevel(0);
    events.interference(platform::Interference::NoSignal);
    events.soundStarted();
    events.phraseStarted();
    events.audioLevel(37);
    events.hypothesis(QStringLiteral("ok"), 200);
    events.interference(platform::Interference::TooLoud);
    events.soundEnded();
    events.utteranceEnded(true, QStringLiteral("ok"), 1, {});
    // A second sound in the same stream must begin at the first level again, which shows that the
    // end of the first one took the indent back.
    events.soundStarted();
    events.phraseStarted();
    events.interference(platform::Interference::Noise);
    events.soundEnded();
    events.utteranceEnded(false, QString(), 0, {});
    events.audioLevel(100);
    events.streamEnded();
    // Interference is logged as a number: 2 for `NoSignal`, 3 for `TooLoud` and 1 for `Noise`. The
    // rejected utterance still has its line, with an empty text.
    EXPECT_EQ(sr.eventLog().text(), QStringLiteral("StartStream\r\n"
                                                   "    AudioLevel [Level=0]\r\n"
                                                   "    Interference [Value=2]\r\n"
                                                   "    SoundStart\r\n"
                                                   "        PhraseStart\r\n"
                                                   "        AudioLevel [Level=37]\r\n"
                                                   "        Hypothesis [Text=Ok]\r\n"
                                                   "        Interference [Value=3]\r\n"
                                                   "    SoundEnd\r\n"
                                                   "    Recognition [Text=Ok, RecoType=0]\r\n"
                                                   "    SoundStart\r\n"
                                                   "        PhraseStart\r\n"
                                                   "        Interference [Value=1]\r\n"
                                                   "    SoundEnd\r\n"
                                                   "    FalseRecognition [Text=]\r\n"
                                                   "    AudioLevel [Level=100]\r\n"
                                                   "EndStream [Stream Released=True]\r\n"));
}

}  // namespace
}  // namespace speech

/*
 * Supplies the rejection benchmark with its fixed table of speakers, the scripts whose lines are
 * expected in turn, and the utterances to be heard. Everything hangs on speakers(): an utterance
 * holds only an index into that list, and through it the tuning or held-out part it counts for.
 * Scripts and recorded utterances are built from the same tables and transcription files, so the
 * words of a recording match a script line. Speech comes from synthesiser processes, run a voice
 * to a thread, or from recordings on disk, and the sounds are mostly generated. Whatever is not
 * installed yields empty samples and is left out rather than stopping the run.
 */
#include "speechreject/corpus.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "speech/recognition/commandgrammar.h"
#include "speech/spokenfixtures.h"

namespace speechreject {

namespace {

// Set before main runs. File names are appended to it directly, so it has to end in a slash.
const QString RecordingsFolder = testsupport::recordingsFolder();

// The lines of a dialogue, short and long, with the kinds a course holds: a one-word answer,
// a short reply, a question, a line with an optional word in brackets.
const char* const DialogueLines[] = {
    "Good morning, how are you?", "Yes, I do.",           "Hello.",       "Where is the station?",
    "I (really) like it.",        "Thank you very much.", "No.",          "Can you help me, please?",
    "My name is Tom.",            "What time is it?",
};

// A course's dialogue of twelve lines: two people meet on a train.
const char* const CourseDialogueLines[] = {
    "Excuse me, is this seat free?",     "Yes, please sit down.",
    "I would like a cup of tea.",        "Where did you buy that coat?",
    "I bought it in London last winter.", "She lives in a small village.",
    "How long have you lived here?",     "About three years.",
    "Do you work in the city?",          "No, I am a teacher at the school.",
    "That sounds interesting.",          "See you next week.",
};

// Some of these differ from a dialogue line by a single word, such as "Where is the bus?" from
// "Where is the station?". Against that line oneWordApart() holds and the benchmark counts them
// apart from its goal; against the other lines they are ordinary wrong sentences.
const char* const OtherSentences[] = {
    "Yes, you do.",      "No, I don't.",     "The weather is nice today.", "I don't know.",
    "Where is the bus?", "Good night.",      "Open the window, please.",   "See you tomorrow.",
    "How much is it?",   "Sit down, please.",
};

// Recordings whose words no transcription file of the package gives: the words of the
// grammar they were made for, or of the file's name (TIDIGITS names a zero "z"). Said empty:
// only ever other speech.
struct LooseRecording {
    const char* file;
    const char* said;
    // Has to equal a name in speakers() to the letter, since speakerNamed() ends the program on a
    // name it does not find.
    const char* speaker;
};
const LooseRecording LooseRecordings[] = {
    {"goforward.raw", "go forward ten meters", "person: commands"},
    {"something.raw", "go somewhere and do something", "person: commands"},
    {"tidigits/dhd.2934z.raw", "two nine three four zero", "person: digits"},
    {"numbers.raw", "", "person: commands"},
};

// alsa-utils' speaker test: one person names each loudspeaker, a file a name.
const char* const SpeakerTestPhrases[] = {"Front Center", "Front Left",  "Front Right", "Rear Center",
                                          "Rear Left",    "Rear Right",  "Side Left",   "Side Right"};

// A transcription file of the package: "<s> words </s> (id)" a line.
std::vector<std::pair<QString, QString>> transcription(const QString& path) {
    std::vector<std::pair<QString, QString>> lines;
    QFile file(path);
    // A missing file gives an empty list, just like one without a matching line: scripts() then
    // leaves the script out and recordedSpeech() adds nothing for the set.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    // For "<s> go forward </s> (a01)" the first capture is " go forward " and the second "a01".
    // The pattern is not anchored, so the newline that readLine() keeps does no harm, and a line
    // of another shape is passed over.
    static const QRegularExpression line(QStringLiteral("<s>(.*)</s>\\s*\\(([^)]+)\\)"));
    while (!file.atEnd()) {
        const auto match = line.match(QString::fromUtf8(file.readLine()));
        if (match.hasMatch())
            lines.emplace_back(match.captured(2).trimmed(), match.captured(1).simplified());
    }
    return lines;
}

// The recordings with a transcription: the cards read aloud and the sentences of a novel.
struct TranscribedSet {
    const char* name;
    const char* folder;
    // Relative to the recordings folder, as the folder is. The id at the end of each transcription
    // line, with ".wav" added, names the recording inside that folder.
    const char* transcription;
    const char* speaker;
};
const TranscribedSet TranscribedSets[] = {
    {"cards", "cards", "cards/cards.transcription", "person: cards"},
    {"novel", "librivox", "librivox/transcription", "person: novel reader"},
};

// "Front Center" is looked for as Front_Center.wav.
QString speakerTestFile(const char* phrase) {
    return testsupport::speakerTestFolder() + QString::fromUtf8(phrase).replace(u' ', u'_') + QStringLiteral(".wav");
}

// Gives the index that Utterance::speaker holds. A name not in the list is a mistake in the tables
// above, not a missing package, so it aborts instead of returning.
int speakerNamed(const QString& name) {
    const auto& all = speakers();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name)
            return int(i);
    qFatal("no speaker %s", qPrintable(name));
}

// The sounds' two speakers, one of each part.
constexpr const char* SoundsOf[PartCount] = {"sounds (tuning)", "sounds (held out)"};

}  // namespace

const char* partName(Part part) {
    return part == Part::Tuning ? "tuning" : "held out";
}

// The position in this list is a speaker's identity for the whole run. The list is built once, on
// the first call, and is constant afterwards, so threads may read it without a lock.
const std::vector<Speaker>& speakers() {
    // Each synthesiser has voices in both parts, men's and women's, American and British; the
    // people are split by person.
    static const std::vector<Speaker> all = [] {
        using testsupport::Synthesiser;
        std::vector<Speaker> list;
        const auto synthesised = [&list](Part part, Synthesiser synthesiser, const char* voice, int speed) {
            // Gives "espeak-ng en-us 130", or "flite rms" where no speed is set. The speed keeps
            // the two entries of one espeak-ng voice apart. A file of saved decisions refers to
            // speakers by this name, so a renamed speaker is no longer found when an older file is
            // replayed.
            QString name = QStringLiteral("%1 %2").arg(QString::fromUtf8(testsupport::synthesiserName(synthesiser)),
                                                       QString::fromUtf8(voice));
            if (speed > 0)
                name += QStringLiteral(" %1").arg(speed);
            list.push_back({name, part, false, false, synthesiser, QString::fromUtf8(voice), speed});
        };
        // Both speeds of a voice go to the same part; otherwise the held-out figures would include
        // a voice the thresholds were chosen on.
        for (int speed : {130, 190}) {
            synthesised(Part::Tuning, Synthesiser::EspeakNg, "en-us", speed);
            synthesised(Part::Tuning, Synthesiser::EspeakNg, "en-gb-x-rp+f4", speed);
            synthesised(Part::HeldOut, Synthesiser::EspeakNg, "en-us+f3", speed);
            synthesised(Part::HeldOut, Synthesiser::EspeakNg, "en-gb", speed);
        }
        synthesised(Part::Tuning, Synthesiser::Flite, "kal16", 0);
        synthesised(Part::Tuning, Synthesiser::Flite, "slt", 0);
        synthesised(Part::HeldOut, Synthesiser::Flite, "awb", 0);
        synthesised(Part::HeldOut, Synthesiser::Flite, "rms", 0);
        synthesised(Part::HeldOut, Synthesiser::Flite, "kal", 0);
        synthesised(Part::Tuning, Synthesiser::Festival, "kal_diphone", 0);
        synthesised(Part::HeldOut, Synthesiser::Festival, "ked_diphone", 0);
        synthesised(Part::HeldOut, Synthesiser::Festival, "cmu_us_slt_arctic_hts", 0);
        // The recording tables refer to these people by name, so a change here has to be made
        // there too.
        for (const char* person : {"person: novel reader", "person: commands"})
            list.push_back({QString::fromUtf8(person), Part::Tuning, true, false, {}, {}, 0});
        for (const char* person : {"person: cards", "person: digits", "person: speaker test"})
            list.push_back({QString::fromUtf8(person), Part::HeldOut, true, false, {}, {}, 0});
        for (int part = 0; part < PartCount; ++part)
            list.push_back({QString::fromUtf8(SoundsOf[part]), Part(part), false, true, {}, {}, 0});
        return list;
    }();
    return all;
}

// The two dialogues must stay first and in this order: synthesizedSpeech() and the benchmark's
// main take them by position. The scripts after them depend on the installed packages, so their
// positions vary, and one that would have no lines is not added.
std::vector<Script> scripts() {
    std::vector<Script> all;
    Script dialogue{QStringLiteral("dialogue"), {}};
    for (const char* line : DialogueLines)
        dialogue.lines.append(QString::fromUtf8(line));
    all.push_back(dialogue);
    Script course{QStringLiteral("course dialogue"), {}};
    for (const char* line : CourseDialogueLines)
        course.lines.append(QString::fromUtf8(line));
    all.push_back(course);
    for (const TranscribedSet& set : TranscribedSets) {
        Script script{QString::fromUtf8(set.name), {}};
        for (const auto& [id, said] : transcription(RecordingsFolder + QString::fromUtf8(set.transcription)))
            script.lines.append(said);
        if (!script.lines.isEmpty())
            all.push_back(script);
    }
    Script loose{QStringLiteral("short recordings"), {}};
    // A recording with nothing in `said` gives no line, so it is never an expected sentence,
    // though recordedSpeech() still returns it to be heard. The file is checked as well, so that
    // no line is expected which nobody can be heard saying.
    for (const LooseRecording& r : LooseRecordings)
        if (*r.said && QFile::exists(RecordingsFolder + QString::fromUtf8(r.file)))
            loose.lines.append(QString::fromUtf8(r.said));
    if (!loose.lines.isEmpty())
        all.push_back(loose);
    Script speakerTest{QStringLiteral("speaker test"), {}};
    for (const char* phrase : SpeakerTestPhrases)
        if (QFile::exists(speakerTestFile(phrase)))
            speakerTest.lines.append(QString::fromUtf8(phrase));
    if (!speakerTest.lines.isEmpty())
        all.push_back(speakerTest);
    return all;
}

QStringList otherSentences() {
    QStringList all;
    for (const char* sentence : OtherSentences)
        all.append(QString::fromUtf8(sentence));
    return all;
}

// The texts are 10 dialogue lines, 12 course lines and 10 other sentences: 32 utterances for each
// voice that speaks, 512 when all 16 voices are installed.
std::vector<Utterance> synthesizedSpeech(int jobs) {
    QStringList texts = scripts()[0].lines + scripts()[1].lines;
    texts.append(otherSentences());
    return synthesized(texts, jobs);
}

// The result is ordered by speaker and then by text, whichever thread finishes first. `jobs` must
// be at least 1: with no thread nothing is spoken and every voice is reported as missing.
std::vector<Utterance> synthesized(const QStringList& texts, int jobs) {
    const auto& all = speakers();
    // Sized before the threads start and never resized after, with each slot written by one thread
    // alone, so no lock is needed.
    std::vector<std::vector<Utterance>> byVoice(all.size());
    const auto speak = [&](size_t v) {
        for (const QString& text : texts) {
            std::vector<qint16> samples =
                testsupport::synthesizedSentence(all[v].synthesiser, text, all[v].voice, all[v].wordsPerMinute);
            // One failed text drops the whole voice. A voice thus has either all the texts or
            // none, and a synthesiser that is not installed costs one attempt instead of one for
            // each text.
            if (samples.empty()) {
                byVoice[v].clear();
                return;
            }
            byVoice[v].push_back({int(v), text, all[v].name, std::move(samples)});
        }
    };
    // A voice at a time on each of `jobs` threads: the machine may be shared.
    std::atomic<size_t> next = 0;
    std::vector<std::thread> speaking;
    for (int j = 0; j < jobs; ++j) {
        speaking.emplace_back([&] {
            // The atomic increment hands each index to exactly one thread. Each thread stops at
            // its first index past the end, so `next` finishes above the size, which is harmless.
            for (size_t v = next++; v < all.size(); v = next++)
                if (!all[v].person && !all[v].sounds)
                    speak(v);
        });
    }
    // The threads write to `byVoice` and hold references to locals of this function, so all must
    // have ended before the slots are read.
    for (std::thread& thread : speaking)
        thread.join();
    std::vector<Utterance> spoken;
    for (size_t v = 0; v < all.size(); ++v) {
        if (all[v].person || all[v].sounds)
            continue;
        if (byVoice[v].empty())
            std::fprintf(stderr, "no speech of %s: install it (scripts/setup)\n", qPrintable(all[v].name));
        spoken.insert(spoken.end(), std::make_move_iterator(byVoice[v].begin()),
                      std::make_move_iterator(byVoice[v].end()));
    }
    return spoken;
}

// The speakers are looked up before any file is read, so a wrong name in the tables shows even on
// a machine without the recordings. Recordings that cannot be loaded are skipped one by one.
std::vector<Utterance> recordedSpeech() {
    std::vector<Utterance> all;
    for (const TranscribedSet& set : TranscribedSets) {
        const int speaker = speakerNamed(QString::fromUtf8(set.speaker));
        for (const auto& [id, said] : transcription(RecordingsFolder + QString::fromUtf8(set.transcription))) {
            const QString file = QString::fromUtf8(set.folder) + u'/' + id + QStringLiteral(".wav");
            std::vector<qint16> samples = testsupport::recordedSentence(RecordingsFolder + file);
            if (!samples.empty())
                all.push_back({speaker, said, file, std::move(samples)});
        }
    }
    for (const LooseRecording& r : LooseRecordings) {
        std::vector<qint16> samples = testsupport::recordedSentence(RecordingsFolder + QString::fromUtf8(r.file));
        if (!samples.empty())
            all.push_back({speakerNamed(QString::fromUtf8(r.speaker)), QString::fromUtf8(r.said),
                           QString::fromUtf8(r.file), std::move(samples)});
    }
    const int speakerTest = speakerNamed(QStringLiteral("person: speaker test"));
    for (const char* phrase : SpeakerTestPhrases) {
        std::vector<qint16> samples = testsupport::recordedSentence(speakerTestFile(phrase));
        if (!samples.empty())
            all.push_back({speakerTest, QString::fromUtf8(phrase), speakerTestFile(phrase), std::move(samples)});
    }
    return all;
}

std::vector<Utterance> sounds() {
    std::vector<Utterance> all;
    const int speaker[PartCount] = {speakerNamed(QString::fromUtf8(SoundsOf[0])),
                                    speakerNamed(QString::fromUtf8(SoundsOf[1]))};
    // The number of sounds already kept decides the part: silence, the first, goes to tuning, the
    // quiet room to held out, white noise to tuning again. An empty sound takes no turn. Putting a
    // sound in, or moving one, therefore shifts those after it to the other part and changes what
    // the thresholds are tuned on.
    const auto add = [&all, &speaker](const QString& label, std::vector<qint16> samples) {
        if (!samples.empty())
            all.push_back({speaker[all.size() % PartCount], QString(), label, std::move(samples)});
    };
    add(QStringLiteral("silence"), testsupport::silence());
    add(QStringLiteral("quiet room"), testsupport::noise(testsupport::NoiseColour::White, 30, 3.0, 5));
    add(QStringLiteral("white noise"), testsupport::whiteNoise());
    add(QStringLiteral("loud white noise"), testsupport::noise(testsupport::NoiseColour::White, 9000, 2.0, 6));
    add(QStringLiteral("brown noise"), testsupport::noise(testsupport::NoiseColour::Brown, 6000, 2.0, 7));
    add(QStringLiteral("mains hum"), testsupport::mainsHum(4000, 2.0));
    add(QStringLiteral("claps"), testsupport::claps(3));
    // With all the sounds before them present, the first cough is the eighth sound, so take 1 of
    // each count falls in the held-out part and take 2 in the tuning part.
    for (int count = 1; count <= 3; ++count)
        for (unsigned seed : {1u, 2u})
            add(QStringLiteral("%1 cough(s), take %2").arg(count).arg(seed), testsupport::coughs(count, seed));
    // The only sound here read from a package's file. Being last, it can be missing without moving
    // another sound to the other part.
    add(QStringLiteral("speaker test's noise"),
        testsupport::recordedSentence(testsupport::speakerTestFolder() + QStringLiteral("Noise.wav")));
    return all;
}

// One word put in, left out or said instead, the rest the same and at least one word shared:
// "Front Left" for "Front Right", "Yes, you do." for "Yes, I do.".
bool oneWordApart(const QString& a, const QString& b) {
    const QStringList x = speech::spokenForm(a).split(u' ', Qt::SkipEmptyParts);
    const QStringList y = speech::spokenForm(b).split(u' ', Qt::SkipEmptyParts);
    // distance[i][j] is the least number of words put in, left out or replaced to turn the first i
    // words of `x` into the first j words of `y`. The extra row and column stand for no words at
    // all.
    std::vector<std::vector<int>> distance(size_t(x.size() + 1), std::vector<int>(size_t(y.size() + 1)));
    // On the border one side has no words, so the cost is the other side's count, i + j; taking
    // that case first also keeps i - 1 and j - 1 from going below zero. "Where is the station?"
    // against "Where is the bus?" stays at 0 along the diagonal for three words and ends at 1.
    for (qsizetype i = 0; i <= x.size(); ++i)
        for (qsizetype j = 0; j <= y.size(); ++j)
            distance[size_t(i)][size_t(j)] =
                i == 0 || j == 0 ? int(i + j)
                                 : std::min({distance[size_t(i - 1)][size_t(j)] + 1, distance[size_t(i)][size_t(j - 1)] + 1,
                                             distance[size_t(i - 1)][size_t(j - 1)] + (x[i - 1] == y[j - 1] ? 0 : 1)});
    // Without a shared word any two different one-word lines would pass: "Hello." and "No." are at
    // distance 1 but have nothing in common. Equal sentences, at distance 0, do not count as one
    // word apart either.
    const bool shared = std::any_of(x.begin(), x.end(), [&y](const QString& w) { return y.contains(w); });
    return distance[size_t(x.size())][size_t(y.size())] == 1 && shared;
}

}  // namespace speechreject

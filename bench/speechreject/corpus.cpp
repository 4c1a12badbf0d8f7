#include "speechreject/corpus.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "speech/spokenfixtures.h"

namespace speechreject {

namespace {

const QString RecordingsFolder = testsupport::recordingsFolder();

// The lines of a dialogue, short and long, with the kinds a course holds: a one-word answer,
// a short reply, a question, a line with an optional word in brackets.
const char* const DialogueLines[] = {
    "Good morning, how are you?", "Yes, I do.",           "Hello.",       "Where is the station?",
    "I (really) like it.",        "Thank you very much.", "No.",          "Can you help me, please?",
    "My name is Tom.",            "What time is it?",
};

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
};
const LooseRecording LooseRecordings[] = {
    {"goforward.raw", "go forward ten meters"},
    {"something.raw", "go somewhere and do something"},
    {"tidigits/dhd.2934z.raw", "two nine three four zero"},
    {"numbers.raw", ""},
};

// A transcription file of the package: "<s> words </s> (id)" a line.
std::vector<std::pair<QString, QString>> transcription(const QString& path) {
    std::vector<std::pair<QString, QString>> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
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
    const char* transcription;
};
const TranscribedSet TranscribedSets[] = {
    {"cards", "cards", "cards/cards.transcription"},
    {"novel", "librivox", "librivox/transcription"},
};

}  // namespace

const std::vector<Voice>& voices() {
    // American and British English, a man's and a woman's voice each, slow and quick.
    static const std::vector<Voice> all = [] {
        std::vector<Voice> list;
        for (const char* name : {"en-us", "en-us+f3", "en-gb", "en-gb-x-rp+f4"})
            for (int speed : {130, 190})
                list.push_back({name, speed});
        return list;
    }();
    return all;
}

std::vector<Script> scripts() {
    std::vector<Script> all;
    Script dialogue{QStringLiteral("dialogue"), {}};
    for (const char* line : DialogueLines)
        dialogue.lines.append(QString::fromUtf8(line));
    all.push_back(dialogue);
    for (const TranscribedSet& set : TranscribedSets) {
        Script script{QString::fromUtf8(set.name), {}};
        for (const auto& [id, said] : transcription(RecordingsFolder + QString::fromUtf8(set.transcription)))
            script.lines.append(said);
        if (!script.lines.isEmpty())
            all.push_back(script);
    }
    Script loose{QStringLiteral("short recordings"), {}};
    for (const LooseRecording& r : LooseRecordings)
        if (*r.said && QFile::exists(RecordingsFolder + QString::fromUtf8(r.file)))
            loose.lines.append(QString::fromUtf8(r.said));
    if (!loose.lines.isEmpty())
        all.push_back(loose);
    return all;
}

QStringList otherSentences() {
    QStringList all;
    for (const char* sentence : OtherSentences)
        all.append(QString::fromUtf8(sentence));
    return all;
}

std::vector<Utterance> generatedSpeech() {
    QStringList texts = scripts().front().lines;
    texts.append(otherSentences());
    std::vector<Utterance> all;
    for (const QString& text : texts) {
        for (size_t v = 0; v < voices().size(); ++v) {
            const Voice& voice = voices()[v];
            std::vector<qint16> samples =
                testsupport::spokenSentence(text, QString::fromUtf8(voice.name), voice.wordsPerMinute);
            if (samples.empty())
                return {};
            all.push_back({Source::Generated, text,
                           QStringLiteral("%1 %2").arg(QString::fromUtf8(voice.name)).arg(voice.wordsPerMinute),
                           int(v), std::move(samples)});
        }
    }
    return all;
}

std::vector<Utterance> recordedSpeech() {
    std::vector<Utterance> all;
    for (const TranscribedSet& set : TranscribedSets) {
        for (const auto& [id, said] : transcription(RecordingsFolder + QString::fromUtf8(set.transcription))) {
            const QString file = QString::fromUtf8(set.folder) + u'/' + id + QStringLiteral(".wav");
            std::vector<qint16> samples = testsupport::recordedSentence(RecordingsFolder + file);
            if (!samples.empty())
                all.push_back({Source::Recorded, said, file, -1, std::move(samples)});
        }
    }
    for (const LooseRecording& r : LooseRecordings) {
        std::vector<qint16> samples = testsupport::recordedSentence(RecordingsFolder + QString::fromUtf8(r.file));
        if (!samples.empty())
            all.push_back(
                {Source::Recorded, QString::fromUtf8(r.said), QString::fromUtf8(r.file), -1, std::move(samples)});
    }
    return all;
}

std::vector<Utterance> sounds() {
    std::vector<Utterance> all;
    const auto add = [&all](const QString& label, std::vector<qint16> samples) {
        all.push_back({Source::Sound, QString(), label, -1, std::move(samples)});
    };
    add(QStringLiteral("silence"), testsupport::silence());
    add(QStringLiteral("quiet room"), testsupport::noise(testsupport::NoiseColour::White, 30, 3.0, 5));
    add(QStringLiteral("white noise"), testsupport::whiteNoise());
    add(QStringLiteral("loud white noise"), testsupport::noise(testsupport::NoiseColour::White, 9000, 2.0, 6));
    add(QStringLiteral("brown noise"), testsupport::noise(testsupport::NoiseColour::Brown, 6000, 2.0, 7));
    add(QStringLiteral("mains hum"), testsupport::mainsHum(4000, 2.0));
    add(QStringLiteral("claps"), testsupport::claps(3));
    for (int count = 1; count <= 3; ++count)
        for (unsigned seed : {1u, 2u})
            add(QStringLiteral("%1 cough(s), take %2").arg(count).arg(seed), testsupport::coughs(count, seed));
    return all;
}

}  // namespace speechreject

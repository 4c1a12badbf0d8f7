// Score files of the pronunciation window from outside: the ring of a sentence's last five
// attempts is loaded from its score file (left in the temp folder by an earlier run, or by
// another program), scored attempts are stored and the bars are chosen.
//
// Input: the start of the sentence in ms (32-bit little-endian), the model sound's name
// (length-prefixed, UTF-8), the attempts to store (length-prefixed, one score byte each), then
// the score file whole.
//
// Properties: the loaded ring holds at most five attempts, its next slot is one of the five,
// and its bars show every stored attempt once, in ring order; every bar shown can be chosen
// and none past them; the attempt shown is one of the ring's files; after each stored attempt
// the score file reads back as the ring that wrote it.
#include <QDir>
#include <QtEndian>
#include <set>

#include "fuzz/support/fuzzinput.h"
#include "speech/pronunciation/attemptring.h"

namespace {

using speech::AttemptRing;

constexpr int MostStores = 12;
constexpr int MostNameCharacters = 64;

void checkRing(const AttemptRing& ring) {
    const int count = ring.attemptCount();
    FUZZ_CHECK(count >= 0 && count <= AttemptRing::Slots);
    FUZZ_CHECK(ring.nextAttemptSlot() >= 1 && ring.nextAttemptSlot() <= AttemptRing::Slots);
    const std::vector<speech::AttemptBar> bars = ring.bars();
    FUZZ_CHECK(int(bars.size()) == count);
    std::set<int> seen;
    for (size_t i = 0; i < bars.size(); ++i) {
        FUZZ_CHECK(bars[i].slot >= 1 && bars[i].slot <= count);
        FUZZ_CHECK(bars[i].slot == ring.slotOfBar(int(i)));
        FUZZ_CHECK(bars[i].score == ring.scores()[size_t(bars[i].slot)]);
        seen.insert(bars[i].slot);
    }
    FUZZ_CHECK(int(seen.size()) == count);
    bool named = ring.attemptFile() == ring.nextRecordingName();
    for (int slot = 1; slot <= AttemptRing::Slots; ++slot)
        named = named || ring.attemptFile() == ring.attemptName(slot);
    FUZZ_CHECK(named);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::InputParts parts(data, size);
    QByteArray from;
    for (int i = 0; i < 4; ++i)
        from.append(char(parts.byte()));
    const qint32 audioFrom = qFromLittleEndian<qint32>(from.constData());
    // The model's name comes from a page object's field or a film's path: never with a NUL,
    // and far shorter than a file name may be, so that its files' names leave room for the
    // temporary name of a save.
    const QString soundFile = QString::fromUtf8(parts.next()).remove(QChar(0)).left(MostNameCharacters);
    const QByteArray scores = parts.next().left(MostStores);
    const QByteArray scoreFile = parts.rest();

    const QString folder = fuzzing::freshFolder(QStringLiteral("temp")) + u'/';
    const std::optional<AttemptRing> opened = AttemptRing::open(folder, soundFile, audioFrom);
    if (!opened)
        return 0;
    AttemptRing ring = *opened;
    // The names stay in the folder they were made in.
    FUZZ_CHECK(ring.scoreFileName().startsWith(folder) &&
               !ring.scoreFileName().mid(folder.size()).contains(u'/'));
    if (!QFile(ring.scoreFileName()).open(QIODevice::WriteOnly))
        return 0;  // a name the file system cannot hold
    fuzzing::writeFile(QStringLiteral("temp/") + ring.scoreFileName().mid(folder.size()), scoreFile);

    ring.load();
    checkRing(ring);
    for (int bar = -1; bar <= AttemptRing::Slots; ++bar)
        FUZZ_CHECK(ring.chooseBar(bar) == (bar >= 0 && bar < ring.attemptCount()));
    checkRing(ring);

    for (const char score : scores) {
        // The recogniser's recording of the attempt.
        fuzzing::writeFile(QStringLiteral("temp/") + ring.nextRecordingName().mid(folder.size()), "RIFF");
        const bool stored = static_cast<bool>(ring.store(static_cast<unsigned char>(score) % 91));
        FUZZ_CHECK(stored);
        checkRing(ring);
        AttemptRing reloaded = *AttemptRing::open(folder, soundFile, audioFrom);
        reloaded.load();
        FUZZ_CHECK(reloaded.scores() == ring.scores());
        FUZZ_CHECK(reloaded.nextAttemptSlot() == ring.nextAttemptSlot());
    }
    return 0;
}

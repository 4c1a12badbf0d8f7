// Seeds of the speech windows' inputs: score files, command lists and voice-command lists.
#include <QDir>
#include <QFile>
#include <QtEndian>

#include "fuzz/seeds/seeds.h"
#include "fuzz/support/fuzzinput.h"
#include "platform/text/codepages.h"
#include "speech/pronunciation/attemptring.h"
#include "speech/voicecommand/voicecommandtable.h"

namespace fuzzseeds {
namespace {

using fuzzing::joinParts;

// Negative values keep their two's complement form: -20 becomes EC FF FF FF, and 750 becomes EE 02
// 00 00.
QByteArray littleEndian32(qint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

// The score file the ring writes after these attempts.
QByteArray scoreFileAfter(const QString& scratchFolder, const QList<int>& scores) {
    const QString folder = scratchFolder + QStringLiteral("/attempts/");
    // Attempts left by an earlier call would be loaded by the ring and mix with the scores of this
    // one.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    std::optional<speech::AttemptRing> ring =
        speech::AttemptRing::open(folder, QStringLiteral("Dialog123.wav"), 750);
    ring->load();
    // Each attempt follows the order of a real one: ask the ring for the next name, write the
    // recording under it, then store the score. Four bytes are enough to make the recording exist.
    for (const int score : scores) {
        QFile recording(ring->nextRecordingName());
        if (recording.open(QIODevice::WriteOnly))
            recording.write("RIFF");
        // Closed before the store, so the recording is complete on disk when the ring takes the
        // attempt.
        recording.close();
        ring->store(score);
    }
    return fuzzing::readFile(ring->scoreFileName());
}

}  // namespace

// A 32-bit number comes first, then the sound's name, the scores to store as single bytes, and an
// existing score file as the bare last part. The last seed leaves that file empty, for a sound
// without attempts so far.
Seeds scoreFileSeeds(const QString& scratchFolder) {
    // One byte for each score: hex 28, 37 and 3D are 40, 55 and 61, the same scores as in the file
    // of the first seed.
    const QByteArray scores("\x28\x37\x3D", 3);
    return {
        {QStringLiteral("three-attempts"),
         littleEndian32(750) +
             joinParts({"Dialog123.wav", scores, scoreFileAfter(scratchFolder, {40, 55, 61})})},
        {QStringLiteral("wrapped-ring"),
         littleEndian32(-20) + joinParts({"Dialog123.wav", "\x05\x5A",
                                          scoreFileAfter(scratchFolder, {10, 20, 30, 40, 50, 60, 70})})},
        {QStringLiteral("no-file-yet"),
         littleEndian32(0) + joinParts({"STU0L0R000.mp3", scores, QByteArray()})},
    };
}

Seeds grammarSeeds() {
    // Encoded to Windows-1256 here because the seed goes in as raw bytes. The slashes, brackets,
    // quotes and dots give the word splitting something to do between two scripts.
    const QByteArray persianLine =
        platform::encodeText(QString::fromUtf16(u"Hello \u0633\u0644\u0627\u0645/(Re-play) \"it\".../a//b"),
                             platform::CodePage::Windows1256);
    // The byte put in front by flagged is 0 for plain word lists, 1 for the settings tab's words
    // and 2 for the Windows-1256 line.
    return {
        {QStringLiteral("window-words"), flagged(0, "Ok/Close window/Set Current User/Ceate a New Account/")},
        {QStringLiteral("settings-tab"), flagged(1, speech::settingsTabWords(5).toLatin1())},
        {QStringLiteral("sentence"), flagged(0, "  Don't you know, Jack?  I'm   here - at 10:30! ")},
        {QStringLiteral("persian-windows-1256"), flagged(2, persianLine)},
    };
}

Seeds voiceCommandSeeds() {
    // The window's id, the settings dialog's tab count and current tab, free dictation, the
    // captions, the phrase.
    const auto seed = [](int formId, int tabs, int current, bool dictation, const QByteArray& captions,
                         const QByteArray& phrase) {
        // The tab count is stored less one, so 5 tabs become 04. The call with window 22 and
        // current tab 2 starts 16 04 02 00, followed by the captions with their length and the
        // bare phrase.
        return QByteArray(1, char(formId)) + char(tabs - 1) + char(current) + char(dictation ? 1 : 0) +
               joinParts({captions, phrase});
    };
    // The captions have blanks around a name and a number as a caption, and one phrase differs
    // from its caption only in case. The last seed has no captions, which leaves just the length
    // 00 00 before "Yes".
    return {
        {QStringLiteral("page-tab"), seed(7, 5, 0, false, " Reading /Writing/12", "Tab Reading")},
        {QStringLiteral("page-dictation"), seed(7, 5, 0, true, "Reading", "free text")},
        {QStringLiteral("settings-effects"), seed(22, 5, 2, false, "Sound/Effects", "Page Preview Off")},
        {QStringLiteral("role-names"), seed(17, 5, 0, false, "Man/Woman/Close", "Close")},
        {QStringLiteral("report-tabs"), seed(15, 5, 0, false, "Unit 1/Sounds", "sounds")},
        {QStringLiteral("message-yes"), seed(14, 5, 0, false, "", "Yes")},
    };
}

}  // namespace fuzzseeds
